/*
 * Derives a group's file names, checks names for new groups and builds the texts a new group
 * starts with. File names come from groupFileName, which the include lines of groupGameText and
 * the disk check of folderHoldsGroup use too, so the scripts name the same files that are looked
 * for. Apart from folderHoldsGroup the functions turn strings into strings and leave the disk
 * alone.
 */
#include "congroups/con_group_files.h"

#include "core/text_lines.h"
#include "platform/dosfs.h"

namespace congroups {

namespace {

// Indexed by GroupFile, so the order here must follow that enum.
const char* const kSuffixes[kGroupFileCount] = {"GAME.CON", "USER.CON", "DEFS.CON", "XTRA.CON",
                                                ".CGP"};

// Beside letters and digits, the characters DOS takes in a file name.
const QString kDosPunctuation = QStringLiteral("!#$%&'()-@^_`{}~");

// Replaces the first occurrence of what within the first 5000 characters by with.
void replaceInclude(QString& text, const QString& what, const QString& with) {
    // The shortened copy starts at 0 like the text itself, so the position found is valid in both.
    // An include that runs across the 5000 limit is not found.
    const qsizetype at = text.left(5000).indexOf(what, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.replace(at, what.size(), with);
}

} // namespace

QString groupFileName(const QString& group, GroupFile file) {
    return group + QLatin1String(kSuffixes[file]);
}

QStringList scriptFileNames(const QString& group) {
    return {groupFileName(group, GameFile), groupFileName(group, UserFile),
            groupFileName(group, DefsFile), groupFileName(group, XtraFile)};
}

QString newGroupName(const QString& answer) {
    return answer.toUpper();
}

QString newGroupNameProblem(const QString& name) {
    // Four characters is the limit because ABCD gives ABCDGAME, exactly eight; a fifth would make
    // nine. Length is tested before the characters, so a name that fails both gets the length
    // message.
    if (name.size() > kNewGroupNameLength)
        return QStringLiteral("%1 has %2 characters; a new CON Group's name has at most %3, so "
                              "that its file names (%1GAME.CON) fit the game's DOS file names.")
            .arg(name)
            .arg(name.size())
            .arg(kNewGroupNameLength);
    return groupNameProblem(name);
}

QString groupNameProblem(const QString& name) {
    for (const QChar c : name) {
        // "%" is not in kDosPunctuation, so the test below would refuse it as well; asking first
        // gives it a message with its own reason.
        if (c == QLatin1Char('%'))
            return QStringLiteral("\"%\" would be read as a variable when the group's exported "
                                  "batch file runs.");
        const bool allowed = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
                             (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                             (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
                             kDosPunctuation.contains(c);
        if (!allowed)
            return QStringLiteral("\"%1\" cannot be part of a file name the game opens.")
                .arg(c == QLatin1Char(' ') ? QStringLiteral("a blank") : QString(c));
    }
    return {};
}

std::optional<QString> groupNameOfDescription(const QString& fileName) {
    // The four characters are the dot and a three-letter extension: "A.CGP" gives "A", ".CGP"
    // alone gives nothing. Which extension it is does not matter here.
    if (fileName.size() <= 4)
        return std::nullopt;
    return fileName.left(fileName.size() - 4).toUpper();
}

QString newXtraText() {
    return QStringLiteral(
        "// This file is for placing new and extra code, the game con file \r\n"
        "// has been preprepared so that this file will be 'included' in the  \r\n"
        "// compilation.  You may place anything from defs to actor code in this file. \r\n");
}

QString newDescriptionText() {
    const char* const lines[] = {
        "Con file group ver. 1.0 Description ",
        " ",
        "Name: ",
        " ",
        "=============================================================== ",
        " ",
        "Description: ",
        " ",
        "Altered: ( )Game.con  ( )User.con  ( )Defs.con  ( )Xtra.con ",
        " ",
        "Credits ",
        " ",
    };
    QString text;
    for (const char* line : lines)
        text += QLatin1String(line) + QStringLiteral("\r\n");
    return text;
}

QString groupGameText(const QString& templateText, const QString& group) {
    QString text = templateText;
    // For the group ABCD "include DEFS.CON" becomes "include ABCDDEFS.CON". A template without
    // that line keeps its text unchanged at this step.
    replaceInclude(text, QStringLiteral("include DEFS.CON"),
                   QStringLiteral("include ") + groupFileName(group, DefsFile));
    replaceInclude(text, QStringLiteral("include USER.CON"),
                   QStringLiteral("include ") + groupFileName(group, UserFile));
    // Glued to a last line without a line break the include would become part of that line
    // (a comment, say) and the extra script would never be read.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r')))
        text += core::lineBreakOf(text);
    return text + QStringLiteral("include ") + groupFileName(group, XtraFile);
}

bool folderHoldsGroup(const QString& folder, const QString& group) {
    // One file is enough: a folder with nothing but ABCD.CGP already holds the group ABCD.
    for (int file = 0; file < kGroupFileCount; ++file)
        if (platform::dosfs::isFile(
                platform::dosfs::join(folder, groupFileName(group, GroupFile(file)))))
            return true;
    return false;
}

} // namespace congroups
