#include "platform/gui/qt_prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QTreeView>

namespace platform {

QWidget* QtPrompts::parentWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

namespace {

// A box belongs in front of the window that raised it. A window that stays on top (the View
// Pad) would cover a box owned by an ordinary window, or by none, and the program would look
// frozen behind it; while such a window shows, the box stays on top as well.
void putInFront(QWidget& box) {
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (top != &box && top->isVisible() &&
            top->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
            box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
            return;
        }
}

} // namespace

Answer QtPrompts::message(const QString& title, const QString& text, Buttons buttons, Icon icon) {
    QMessageBox box(parentWindow());
    box.setWindowTitle(title);
    box.setText(QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    switch (icon) {
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    switch (buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case Buttons::YesNoDefaultNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        break;
    }
    putInFront(box);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        return buttons == Buttons::YesNo || buttons == Buttons::YesNoDefaultNo ? Answer::No
                                                                               : Answer::Ok;
    }
}

std::optional<QString> QtPrompts::inputText(const QString& title, const QString& prompt,
                                            const QString& defaultText) {
    QInputDialog box(parentWindow());
    box.setWindowTitle(title);
    box.setLabelText(QString(prompt).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    box.setTextValue(defaultText);
    // Wide enough for the whole title beside the title bar's icon and buttons. The box's layout
    // sets its own minimum size, so the label, which spans the box, asks for the width.
    const QFontMetrics metrics(box.font());
    if (auto* label = box.findChild<QLabel*>())
        label->setMinimumWidth(metrics.horizontalAdvance(title) + 8 * metrics.height());
    putInFront(box);
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

namespace {

// Qt's file dialog sizes its Size, Type and Date columns for short sample texts, so real sizes
// and dates are cut. Once a folder is listed they grow to their entries, and a dialog the user
// has not sized by hand grows with them.
void fitColumns(QFileDialog& dialog, bool widenDialog) {
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!list)
        return;
    QHeaderView* header = list->header();
    for (int column = 1; column < header->count(); ++column) {
        // sizeHintForColumn is public in the base class only.
        const int needed = static_cast<QAbstractItemView*>(list)->sizeHintForColumn(column);
        if (header->sectionSize(column) < needed)
            header->resizeSection(column, needed);
    }
    const int missing = header->length() - list->viewport()->width();
    if (widenDialog && missing > 0) {
        const QScreen* screen = dialog.screen();
        const int room = screen ? screen->availableGeometry().width() : dialog.width() + missing;
        dialog.resize(std::min(dialog.width() + missing, room), dialog.height());
    }
}

} // namespace

std::optional<QString> QtPrompts::runFileDialog(QFileDialog& dialog) {
    putInFront(dialog);
    if (!m_fileDialogSize.isValid()) {
        const QFontMetrics metrics(dialog.font());
        dialog.resize(dialog.sizeHint().expandedTo(
            QSize(metrics.averageCharWidth() * 110, metrics.height() * 28)));
    } else {
        dialog.resize(m_fileDialogSize);
    }
    // Every folder listed may widen the dialog for its columns (a first, empty folder says
    // nothing of the next one), until the user sizes the dialog by hand.
    QSize placed = dialog.size();
    if (auto* model = dialog.findChild<QFileSystemModel*>())
        QObject::connect(
            model, &QFileSystemModel::directoryLoaded, &dialog,
            [&dialog, &placed] {
                const bool widen = dialog.size() == placed;
                fitColumns(dialog, widen);
                if (widen)
                    placed = dialog.size();
            },
            Qt::QueuedConnection);
    const int answer = dialog.exec();
    m_fileDialogSize = dialog.size();
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> QtPrompts::openFile(const QString& title, const QString& start,
                                           const QString& filter) {
    QFileDialog dialog(parentWindow(), title, start, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog);
}

std::optional<QString> QtPrompts::saveFile(const QString& title, const QString& start,
                                           const QString& filter) {
    QFileDialog dialog(parentWindow(), title, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return runFileDialog(dialog);
}

std::optional<QString> QtPrompts::chooseFolder(const QString& title, const QString& start) {
    QFileDialog dialog(parentWindow(), title, start);
    dialog.setFileMode(QFileDialog::Directory);
    // The non-native dialog offers "Create New Folder", so a folder can be chosen or made.
    dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    return runFileDialog(dialog);
}

std::optional<FontChoice> QtPrompts::chooseFont(const FontChoice& current) {
    QFont initial(current.family, current.pointSize > 0 ? current.pointSize : -1);
    initial.setBold(current.bold);
    initial.setItalic(current.italic);
    QFontDialog dialog(initial, parentWindow());
    putInFront(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QFont f = dialog.selectedFont();
    return FontChoice{f.family(), f.pointSize(), f.bold(), f.italic()};
}

std::optional<unsigned> QtPrompts::chooseColour(unsigned rgb) {
    QColorDialog dialog(QColor::fromRgb(rgb), parentWindow());
    putInFront(dialog);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QColor c = dialog.selectedColor();
    return c.isValid() ? std::optional<unsigned>(c.rgb() & 0xFFFFFFu) : std::nullopt;
}

} // namespace platform
