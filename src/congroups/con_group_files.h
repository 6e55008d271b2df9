#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// A CON group on disk: its name, its files, and the texts of a group made from the templates.
namespace congroups {

// The five files of a group, in the order of the editor's tabs.
enum GroupFile { GameFile, UserFile, DefsFile, XtraFile, DescriptionFile };
inline constexpr int kGroupFileCount = 5;

// The three templates in the program folder a new group is made from (game, user, defs).
inline const std::array<QString, 3> kTemplateFiles = {
    QStringLiteral("EGame.con"), QStringLiteral("Euser.con"), QStringLiteral("EDefs.con")};

// The group's file names: N & "GAME.CON", "USER.CON", "DEFS.CON", "XTRA.CON", N & ".CGP".
QString groupFileName(const QString& group, GroupFile file);
// The four script file names (the captions of the editor's first four tabs).
QStringList scriptFileNames(const QString& group);
// Whether the folder holds any of the group's five files.
bool folderHoldsGroup(const QString& folder, const QString& group);

// The name a typed answer gives a new group: the answer in upper case.
QString newGroupName(const QString& answer);
// The most characters a new group's name has: its file names (N & "GAME.CON") stay within
// the eight characters a DOS file name has before its dot.
inline constexpr int kNewGroupNameLength = 4;
// Empty when name can name a new group; otherwise why not (too long, or see groupNameProblem).
QString newGroupNameProblem(const QString& name);
// Empty when the name can be used for files the game opens; otherwise why not. Only the
// characters DOS allows in a file name are taken (no blanks, dots or path separators), and no
// "%", which the exported batch file would expand.
QString groupNameProblem(const QString& name);

// The group named by a description file ("mygroup.cgp" gives "MYGROUP"): the name without
// its last four characters, in upper case; nothing when no name is left.
std::optional<QString> groupNameOfDescription(const QString& fileName);

// The texts of a new group's extra script and description.
QString newXtraText();
QString newDescriptionText();

// The game template turned into the group's game script: its include lines of DEFS.CON and
// USER.CON (the first of each within the first 5000 characters, any letter case) name the
// group's own files, and the include of the group's extra script is appended, on a line of
// its own.
QString groupGameText(const QString& templateText, const QString& group);

} // namespace congroups
