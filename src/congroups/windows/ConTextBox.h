#pragma once

#include <QPlainTextEdit>
#include <QString>

namespace congroups {

// A text pane holding a whole script file. Positions count characters from 0, a line break
// counting one. Until it is edited the text comes back exactly as given, mixed line breaks
// included, so a file read and saved again keeps its bytes; edited, each line keeps its own
// line break and a line the edit made takes the one most lines of the text given use.
class ConTextBox : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit ConTextBox(QWidget* parent = nullptr);

    // The whole text, Latin-1: as given while unedited (an edit undone included), else each
    // line with its own line break, a new line with the text's usual one (CR LF for a text
    // without any).
    QString Text() const;
    // The text as its file holds it: the last line ends with a line break unless the text
    // given had a last line without one, which stays so.
    QByteArray fileBytes() const;
    void setText(const QString& text);
    // A file that was not read: the pane stays empty, says why in place of a text and takes no
    // typing, so nothing from it can be saved over the file.
    void setUnread(const QString& reason);
    bool isUnread() const { return m_unread; }

    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    // Selects length characters from start (clipped to the text).
    void setSelection(int start, int length);
    // Replaces the selection with text (any line breaks) and leaves the caret after it.
    void replaceSelection(const QString& text);

    // Looks for what, letter case ignored, from start to the end of the text. The text found
    // becomes the selection and its position is returned; -1, selection unchanged, when it is
    // not there.
    int Find(const QString& what, int start);

    // The text with one character per line break, in the positions the selection uses.
    QString documentText() const;

  private:
    QString m_lineBreak = QStringLiteral("\r\n"); // the usual one, for new lines
    QString m_given;                              // the text as setText got it
    QString m_givenDocument;                      // ... and as the document holds it
    bool m_unread = false;
    // The document's text, kept until the next change: a search through a long script must not
    // copy the whole text per match.
    mutable QString m_document;
    mutable bool m_documentCurrent = false;
};

} // namespace congroups
