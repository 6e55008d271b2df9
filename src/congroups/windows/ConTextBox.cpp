#include "congroups/windows/ConTextBox.h"

#include "congroups/con_editor_text.h"
#include "congroups/con_group_files.h"
#include "core/text_lines.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace congroups {

namespace {

// The document separates blocks with U+2029; inserted text may carry U+2028 too.
QString withLineBreaks(QString text, const QString& lineBreak) {
    text.replace(QChar::ParagraphSeparator, lineBreak);
    text.replace(QChar::LineSeparator, lineBreak);
    return text;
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
    const QString text = documentText();
    return text == m_givenDocument ? m_given : withLineBreaks(text, m_lineBreak);
}

void ConTextBox::setText(const QString& text) {
    m_lineBreak = core::lineBreakOf(text);
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setPlainText(lines);
    m_given = text;
    m_givenDocument = documentText();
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
