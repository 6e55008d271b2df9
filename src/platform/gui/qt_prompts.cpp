#include "platform/gui/qt_prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace platform {

QWidget* QtPrompts::parentWindow() { return QApplication::activeWindow(); }

Answer QtPrompts::message(const QString& title, const QString& text, Buttons buttons, Icon icon)
{
    QMessageBox box(parentWindow());
    box.setWindowTitle(title);
    box.setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    switch (icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    switch (buttons) {
    case Buttons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case Buttons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Cancel: return Answer::Cancel;
    default:
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoDefaultNo ? Answer::No
                                                                                : Answer::Ok;
    }
}

std::optional<QString> QtPrompts::inputText(const QString& title, const QString& prompt,
                                            const QString& defaultText)
{
    bool ok = false;
    const QString text = QInputDialog::getText(parentWindow(), title,
                                               QString(prompt).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                                               QLineEdit::Normal, defaultText, &ok);
    return ok ? std::optional<QString>(text) : std::nullopt;
}

std::optional<QString> QtPrompts::openFile(const QString& title, const QString& start,
                                           const QString& filter)
{
    const QString f = QFileDialog::getOpenFileName(parentWindow(), title, start, filter);
    return f.isEmpty() ? std::nullopt : std::optional<QString>(f);
}

std::optional<QString> QtPrompts::saveFile(const QString& title, const QString& start,
                                           const QString& filter)
{
    const QString f = QFileDialog::getSaveFileName(parentWindow(), title, start, filter);
    return f.isEmpty() ? std::nullopt : std::optional<QString>(f);
}

std::optional<QString> QtPrompts::chooseFolder(const QString& title, const QString& start)
{
    // The non-native dialog offers "Create New Folder", so a folder can be chosen or made.
    const QString f = QFileDialog::getExistingDirectory(
        parentWindow(), title, start, QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    return f.isEmpty() ? std::nullopt : std::optional<QString>(f);
}

std::optional<FontChoice> QtPrompts::chooseFont(const FontChoice& current)
{
    bool ok = false;
    QFont initial(current.family, current.pointSize > 0 ? current.pointSize : -1);
    initial.setBold(current.bold);
    initial.setItalic(current.italic);
    const QFont f = QFontDialog::getFont(&ok, initial, parentWindow());
    if (!ok)
        return std::nullopt;
    return FontChoice{f.family(), f.pointSize(), f.bold(), f.italic()};
}

std::optional<unsigned> QtPrompts::chooseColour(unsigned rgb)
{
    const QColor c = QColorDialog::getColor(QColor::fromRgb(rgb), parentWindow());
    return c.isValid() ? std::optional<unsigned>(c.rgb() & 0xFFFFFFu) : std::nullopt;
}

} // namespace platform
