#include "congroups/windows/ConTextBox.h"

#include "congroups/con_editor_text.h"
#include "congroups/con_group_files.h"
#include "core/text_buffer.h"
#include "core/text_lines.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace congroups {

namespace {

// A block's user state names the line break its line had in the text given; a line made by
// an edit has none and takes the text's usual one.
enum BreakState { NoBreak = -1, CrLfBreak = 1, LfBreak, CrBreak };

BreakState breakState(QStringView lineBreak) {
    if (lineBreak == u"\r\n")
        return CrLfBreak;
    return lineBreak == u"\n" ? LfBreak : CrBreak;
}

QString breakText(int state, const QString& usual) {
    switch (state) {
    case CrLfBreak:
        return QStringLiteral("\r\n");
    case LfBreak:
        return QStringLiteral("\n");
    case CrBreak:
        return QStringLiteral("\r");
    default:
        return usual;
    }
}

} // namespace

ConTextBox::ConTextBox(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(document(), &QTextDocument::contentsChanged, this,
            [this] { m_documentCurrent = false; });
}

QString ConTextBox::documentText() const {
    if (!m_documentCurrent) {
        // toRawText keeps no-break spaces, which toPlainText turns into blanks.
        m_document = document()->toRawText();
        m_documentCurrent = true;
    }
    return m_document;
}

QString ConTextBox::Text() const {
    if (documentText() == m_givenDocument)
        return m_given;
    QString text;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        QString line = block.text();
        // A line break typed within a line (Shift+Enter) is a line break of the file too.
        line.replace(QChar::LineSeparator, m_lineBreak);
        text += line;
        if (block.next().isValid())
            text += breakText(block.userState(), m_lineBreak);
    }
    return text;
}

QByteArray ConTextBox::fileBytes() const {
    const bool openLastLine = !m_given.isEmpty() && !m_given.endsWith(QLatin1Char('\n')) &&
                              !m_given.endsWith(QLatin1Char('\r'));
    return openLastLine ? core::TextBuffer::toBytes(Text()) : core::textFileBytes(Text());
}

void ConTextBox::setText(const QString& text) {
    m_lineBreak = core::lineBreakOf(text);
    // One block per line, a line ending at CR or LF; each block notes its line's break.
    QStringList lines;
    QList<BreakState> breaks;
    for (qsizetype start = 0;;) {
        const qsizetype end = core::lineEnd(text, start);
        lines << text.mid(start, end - start);
        if (end == text.size())
            break;
        const qsizetype next = text.mid(end, 2) == u"\r\n" ? end + 2 : end + 1;
        breaks << breakState(QStringView(text).mid(end, next - end));
        start = next;
    }
    setPlainText(lines.join(QLatin1Char('\n')));
    qsizetype line = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next(), ++line)
        block.setUserState(line < breaks.size() ? breaks[line] : NoBreak);
    m_given = text;
    m_givenDocument = documentText();
    if (m_unread) {
        m_unread = false;
        setReadOnly(false);
        setPlaceholderText(QString());
    }
}

void ConTextBox::setUnread(const QString& reason) {
    setText(QString());
    m_unread = true;
    setReadOnly(true);
    setPlaceholderText(reason);
}

int ConTextBox::SelStart() const {
    return textCursor().selectionStart();
}

int ConTextBox::SelLength() const {
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

QString ConTextBox::SelText() const {
    return documentText().mid(SelStart(), SelLength());
}

void ConTextBox::setSelection(int start, int length) {
    // The last position: one past the end of the text.
    const int size = document()->characterCount() - 1;
    start = qBound(0, start, size);
    QTextCursor c(document());
    c.setPosition(start);
    c.setPosition(qBound(start, start + length, size), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void ConTextBox::replaceSelection(const QString& text) {
    if (isReadOnly())
        return;
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QTextCursor c = textCursor();
    c.insertText(lines);
    setTextCursor(c);
}

int ConTextBox::Find(const QString& what, int start) {
    const qsizetype at = findText(documentText(), what, start);
    if (at < 0)
        return -1;
    setSelection(int(at), int(what.size()));
    return int(at);
}

} // namespace congroups
