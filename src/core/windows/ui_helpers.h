#pragma once

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QString>
#include <QWidget>

namespace core {

// Creates a control with its given name as objectName, so tests find it with findChild.
template <class T> T* named(QWidget* parent, const char* name) {
    T* w = new T(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

template <class T> T* named(QWidget* parent, const char* name, const QString& caption) {
    T* w = new T(caption, parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// A menu item or separator with its given name as objectName.
inline QAction* menuItem(QMenu* menu, const char* name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    return a;
}

inline QAction* separatorItem(QMenu* menu, const char* name) {
    QAction* a = menu->addSeparator();
    a->setObjectName(QLatin1String(name));
    return a;
}

// A check box's value as the settings store and the callers see it: 1 ticked, 0 not.
inline int checkValue(const QCheckBox* box) {
    return box->isChecked() ? 1 : 0;
}
inline bool ticked(const QCheckBox* box) {
    return box->isChecked();
}

inline void addItems(QComboBox* combo, const QStringList& items) {
    combo->addItems(items);
}

} // namespace core
