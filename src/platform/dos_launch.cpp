/*
 * Turns the text of a launcher file and a host command line into the argument list that makes
 * DOSBox run one DOS program from the game folder. Data goes one way: the parsed settings choose
 * the program, the command builder finds it, rewrites host paths in the line as DOS paths and
 * collects the drives they need, and the argument writer turns that into DOSBox options and
 * start-up commands. The writer checks nothing itself, so a command must come from the builder,
 * which refuses names, folders and characters that DOS or a start-up line cannot carry. Failures
 * come back as an empty optional with a sentence for the user in the error string.
 */
#include "platform/dos_launch.h"

#include "platform/dosfs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace platform::doslaunch {

namespace {

// A null error pointer is allowed: the caller then learns of the failure from the return value
// alone.
void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

// Gives one spelling per folder, so that two paths to the same place through links or ".." compare
// equal. canonicalFilePath is empty for a folder that does not exist; the cleaned path then stands
// in, so that two missing folders do not both become "" and match each other.
QString canonicalFolder(const QString& folder) {
    const QString resolved = dosfs::resolve(folder);
    const QString c = QFileInfo(resolved).canonicalFilePath();
    return c.isEmpty() ? QDir::cleanPath(resolved) : c;
}

} // namespace

// Reads the text line by line; blank lines, lines starting with ; or # and section headings are
// skipped, so a name counts the same under any heading. The first bad line ends the parse with an
// error, and a name given twice takes its last accepted value. Settings that are not mentioned
// keep the defaults of LauncherSettings.
std::optional<LauncherSettings> parseLauncher(const QByteArray& text, const QString& fileName,
                                              QString* error) {
    LauncherSettings s;
    bool haveProgram = false;
    const QList<QByteArray> lines = text.split('\n');
    for (int n = 0; n < lines.size(); ++n) {
        // Trimming also removes the carriage return that a file with CR LF line ends leaves after
        // the split on LF.
        const QString line = QString::fromLatin1(lines[n]).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char('[')))
            continue;
        // Only the first equals sign separates, so a value may hold more of them: "Options=-set
        // a=b" gives the value "-set a=b".
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) {
            setError(error, QStringLiteral("The launcher file %1 cannot be used: line %2 (\"%3\") "
                                           "is not of the form Name=value.")
                                .arg(fileName)
                                .arg(n + 1)
                                .arg(line));
            return std::nullopt;
        }
        const QString key = line.left(eq).trimmed().toLower();
        const QString value = line.mid(eq + 1).trimmed();
        if (key == QLatin1String("program")) {
            s.program = value;
            // Follows the last Program line: an empty one after a good one makes the file unusable
            // again, as the program name has been overwritten too.
            haveProgram = !value.isEmpty();
        } else if (key == QLatin1String("screen")) {
            if (value.compare(QLatin1String("Window"), Qt::CaseInsensitive) == 0)
                s.fullScreen = false;
            else if (value.compare(QLatin1String("FullScreen"), Qt::CaseInsensitive) == 0)
                s.fullScreen = true;
            else {
                setError(error, QStringLiteral("The launcher file %1 cannot be used: Screen is "
                                               "\"%2\", but must be Window or FullScreen.")
                                    .arg(fileName, value));
                return std::nullopt;
            }
        } else if (key == QLatin1String("dosbox")) {
            // An empty value keeps the default rather than clearing it.
            if (!value.isEmpty())
                s.dosbox = value;
        } else if (key == QLatin1String("options")) {
            // Splits at blanks but keeps a double-quoted part together, so that an option holding
            // a blank stays one argument.
            s.options = QProcess::splitCommand(value);
        } else if (key == QLatin1String("ipx")) {
            // A name or address only: it goes onto a DOSBox command line.
            static const QRegularExpression host(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9.-]*$"));
            // The first character must be a letter or digit, so the value cannot look like an
            // option. The word Host passes this pattern as well and gets its special meaning only
            // in dosBoxArguments.
            if (!value.isEmpty() && !host.match(value).hasMatch()) {
                setError(error, QStringLiteral("The launcher file %1 cannot be used: IPX is "
                                               "\"%2\", but must be Host, the name or address of "
                                               "the machine that hosts the game (such as "
                                               "192.168.1.20), or empty.")
                                    .arg(fileName, value));
                return std::nullopt;
            }
            s.ipxHost = value;
        } else if (key == QLatin1String("ipxport") && !value.isEmpty()) {
            // An empty IPXPort does not reach this branch and leaves the default port. toInt would
            // take "+80" as 80, hence the separate test for a plus sign; a minus sign already
            // fails the lower limit.
            bool ok = false;
            const int port = value.toInt(&ok);
            if (!ok || port < 1 || port > 65535 || value.startsWith(QLatin1Char('+'))) {
                setError(error, QStringLiteral("The launcher file %1 cannot be used: IPXPort is "
                                               "\"%2\", but must be a number from 1 to 65535.")
                                    .arg(fileName, value));
                return std::nullopt;
            }
            s.ipxPort = port;
        }
        // Unknown names are left for later versions of the format.
    }
    if (!haveProgram) {
        setError(error, QStringLiteral("The launcher file %1 cannot be used: it names no DOS "
                                       "program (a line such as Program=DUKE3D is missing).")
                            .arg(fileName));
        return std::nullopt;
    }
    return s;
}

// Returns an empty string for a usable name, otherwise a phrase that callers put after "its name",
// so each one starts with a verb. The checks run from single characters to the overall shape, and
// the first that fails is the one reported.
QString dosNameProblem(const QString& name) {
    static const QString allowed = QStringLiteral("!#$%&'()-@^_`{}~");
    if (name.isEmpty())
        return QStringLiteral("is empty");
    // A byte of the name that is no UTF-8 (kept as U+DC80..U+DCFF) has no character to show.
    for (const QChar c : name)
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF)
            return QStringLiteral("holds the byte 0x%1, which is no character DOS can hold in a "
                                  "file name")
                .arg(QString::number(c.unicode() - 0xDC00, 16).toUpper());
    // Works on whole code points, so that a character stored as a surrogate pair is shown complete
    // in the message.
    for (const char32_t c : name.toUcs4()) {
        if (c == U' ')
            return QStringLiteral("holds a blank, which DOS does not allow in a file name");
        // The limit of 128 matters for letters too: isLetterOrNumber is also true for accented and
        // non-Latin ones, which are refused here.
        const bool ok = (c < 128 && QChar::isLetterOrNumber(c)) || c == U'.' ||
                        (c < 128 && allowed.contains(QChar(c)));
        if (!ok)
            return QStringLiteral("holds the character \"%1\", which DOS cannot hold in a file "
                                  "name")
                .arg(QString::fromUcs4(&c, 1));
    }
    // The index is -1 when there is no dot, which passes the next three tests: a name without an
    // extension is valid.
    const int dot = name.indexOf(QLatin1Char('.'));
    if (name.count(QLatin1Char('.')) > 1)
        return QStringLiteral("holds more than one dot, but DOS allows only the one before the "
                              "extension");
    if (dot == 0)
        return QStringLiteral("has no name before its dot");
    if (dot == name.size() - 1)
        return QStringLiteral("ends in a dot without an extension");
    // Only ASCII is left at this point, so characters and DOS bytes count the same. MYMAP.MAP has
    // its dot at 5 and a size of 9, giving a base of 5 and an extension of 9 - 5 - 1 = 3, which
    // fits; LONGNAME1.MAP has a base of 9 and is refused.
    const qsizetype base = dot < 0 ? name.size() : dot;
    const qsizetype ext = dot < 0 ? 0 : name.size() - dot - 1;
    if (base > 8 || ext > 3)
        return QStringLiteral("is longer than DOS allows: up to 8 characters with an extension "
                              "of up to 3 (such as MYMAP.MAP)");
    return {};
}

bool isDosName(const QString& name) {
    return dosNameProblem(name).isEmpty();
}

namespace {

// The folder as a mount line names it.
QString mountFolder(const QString& folder) {
    return QDir::toNativeSeparators(folder);
}

// A DOSBox start-up line is a line of a batch file: a percent sign stands for itself doubled.
QString startupLine(QString line) {
    // Without the doubling, a folder such as "100%" could lose its percent sign or have part of
    // its name read as a variable. Each line built from a folder or from the command must pass
    // through here exactly once.
    return line.replace(QLatin1Char('%'), QStringLiteral("%%"));
}

// Joins mountProblem's phrase into a full message; on false the error has been set, so callers
// just return.
bool checkMount(const QString& folder, QString* error) {
    const QString problem = mountProblem(folder);
    if (problem.isEmpty())
        return true;
    setError(error, unmountableFolderMessage(folder, problem));
    return false;
}

} // namespace

// Returns an empty string when the folder can stand between the double quotes of a mount line,
// otherwise a phrase that fits after "its name". Line breaks are tested ahead of the other control
// characters to get their own explanation.
QString mountProblem(const QString& folder) {
    for (const QChar c : folder) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            return QStringLiteral("holds a line break, which would end DOSBox's mount line and "
                                  "start a command of its own");
        // DOSBox drops these from its lines (measured: all but tab, backspace, escape, which
        // are refused alike for one plain rule).
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QStringLiteral("holds a control character (code %1), which DOSBox drops "
                                  "from its command lines")
                .arg(c.unicode());
        if (c == QLatin1Char('"'))
            return QStringLiteral("holds a double quote, which would end the folder name on "
                                  "DOSBox's mount line");
    }
    // The length is taken from the form the mount line uses, not counting separators at the end;
    // the size test keeps a lone root separator. The limit is in encoded bytes, not characters, so
    // where file names are UTF-8 an accented letter counts as two.
    QString text = mountFolder(folder);
    while (text.size() > 1 && text.endsWith(QDir::separator()))
        text.chop(1);
    const qsizetype bytes = QFile::encodeName(text).size();
    if (bytes > kMaxMountFolder)
        return QStringLiteral("is %1 bytes long, but DOSBox mounts folders of at most %2 bytes")
            .arg(bytes)
            .arg(kMaxMountFolder);
    return {};
}

// The problem must be a phrase as mountProblem returns it, since it completes the sentence begun
// by "its name".
QString unmountableFolderMessage(const QString& folder, const QString& problem) {
    return QStringLiteral("The folder %1 cannot be given to DOSBox: its name %2.\rRename the "
                          "folder or choose another one.")
        .arg(folder, problem);
}

namespace {

// Hands out drive letters while one command line is translated. The first mount is the game folder
// as C, the fixed mounts follow, and folders met in the line are added behind them. A new letter
// is the last mount's plus one, so the fixed mounts must be in ascending order for letters to stay
// unique.
class HostPaths {
  public:
    HostPaths(const QString& gameFolder, const QList<Mount>& fixedMounts)
        : m_game(canonicalFolder(gameFolder)) {
        m_mounts.append({QLatin1Char('C'), gameFolder});
        m_mounts.append(fixedMounts);
    }

    // The DOS path for a host path, mounting its folder as a further drive when needed.
    std::optional<QString> dosPath(const QString& hostPath, QString* error) {
        // A folder becomes the bare root of its drive. For a file, its own folder is mounted, so
        // the DOS path needs no subfolders and only the file name has to obey the DOS rules. With
        // no fixed mounts, /maps/A.MAP outside the game folder becomes D:\A.MAP, with /maps
        // mounted as D.
        const QFileInfo actual(dosfs::resolve(hostPath));
        QString folder;
        QString name;
        if (actual.isDir()) {
            folder = actual.filePath();
        } else {
            folder = actual.path();
            name = QFileInfo(hostPath).fileName();
            const QString problem = dosNameProblem(name);
            if (!problem.isEmpty()) {
                setError(error, QStringLiteral("The file %1 cannot be handed to the DOS program: "
                                               "its name \"%2\" %3.\rRename the file and choose "
                                               "it again.")
                                    .arg(hostPath, name, problem));
                return std::nullopt;
            }
            // DOS would open whichever of the twins its folder lists first.
            if (const QStringList twins = dosfs::caseTwins(folder, actual.fileName());
                !twins.isEmpty()) {
                setError(error, QStringLiteral("The file %1 cannot be handed to the DOS program: "
                                               "its folder also holds %2, whose name differs "
                                               "only in letter case, and DOS would open either "
                                               "of them.\rRename one of them and choose it "
                                               "again.")
                                    .arg(actual.filePath(), twins.join(QStringLiteral(", "))));
                return std::nullopt;
            }
        }
        // Asked for only after the name has passed, because this call may add a mount.
        const std::optional<QChar> drive = driveFor(folder, error);
        if (!drive)
            return std::nullopt;
        return QString(*drive) + QStringLiteral(":\\") + name;
    }

    const QList<Mount>& mounts() const { return m_mounts; }

  private:
    // Reuses the drive of a folder that is already mounted, so two files from one folder share a
    // letter. The game folder is compared through its stored canonical form, which is why the loop
    // starts at 1.
    std::optional<QChar> driveFor(const QString& folder, QString* error) {
        const QString canonical = canonicalFolder(folder);
        if (canonical == m_game)
            return QLatin1Char('C');
        for (int i = 1; i < m_mounts.size(); ++i)
            if (canonicalFolder(m_mounts[i].folder) == canonical)
                return m_mounts[i].drive;
        if (!checkMount(folder, error))
            return std::nullopt;
        const QChar next(m_mounts.last().drive.unicode() + 1);
        // Y is the last letter given out, as DOSBox keeps Z for its own drive. Without fixed
        // mounts, D to Y leave room for 22 further folders.
        if (next > QLatin1Char('Y')) {
            setError(error, QStringLiteral("The command line names more folders than DOS has "
                                           "drive letters."));
            return std::nullopt;
        }
        m_mounts.append({next, folder});
        return next;
    }

    QString m_game;
    QList<Mount> m_mounts;
};

// A host path in the line starts with "/" at the start of a word and has at least two
// components (a game switch such as /L3 has one). Blanks may lie inside it, so the longest
// stretch up to a word end that names an existing entry wins; failing that, the longest
// whose folder exists (a file that has gone still becomes a DOS path, which the program
// reports in its own way).
int hostPathEnd(const QString& line, int start) {
    // Filled from the end of the line backwards, so both loops below try the longest stretch
    // first. An end counts only if a second slash lies before it. In "/L3 /maps/A.MAP" the end
    // after "/L3" is dropped for that reason, and the whole line, tried as one path, normally
    // names nothing: the result is -1 and the switch stays as it is.
    QList<int> ends;
    for (int j = line.size(); j > start + 1; --j)
        if ((j == line.size() || line[j] == QLatin1Char(' ')) && line[j - 1] != QLatin1Char(' ') &&
            line.indexOf(QLatin1Char('/'), start + 1) >= 0 &&
            line.indexOf(QLatin1Char('/'), start + 1) < j)
            ends << j;
    for (int j : ends)
        if (dosfs::exists(line.mid(start, j - start)))
            return j;
    // Runs only when no stretch exists as a whole, so an existing shorter path wins over a longer
    // one of which just the folder exists.
    for (int j : ends) {
        const QString candidate = line.mid(start, j - start);
        const QString folder = candidate.left(candidate.lastIndexOf(QLatin1Char('/')));
        if (!folder.isEmpty() && dosfs::isFolder(folder))
            return j;
    }
    return -1;
}

std::optional<QString> findProgram(const QString& gameFolder, const QString& program,
                                   QString* error) {
    // A name without a dot is tried in the order in which DOS itself looks: COM, EXE, BAT. A name
    // with a dot is tried as it stands.
    QStringList candidates;
    if (program.contains(QLatin1Char('.')))
        candidates << program;
    else
        candidates << program + QStringLiteral(".COM") << program + QStringLiteral(".EXE")
                   << program + QStringLiteral(".BAT");
    for (const QString& c : candidates) {
        const QString path = dosfs::resolve(dosfs::join(gameFolder, c));
        // The name comes from the file found, so it carries the extension. Upper case matters to
        // buildDosCommand, whose test for ".BAT" is case-sensitive.
        if (QFileInfo(path).isFile())
            return QFileInfo(path).fileName().toUpper();
    }
    // Looked at only after the search has failed, to tell a wrong game folder from a missing
    // program.
    if (!dosfs::isFolder(gameFolder))
        setError(error, QStringLiteral("The game folder %1 does not exist.\rSet the game folder "
                                       "in Preferences.")
                            .arg(gameFolder));
    else
        setError(error, QStringLiteral("The game folder %1 holds no %2 program (%3).\rCheck the "
                                       "game folder in Preferences.")
                            .arg(gameFolder, program, candidates.join(QStringLiteral(", "))));
    return std::nullopt;
}

} // namespace

// A file in the game folder needs no path, since the session starts the program from there. For
// any other file the caller must see to it that its folder is mounted as the given drive; the name
// is not checked against the DOS rules here.
QString dosFileName(const QString& hostFile, const QString& gameFolder, QChar drive) {
    const QFileInfo file(dosfs::resolve(hostFile));
    const QString name = QFileInfo(hostFile).fileName();
    if (canonicalFolder(file.path()) == canonicalFolder(gameFolder))
        return name;
    return QString(drive) + QStringLiteral(":\\") + name;
}

// Checks the program and the folders first, then translates the line, then tests the translated
// line as DOS will receive it. Any failure returns nothing with the error set, so a returned
// command has passed every step.
std::optional<DosCommand> buildDosCommand(const LauncherSettings& launcher,
                                          const QString& gameFolder, const QString& commandLine,
                                          QString* error, const QList<Mount>& fixedMounts) {
    const std::optional<QString> program = findProgram(gameFolder, launcher.program, error);
    if (!program)
        return std::nullopt;
    if (const QString problem = dosNameProblem(*program); !problem.isEmpty()) {
        setError(error, QStringLiteral("The program %1 in %2 cannot be run by DOS: its name %3.")
                            .arg(*program, gameFolder, problem));
        return std::nullopt;
    }
    if (!checkMount(gameFolder, error))
        return std::nullopt;
    // DOS opens whichever of two such names the folder lists first, so what the program reads
    // or writes (DUKE3D.CFG, say) need not be what the DOS program gets.
    // Only the kinds of file the game and its programs open matter: twin read-me files do not.
    static const QStringList kGameKinds = {
        QStringLiteral("CFG"), QStringLiteral("DAT"), QStringLiteral("CON"), QStringLiteral("MAP"),
        QStringLiteral("ART"), QStringLiteral("RTS"), QStringLiteral("MID"), QStringLiteral("VOC"),
        QStringLiteral("WAV"), QStringLiteral("DMO"), QStringLiteral("GRP"), QStringLiteral("PCK"),
        QStringLiteral("EXE"), QStringLiteral("BAT"), QStringLiteral("COM")};
    for (const QStringList& twins : dosfs::caseTwinSets(gameFolder)) {
        // Looking at the first twin is enough: the names in a set differ only in letter case,
        // which affects neither the DOS name rules nor the comparison of the extension.
        if (!isDosName(twins.first()) ||
            !kGameKinds.contains(QFileInfo(twins.first()).suffix(), Qt::CaseInsensitive))
            continue;
        // Resolves the upper-case spelling to learn which of the twins this program would open, so
        // that the user can tell which one to keep.
        const QString used =
            QFileInfo(dosfs::resolve(dosfs::join(gameFolder, twins.first().toUpper()))).fileName();
        setError(error, QStringLiteral("The game folder %1 holds %2, whose names differ only in "
                                       "letter case: DOS takes them for one file and opens "
                                       "either, while this program uses %3.\rRename or remove "
                                       "all but one of them.")
                            .arg(gameFolder, twins.join(QStringLiteral(" and ")), used));
        return std::nullopt;
    }
    // HostPaths checks only the folders it adds itself, so the game folder and the fixed mounts
    // have to be checked before they are handed over.
    for (const Mount& m : fixedMounts)
        if (!checkMount(m.folder, error))
            return std::nullopt;

    HostPaths paths(gameFolder, fixedMounts);
    QString line;
    // Copies the line character by character and replaces each host path in place. With no fixed
    // mounts, "/L3 /maps/A.MAP" becomes "/L3 D:\A.MAP": the slash at 0 finds no path end and is
    // copied, the one at 4 ends at 15 and is replaced. A slash inside a word is not considered.
    for (int i = 0; i < commandLine.size();) {
        if (commandLine[i] == QLatin1Char('/') &&
            (i == 0 || commandLine[i - 1] == QLatin1Char(' '))) {
            const int end = hostPathEnd(commandLine, i);
            if (end > 0) {
                const std::optional<QString> dos =
                    paths.dosPath(commandLine.mid(i, end - i), error);
                if (!dos)
                    return std::nullopt;
                line += *dos;
                i = end;
                continue;
            }
        }
        line += commandLine[i++];
    }

    // The game's /X switch names the script file it opens from the game folder.
    for (const QString& word : line.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // Works on the translated line, where a converted host path begins with a drive letter and
        // cannot be mistaken for this switch. "/XUSER.CON" is checked as USER.CON; a bare "/X" is
        // refused because its name is empty.
        if (!word.startsWith(QLatin1String("/X"), Qt::CaseInsensitive))
            continue;
        if (const QString problem = dosNameProblem(word.mid(2)); !problem.isEmpty()) {
            setError(error, QStringLiteral("The script file %1 cannot be opened by the game: its "
                                           "name %2. A CON group's name must not be longer than "
                                           "4 characters.")
                                .arg(word.mid(2), problem));
            return std::nullopt;
        }
    }
    for (const QChar c : line) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) {
            setError(error, QStringLiteral("The command line \"%1\" cannot be handed to DOS: it "
                                           "holds a line break or another control character, "
                                           "which would change DOSBox's start-up lines.")
                                .arg(line));
            return std::nullopt;
        }
    }
    // A percent sign needs no refusal here, as startupLine doubles it when the arguments are
    // written.
    for (const QChar c : {QLatin1Char('<'), QLatin1Char('>'), QLatin1Char('|')}) {
        if (line.contains(c)) {
            setError(error, QStringLiteral("The command line \"%1\" cannot be handed to DOS: it "
                                           "holds the character %2, which DOS reads as a "
                                           "redirection.")
                                .arg(line, c));
            return std::nullopt;
        }
    }

    DosCommand command;
    command.program = *program;
    command.batch = program->endsWith(QLatin1String(".BAT"));
    // The tail begins with the blank that parts it from the program name, and that blank counts
    // towards the DOS limit. The message below therefore takes one off both numbers: for "/L3" the
    // tail is 4 bytes long, of which the user typed 3.
    command.tail = QLatin1Char(' ') + line;
    command.mounts = paths.mounts();
    // Latin-1 gives one byte per character, so this counts characters whatever they are.
    if (command.tail.toLatin1().size() > kMaxCommandTail) {
        setError(error, QStringLiteral("The command line for %1 is %2 characters long, but DOS "
                                       "hands a program at most %3:\r%4\rChoose fewer launch "
                                       "options.")
                            .arg(*program)
                            .arg(command.tail.toLatin1().size() - 1)
                            .arg(kMaxCommandTail - 1)
                            .arg(line));
        return std::nullopt;
    }
    return command;
}

// DOSBox carries out the -c commands in the order given, so the order here is the order of the
// session: mounts, network, change of drive, program, exit. The launcher's own options come before
// all of them.
QStringList dosBoxArguments(const LauncherSettings& launcher, const DosCommand& command,
                            bool network) {
    QStringList args = launcher.options;
    if (launcher.fullScreen)
        args << QStringLiteral("-fullscreen");
    // The launcher is the whole start-up of the DOS session: a user's own autoexec lines
    // (mounts of their own) must not get in its way.
    args << QStringLiteral("-noautoexec");
    // The quotes keep a folder with blanks in one piece; mountProblem has refused folders that
    // hold a quote themselves. A game folder /games/duke gives: mount C "/games/duke".
    for (const Mount& m : command.mounts)
        args << QStringLiteral("-c")
             << startupLine(QStringLiteral("mount %1 \"%2\"").arg(m.drive, mountFolder(m.folder)));
    // Must come before the program starts, so that the game finds the network ready. With port
    // 5000, Host in any letter case gives "ipxnet startserver 5000", and any other value is taken
    // as the machine to connect to.
    if (network && !launcher.ipxHost.isEmpty()) {
        // IPX is off unless a configuration turns it on; the running session can.
        args << QStringLiteral("-c") << QStringLiteral("config -set \"ipx ipx=true\"");
        args << QStringLiteral("-c")
             << (launcher.ipxHost.compare(QLatin1String("Host"), Qt::CaseInsensitive) == 0
                     ? QStringLiteral("ipxnet startserver %1").arg(launcher.ipxPort)
                     : QStringLiteral("ipxnet connect %1 %2")
                           .arg(launcher.ipxHost)
                           .arg(launcher.ipxPort));
    }
    // Makes the game folder the current one, so that the program is found by its bare name and
    // opens its files there.
    args << QStringLiteral("-c") << QStringLiteral("C:");
    // A batch file started without call never returns to the next line.
    args << QStringLiteral("-c")
         << startupLine((command.batch ? QStringLiteral("call ") : QString()) + command.program +
                        command.tail);
    // Closes DOSBox once the program has returned, instead of leaving the user at a DOS prompt.
    args << QStringLiteral("-c") << QStringLiteral("exit");
    return args;
}

} // namespace platform::doslaunch
