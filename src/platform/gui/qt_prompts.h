#pragma once

#include "platform/prompts.h"

#include <QSize>

class QFileDialog;
class QWidget;

namespace platform {

// The real dialogs: QMessageBox, QInputDialog, QFileDialog, QFontDialog, QColorDialog.
class QtPrompts : public Prompts {
  public:
    Answer message(const QString& title, const QString& text, Buttons buttons, Icon icon) override;
    std::optional<QString> inputText(const QString& title, const QString& prompt,
                                     const QString& defaultText) override;
    std::optional<QString> openFile(const QString& title, const QString& start,
                                    const QString& filter) override;
    std::optional<QString> saveFile(const QString& title, const QString& start,
                                    const QString& filter) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& start) override;
    std::optional<FontChoice> chooseFont(const FontChoice& current) override;
    std::optional<unsigned> chooseColour(unsigned rgb) override;

  private:
    static QWidget* parentWindow();
    // Runs a file or folder dialog at the size the user last gave one; the first opens wide
    // enough for its columns. The chosen path, nothing when cancelled.
    std::optional<QString> runFileDialog(QFileDialog& dialog);

    QSize m_fileDialogSize;
};

} // namespace platform
