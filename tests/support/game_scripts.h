#pragma once

#include <QByteArray>
#include <QString>

// Scripts shaped like a real installation's GAME.CON, USER.CON and DEFS.CON, small but with
// their traps: include lines in other letter case and with tabs, a longer define name that
// holds a shorter key before the key's own line, a key inside a comment, a byte above 127,
// actors defined with "actor" and "useractor".
namespace testsupport {

enum class LineEnds { CrLf, Lf };

QByteArray gameScript(LineEnds ends = LineEnds::CrLf);
QByteArray userScript(LineEnds ends = LineEnds::CrLf);
QByteArray defsScript(LineEnds ends = LineEnds::CrLf);

// Writes the three scripts into folder (names in the letter case given).
void writeGameScripts(const QString& folder, LineEnds ends = LineEnds::CrLf,
                      const QString& game = QStringLiteral("GAME.CON"),
                      const QString& user = QStringLiteral("USER.CON"),
                      const QString& defs = QStringLiteral("DEFS.CON"));

} // namespace testsupport
