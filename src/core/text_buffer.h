#pragma once

#include <QByteArray>
#include <QString>

namespace core {

// The bytes of a text file written from text: Latin-1, its last line ended with the text's
// own line break unless it already ends with CR or LF (saving the same text again adds nothing).
QByteArray textFileBytes(const QString& text);

// A whole text file held in memory: Latin-1, one character per byte, line ends as read.
class TextBuffer {
  public:
    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    // Empties the text; it no longer stands for a file that was read.
    void clear() {
        m_text.clear();
        m_read = false;
    }
    // Whether the text came from a file (edits since included). A text that was not read
    // must never be written over the file it stands for.
    bool isRead() const { return m_read; }

    // Replaces the text with the file's bytes; false (text unchanged) when it cannot be read
    // or is larger than maxBytes (when that is 0 or more).
    bool readFile(const QString& path, QString* error = nullptr, qint64 maxBytes = -1);
    // Writes the text, ending its last line when it does not end with CR or LF (with LF
    // when the text's lines end with LF alone, else CR LF); atomic.
    bool writeFile(const QString& path, QString* error = nullptr) const;

    static QString fromBytes(const QByteArray& bytes) { return QString::fromLatin1(bytes); }
    static QByteArray toBytes(const QString& text) { return text.toLatin1(); }
    // The bytes writeFile would write.
    QByteArray fileBytes() const;

  private:
    QString m_text;
    bool m_read = false;
};

// The six buffers of the program.
struct TextBuffers {
    TextBuffer DukeCFGBuffer;   // DUKE3D.CFG of the game folder
    TextBuffer commitdatbuffer; // COMMIT.DAT of the game folder
    TextBuffer GameBuffer;      // working DN3DGame.con
    TextBuffer DefsBuffer;      // working DN3Ddefs.con
    TextBuffer UserBuffer;      // working DN3Duser.con
    TextBuffer XtraConBuffer;   // scratch text of one add-on include entry
};

} // namespace core
