#include "addons/windows/session_files.h"
#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "launch/launch_state.h"
#include "launch/originals.h"
#include "maps/windows/BUILDMsg.h"
#include "support/gui/program_fixture.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

using testsupport::ProgramFixture;

namespace {

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Every entry under folder with its size, time of change and a digest of its bytes.
QStringList snapshot(const QString& folder) {
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QByteArray digest =
            info.isFile()
                ? QCryptographicHash::hash(readFile(info.filePath()), QCryptographicHash::Sha1)
                      .toHex()
                : QByteArray("folder");
        out << QStringLiteral("%1 %2 %3 %4")
                   .arg(QDir(folder).relativeFilePath(info.filePath()))
                   .arg(info.size())
                   .arg(info.lastModified().toMSecsSinceEpoch())
                   .arg(QString::fromLatin1(digest));
    }
    out.sort();
    return out;
}

// Takes write permission from a folder tree for as long as it lives. Tests may run as root,
// whom permissions do not stop: the snapshot of the tree is what shows nothing was written.
struct ReadOnlyTree {
    explicit ReadOnlyTree(const QString& folder) {
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            entries << it.next();
        entries << folder;
        for (const QString& e : entries)
            QFile::setPermissions(e,
                                  QFile::permissions(e) & ~(QFile::WriteOwner | QFile::WriteGroup |
                                                            QFile::WriteOther | QFile::WriteUser));
    }
    ~ReadOnlyTree() {
        for (const QString& e : entries)
            QFile::setPermissions(e, QFile::permissions(e) | QFile::WriteOwner | QFile::WriteUser);
    }
    QStringList entries;
};

} // namespace

TEST(DataFolder, AReadOnlyProgramFolderIsNeverWritten) {
    ProgramFixture f;
    QDir(f.dataFolder()).removeRecursively(); // a first start
    f.root.write("maps/NAME.MAP", "a map");
    const ReadOnlyTree readOnly(f.programFolder());
    const QStringList before = snapshot(f.programFolder());

    f.restart();
    f.startUp(); // fills the data folder, keeps the game's originals, makes the templates
    core::Program& p = f.program();
    app::mainWindow(p).mnudefault->trigger();
    maps::LaunchBuild(p, f.mapFolder(), "NAME.MAP"); // backs the map up
    p.window<maps::BUILDMsg>().Command2->click();
    app::mainWindow(p).close();

    EXPECT_TRUE(f.prompts.shown().isEmpty());
    EXPECT_EQ(snapshot(f.programFolder()), before);
    // What was written went to the data folder.
    for (const char* written :
         {"Default.bvl", "Back/NAME.MAP", "demo/con/DEMO.CGP", "dat", "DN3Duser.con"})
        EXPECT_TRUE(QFileInfo::exists(f.dataFolder() + "/" + written)) << written;
    EXPECT_TRUE(launch::originalsFolder(f.dataFolder() + "/Back", f.gameFolder(), false).ready);
}

// A program folder of an older start holds the kept originals of its own demo game, a map
// backup, and settings that lead into its demo.
TEST(DataFolder, AnOlderProgramFoldersKeptCopiesMoveOverOnceAndItsDemoFoldersFollow) {
    ProgramFixture f;
    QDir(f.dataFolder()).removeRecursively();
    const QString oldDemo = f.programFolder() + "/demo";
    const QString oldBack = f.programFolder() + "/Back";
    ASSERT_TRUE(launch::keepOriginals(oldBack, oldDemo + "/game").notKept.isEmpty());
    const QByteArray original = readFile(oldDemo + "/game/USER.CON");
    f.root.write("program/demo/game/USER.CON", "changed by a launch");
    f.root.write("program/Back/DOCKS.MAP", "a map backup");
    f.settings.set("Paths", "Duke3DPath", oldDemo + "/game");
    f.settings.set("Paths", "MapPath", oldDemo + "/maps");
    f.settings.set("LevelList", "E1L1M", "DOCKS.MAP");
    f.settings.set("LevelList", "E1L1P", oldDemo + "/maps/DOCKS.MAP");

    f.restart();
    f.startUp();
    core::Program& p = f.program();
    EXPECT_TRUE(f.prompts.shown().isEmpty());
    const QString newDemo = f.dataFolder() + "/demo";
    EXPECT_EQ(p.core().paths.Duke3DPath, newDemo + "/game");
    EXPECT_EQ(p.core().paths.MapPath, newDemo + "/maps");
    EXPECT_EQ(p.share<launch::LaunchState>().levelList.at(0, 0).path, newDemo + "/maps/DOCKS.MAP");
    EXPECT_EQ(readFile(newDemo + "/game/USER.CON"), "changed by a launch") << "the player's demo";
    const QString kept =
        launch::originalsFolder(f.dataFolder() + "/Back", newDemo + "/game", false).path;
    EXPECT_EQ(readFile(kept + "/USER.CON"), original) << "the original, not the changed file";
    EXPECT_EQ(readFile(f.dataFolder() + "/Back/DOCKS.MAP"), "a map backup");
    EXPECT_FALSE(QFileInfo::exists(oldBack)) << "moved, not copied";

    app::mainWindow(p).close();
    f.restart();
    f.startUp();
    EXPECT_TRUE(f.prompts.shown().isEmpty());
    EXPECT_EQ(f.program().core().paths.Duke3DPath, newDemo + "/game");
    EXPECT_EQ(readFile(kept + "/USER.CON"), original);
}

// A data folder that cannot be made ends the program with one box: where, and why.
TEST(DataFolder, ADataFolderThatCannotBeMadeIsSaidOnceWithWhereAndWhy) {
    ProgramFixture f;
    QDir(f.dataFolder()).removeRecursively();
    f.root.write("data", "a file where the data folder goes");
    f.prompts.expectMessage("Data folder cannot be made");
    EXPECT_THROW(f.startUp(), core::ProgramEnded);
    ASSERT_EQ(f.prompts.shown().size(), 1);
    const QString text = f.prompts.shown()[0].text;
    EXPECT_TRUE(text.contains(f.dataFolder() + " is a file, not a folder")) << text.toStdString();
    EXPECT_EQ(readFile(f.dataFolder()), "a file where the data folder goes");
}

// What an older program folder kept and the data folder holds in another copy stays where it
// is; the box names each file left behind and why.
TEST(DataFolder, FilesAnOlderProgramFolderKeptThatStayAreNamedWithTheReason) {
    ProgramFixture f;
    const QString oldBack = f.programFolder() + "/Back";
    ASSERT_TRUE(launch::keepOriginals(oldBack, f.gameFolder()).notKept.isEmpty());
    f.root.write("game/USER.CON", "changed by a launch");
    ASSERT_TRUE(launch::keepOriginals(f.dataFolder() + "/Back", f.gameFolder()).notKept.isEmpty());
    const QString oldUser =
        launch::originalsFolder(oldBack, f.gameFolder(), false).path + "/USER.CON";
    f.root.write("program/Default.bvl", "the default session of an older start");
    f.root.write("data/Default.bvl", "the default session of this data folder");
    f.root.write("program/DN3Duser.con", "define MYSTRENGTH 99\r\n"); // edited there by hand
    f.root.write("program/Back/SAME.MAP", "a map backup");
    f.root.write("data/Back/SAME.MAP", "a map backup");

    f.prompts.expectMessage("Data folder not ready");
    f.startUp();
    ASSERT_EQ(f.prompts.shown().size(), 1);
    const QString text = f.prompts.shown()[0].text;
    const QStringList lines = text.split('\r');
    const QString why = ": a different copy is already in ";
    for (const QString& left :
         {oldUser, f.programFolder() + "/Default.bvl", f.programFolder() + "/DN3Duser.con"}) {
        EXPECT_TRUE(std::any_of(
            lines.begin(), lines.end(),
            [&](const QString& line) { return line.startsWith(left + " was not moved" + why); }))
            << left.toStdString() << " in " << text.toStdString();
        EXPECT_TRUE(QFileInfo::exists(left)) << left.toStdString();
    }
    EXPECT_EQ(lines.filter("was not moved").size(), 3) << text.toStdString();
    EXPECT_EQ(readFile(f.dataFolder() + "/Default.bvl"), "the default session of this data folder");
    EXPECT_FALSE(QFileInfo::exists(f.programFolder() + "/Back/SAME.MAP")) << "the same copy moved";
}
