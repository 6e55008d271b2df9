/*
 * Checks how a game folder's original files are kept in a back folder, put back later, and moved
 * when the back folder itself changes place. keepOriginals fills a subfolder for a game folder,
 * originalsFolder finds it again, and restoreFromBack and cleanGameFolder take copies from it.
 * moveKeptCopies merges one back folder into another and returns what had to stay behind. The
 * fixture's files name their own game in their bytes, so a mix-up between two games shows in the
 * content. The last two tests use very large files to put bounds on memory.
 */
#include "core/file_limits.h"
#include "launch/cleanup.h"
#include "launch/originals.h"
#include "platform/dosfs.h"
#include "support/huge_file.h"
#include "support/peak_memory.h"
#include "support/qt_printers.h"
#include "support/temp_folders.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace launch;
using testsupport::TempFolder;

namespace {

struct TwoGames {
    TempFolder t;
    // Just a path: nothing is created there, which lets a test put a plain file in its place.
    QString back = t.file("Back");
    TwoGames() {
        for (const char* game : {"GameA", "GameB"})
            for (const char* name :
                 {"GAME.CON", "USER.CON", "DEFS.CON", "DUKE.RTS", "DUKE3D.CFG", "COMMIT.DAT"})
                t.write(QStringLiteral("%1/%2").arg(game, name), QByteArray(game) + " " + name);
    }
};

// Each file left behind as "path: reason".
QStringList described(const QList<core::LeftBehind>& left) {
    // Keeps the order of the report, so comparing with an expected list also fixes the order in
    // which files are named.
    QStringList out;
    for (const core::LeftBehind& l : left)
        out << l.path + ": " + l.reason;
    return out;
}

} // namespace

TEST(Originals, EachGameFolderKeepsItsOwnCopiesOnce) {
    TwoGames f;
    const KeptOriginals a = keepOriginals(f.back, f.t.file("GameA"));
    const KeptOriginals b = keepOriginals(f.back, f.t.file("GameB"));
    ASSERT_TRUE(a.notKept.isEmpty());
    ASSERT_TRUE(b.notKept.isEmpty());
    EXPECT_NE(a.folder, b.folder);
    // read takes paths relative to the temporary folder, while the kept folder comes back as a
    // full path.
    EXPECT_EQ(f.t.read(QDir(f.t.path()).relativeFilePath(a.folder) + "/GAME.CON"),
              "GameA GAME.CON");
    EXPECT_EQ(f.t.read(QDir(f.t.path()).relativeFilePath(b.folder) + "/DUKE3D.CFG"),
              "GameB DUKE3D.CFG");

    // The same folder spelt in another letter case is the same game folder.
    f.t.write("GameA/GAME.CON", "changed by a launch");
    // Runs after GAME.CON has changed. If this second call copied again, the launch's script would
    // pass for the original from then on.
    EXPECT_EQ(keepOriginals(f.back, f.t.file("gamea")).folder, a.folder);
    EXPECT_EQ(originalsFolder(f.back, f.t.file("GAMEA"), false).path, a.folder);
    EXPECT_EQ(f.t.read(QDir(f.t.path()).relativeFilePath(a.folder) + "/GAME.CON"), "GameA GAME.CON")
        << "a kept copy is never replaced";

    // Restore puts each folder's own copies back.
    QStringList missing;
    restoreFromBack(originalsFolder(f.back, f.t.file("GameB"), false).path, f.t.file("GameB"),
                    originalConfigurationNames(),
                    [&](const CopyFailure& c) { missing << c.source; });
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_EQ(f.t.read("GameB/GAME.CON"), "GameB GAME.CON");
    EXPECT_EQ(f.t.read("GameA/GAME.CON"), "changed by a launch");
}

TEST(Originals, CopiesOfUnknownOriginAreNeverUsed) {
    TwoGames f;
    // Lies directly in Back with nothing to tell which game it came from, so it must not serve
    // GameA.
    f.t.write("Back/game.con", "whose?");
    const OriginalsFolder none = originalsFolder(f.back, f.t.file("GameA"), false);
    EXPECT_FALSE(none.ready);
    EXPECT_FALSE(QFileInfo::exists(none.path));

    QStringList missing;
    // The folder of copies does not exist here. The clean-up has to notice that before deleting,
    // because a script it removed could not be put back.
    cleanGameFolder(f.t.file("GameA"), none.path, {}, {.cons = true},
                    [&](const CopyFailure& c) { missing << c.source; });
    EXPECT_EQ(f.t.read("GameA/GAME.CON"), "GameA GAME.CON") << "neither deleted nor replaced";
    EXPECT_EQ(missing.size(), 4);
}

TEST(Originals, ABackFolderThatCannotBeWrittenKeepsNothingAndSaysWhich) {
    TwoGames f;
    // With a plain file at this path, no folder can be made beneath it.
    f.t.write("Back", "a file where the folder should be");
    f.t.write("GameA/DUKE.RTS", "x");
    // DEFS.CON is taken away so that the report can be seen to leave out a file the game does not
    // have: five of the six names remain.
    QFile::remove(f.t.file("GameA/DEFS.CON"));
    const KeptOriginals kept = keepOriginals(f.back, f.t.file("GameA"));
    EXPECT_EQ(kept.notKept,
              QStringList({"user.con", "game.con", "Duke3d.cfg", "Duke.rts", "commit.dat"}));
    EXPECT_TRUE(kept.folder.startsWith(f.back));
    // A game folder that does not exist has nothing to keep, so nothing is reported even though
    // Back is still unusable.
    EXPECT_TRUE(keepOriginals(f.back, f.t.file("NoSuchGame")).notKept.isEmpty());
}

// The game's files come back under the names they had in the game folder, also when the
// clean-up deleted them first and when the copies were kept under other spellings.
TEST(Originals, FilesComeBackUnderTheNamesTheGameFolderGaveThem) {
    TwoGames f;
    const QString kept = keepOriginals(f.back, f.t.file("GameA")).folder;
    // Copies an earlier version kept in lower case are renamed at the next start.
    const QString keptB = keepOriginals(f.back, f.t.file("GameB")).folder;
    for (const char* name : {"GAME.CON", "USER.CON", "DEFS.CON"})
        QFile::rename(keptB + "/" + name, keptB + "/" + QString(name).toLower());
    // GameB's own files still have their upper-case names at this point, while three of its copies
    // are in lower case.
    keepOriginals(f.back, f.t.file("GameB"));

    for (const QString& game : {f.t.file("GameA"), f.t.file("GameB")}) {
        const QString copies = originalsFolder(f.back, game, false).path;
        QStringList missing;
        cleanGameFolder(game, copies, {}, {.cons = true},
                        [&](const CopyFailure& c) { missing << c.source; });
        EXPECT_TRUE(missing.isEmpty());
        EXPECT_EQ(platform::dosfs::list(game, "*.CON"),
                  QStringList({"DEFS.CON", "GAME.CON", "USER.CON"}));
        // With these two gone, restoring cannot take their spelling from files already in the game
        // folder.
        for (const char* name : {"GAME.CON", "DUKE3D.CFG"})
            QFile::remove(game + "/" + name);
        restoreFromBack(copies, game, originalConfigurationNames(),
                        [&](const CopyFailure& c) { missing << c.source; });
        EXPECT_TRUE(missing.isEmpty());
        // The pattern covers the .CON and .CFG files but not COMMIT.DAT. A copy put back in
        // another letter case would change this list.
        EXPECT_EQ(platform::dosfs::list(game, "*.C*"),
                  QStringList({"DEFS.CON", "DUKE3D.CFG", "GAME.CON", "USER.CON"}));
    }
    // Restoring copies and does not move, so the kept file is still there for the next launch.
    EXPECT_TRUE(QFile::exists(kept + "/GAME.CON"));
}

TEST(Originals, AnOlderBackFolderMovesOverOnceWithoutReplacingAnything) {
    TwoGames f;
    const QString oldBack = f.t.file("program/Back");
    keepOriginals(oldBack, f.t.file("GameA"));
    keepOriginals(oldBack, f.t.file("GameB"));
    // One map for each outcome: DOCKS.MAP exists just here and moves, SAME.MAP has the same bytes
    // on both sides and leaves the old folder, OTHER.MAP differs and stays.
    f.t.write("program/Back/DOCKS.MAP", "a map backup");
    f.t.write("program/Back/SAME.MAP", "kept twice");
    f.t.write("program/Back/OTHER.MAP", "the older backup");
    f.t.write("Back/SAME.MAP", "kept twice");
    f.t.write("Back/OTHER.MAP", "a newer backup of another map");
    // The data folder already keeps GameB's configuration, taken before the move.
    const QString keptB = keepOriginals(f.back, f.t.file("GameB")).folder;
    // Makes one of GameB's copies differ from the older one, so this file alone holds back GameB's
    // old subfolder.
    f.t.write(QDir(f.t.path()).relativeFilePath(keptB) + "/DUKE3D.CFG", "kept first here");
    f.t.write("GameA/GAME.CON", "changed since");

    // GameA was moved: its note names the folder it had then.
    f.t.write("GameA2/GAME.CON", "the moved game");
    // Tells the move where a noted game folder is now: GameA has become GameA2 and other folders
    // stay as they are.
    auto gameFolderNow = [&f](const QString& folder) {
        return folder == f.t.file("GameA") ? f.t.file("GameA2") : folder;
    };
    // Looked up before the move, as the expected messages and the later checks need the old path.
    const QString oldB = originalsFolder(oldBack, f.t.file("GameB"), false).path;
    const QStringList stayed{oldB + "/DUKE3D.CFG: a different copy is already in " + keptB,
                             oldBack + "/OTHER.MAP: a different copy is already in " + f.back};
    EXPECT_EQ(described(moveKeptCopies(oldBack, f.back, gameFolderNow)), stayed);

    const QString keptA = originalsFolder(f.back, f.t.file("GameA2"), false).path;
    auto kept = [&f](const QString& folder, const char* name) {
        return f.t.read(QDir(f.t.path()).relativeFilePath(folder) + "/" + name);
    };
    // The copy is the one taken at the start, neither the later change to GameA nor the file now
    // in GameA2.
    EXPECT_EQ(kept(keptA, "GAME.CON"), "GameA GAME.CON");
    EXPECT_EQ(kept(keptB, "USER.CON"), "GameB USER.CON");
    EXPECT_EQ(kept(keptB, "DUKE3D.CFG"), "kept first here") << "a kept copy is never replaced";
    EXPECT_EQ(f.t.read("Back/DOCKS.MAP"), "a map backup");
    EXPECT_EQ(f.t.read("Back/OTHER.MAP"), "a newer backup of another map");
    EXPECT_EQ(f.t.read("program/Back/OTHER.MAP"), "the older backup") << "nothing is lost";
    EXPECT_EQ(f.t.read(QDir(f.t.path()).relativeFilePath(oldB) + "/DUKE3D.CFG"),
              "GameB DUKE3D.CFG");
    // Qt's default name order ignores case, so Originals comes before OTHER.MAP because r precedes
    // t.
    EXPECT_EQ(QDir(oldBack).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"Originals", "OTHER.MAP"}))
        << "what moved is gone from the old folder";
    // GameA's old subfolder emptied and went; GameB's remains because of its one differing file.
    EXPECT_EQ(QDir(oldBack + "/Originals").entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(oldB).fileName()});

    // A second run finds the same two conflicts, reports them again and leaves what was already
    // moved alone.
    EXPECT_EQ(described(moveKeptCopies(oldBack, f.back, gameFolderNow)), stayed);
    EXPECT_EQ(kept(keptA, "GAME.CON"), "GameA GAME.CON");
}

// A file far larger than any of its kind is not kept, as if it were not there (no read takes
// it either): keeping costs neither time nor memory in proportion to it. One of its kind's
// largest size is kept.
TEST(Originals, FilesFarTooLargeForTheirKindAreNotKept) {
    TwoGames f;
    // The shift is done on qint64 because 3 << 30, or 3,221,225,472 bytes, does not fit in a
    // 32-bit int. GAME.CON is a single byte over its limit, to test the edge.
    const struct {
        const char* name;
        qint64 size;
    } huge[] = {
        {"DUKE3D.CFG", qint64(3) << 30},
        {"COMMIT.DAT", qint64(3) << 30},
        {"DUKE.RTS", qint64(3) << 30},
        {"GAME.CON", core::limits::kConScript + 1},
    };
    for (const auto& h : huge)
        ASSERT_TRUE(testsupport::makeHuge(f.t.file(QStringLiteral("GameA/") + h.name), h.size));
    // Exactly at the limit, which still counts as allowed.
    ASSERT_TRUE(testsupport::makeHuge(f.t.file("GameB/DUKE3D.CFG"), core::limits::kGameSetupFile));

    // A peak is a high-water mark, so the difference is how far this call pushed it up.
    const qint64 peakBefore = testsupport::peakMemoryBytes();
    QElapsedTimer clock;
    clock.start();
    const KeptOriginals a = keepOriginals(f.back, f.t.file("GameA"));
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_LT(testsupport::peakMemoryBytes() - peakBefore, 64 << 20);
    EXPECT_TRUE(a.notKept.isEmpty()) << a.reason.toStdString();
    // Four of the six files are too large, which leaves two scripts. GameFolder.txt is not among
    // the game's files; keeping adds it.
    EXPECT_EQ(platform::dosfs::list(a.folder).join(", "), "DEFS.CON, GameFolder.txt, USER.CON");

    const KeptOriginals b = keepOriginals(f.back, f.t.file("GameB"));
    EXPECT_EQ(QFileInfo(b.folder + "/DUKE3D.CFG").size(), core::limits::kGameSetupFile);
}

// Kept copies that meet twice when an older Back folder moves over are compared in pieces.
TEST(Originals, KeptCopiesAreComparedInPiecesWhenTheyMove) {
    TempFolder t;
    // Each file is 256 MiB, so holding even one of them whole would break the 64 MiB bound below.
    ASSERT_TRUE(testsupport::makeHuge(t.makeFolder("program/Back") + "/BIG.MAP", 256 << 20));
    ASSERT_TRUE(testsupport::makeHuge(t.makeFolder("Back") + "/BIG.MAP", 256 << 20));
    const qint64 peakBefore = testsupport::peakMemoryBytes();
    EXPECT_TRUE(moveKeptCopies(t.file("program/Back"), t.file("Back"), [](const QString& folder) {
                    return folder;
                }).isEmpty());
    EXPECT_LT(testsupport::peakMemoryBytes() - peakBefore, 64 << 20);
    EXPECT_FALSE(t.has("program/Back/BIG.MAP")) << "the same bytes: moved";
}
