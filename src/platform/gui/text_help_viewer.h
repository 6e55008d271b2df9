#pragma once

#include "platform/help_viewer.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

namespace platform {

// The help window: one page of the program's HTML help with contents, back and forward.
class HelpWindow : public QWidget {
    Q_OBJECT

  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows `page` (a file inside `folder`), at `anchor` when given.
    void showPage(const QString& folder, const QString& page, const QString& anchor = {});
    // Shows a short notice instead of a page (a help file that is not installed).
    void showNotice(const QString& title, const QString& text);

    QTextBrowser* browser() const { return m_browser; }
    QUrl currentSource() const;

  private:
    void updateTitle();

    QTextBrowser* m_browser = nullptr;
    QToolButton* m_contents = nullptr;
    QToolButton* m_back = nullptr;
    QToolButton* m_forward = nullptr;
    QUrl m_home;
};

// Help files are HTML pages in the program's help folder: "BRENVA.HLP" opens BRENVA.html,
// "BUILDHELP.HLP" opens BUILDHELP.html (names found ignoring case). A topic names another
// page of the folder ("launch") or an anchor of the file's first page.
class TextHelpViewer : public HelpViewer {
  public:
    explicit TextHelpViewer(QString helpFolder);
    ~TextHelpViewer() override;

    void showHelp(const QString& helpFile, const QString& topic = {}) override;

    // The HTML file a help file name stands for; empty when it is not installed.
    QString pageFor(const QString& helpFile) const;
    HelpWindow* window() const { return m_window; }

  private:
    QString m_folder;
    QPointer<HelpWindow> m_window;
};

} // namespace platform
