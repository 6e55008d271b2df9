/*
 * Checks that prepareDataFolder fills a data folder from a program folder without overwriting what
 * the player changed, and that relocatedDemoPath maps paths in the program folder's demo to the
 * data folder. The last test joins this with installConTemplates: FirstStarts builds a program
 * folder from the shipped data and runs both in start-up order. The test leaves the data folder in
 * several half-done states, starts once more and compares a snapshot of names and digests with one
 * from an undisturbed start.
 */
#include "core/con_templates.h"
#include "core/data_folder.h"
#include "support/file_size_limit.h"
#include "support/game_scripts.h"
#include "support/temp_folders.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

using namespace core;
using testsupport::TempFolder;

TEST(DataFolder, FirstStartCopiesWhatItLacksAndLaterStartsKeepThePlayersChanges) {
    TempFolder t;
    // DN3Duser.con is in the program folder alone and EGame.con in both, so the first must be
    // copied and the second left as it is.
    t.write("program/DN3Duser.con", "bundled user");
    t.write("program/EGame.con", "bundled game template");
    t.write("program/dat/PRESET1.DAT", "preset");
    t.write("program/demo/game/DUKE3D.CFG", "demo cfg");
    t.makeFolder("program/demo/sessions"); // empty folders come along
    t.write("program/Default.bvl", "a session kept by an older program folder");
    t.write("program/MapText.Txt", "only read");
    t.write("data/EGame.con", "the player's template");

    EXPECT_TRUE(prepareDataFolder(t.file("program"), t.file("data")).failures.isEmpty());
    EXPECT_EQ(t.read("data/DN3Duser.con"), "bundled user");
    EXPECT_EQ(t.read("data/EGame.con"), "the player's template");
    EXPECT_EQ(t.read("data/dat/PRESET1.DAT"), "preset");
    EXPECT_EQ(t.read("data/demo/game/DUKE3D.CFG"), "demo cfg");
    EXPECT_TRUE(QFileInfo(t.file("data/demo/sessions")).isDir());
    EXPECT_EQ(t.read("data/Default.bvl"), "a session kept by an older program folder");
    EXPECT_FALSE(t.has("program/Default.bvl")) << "moved, not copied";
    EXPECT_FALSE(t.has("data/MapText.Txt")) << "read from the program folder";

    // A later start: what the data folder lacks comes back, what the player changed stays.
    ASSERT_TRUE(QFile::remove(t.file("data/demo/game/DUKE3D.CFG")));
    ASSERT_TRUE(QFile::remove(t.file("data/DN3Duser.con")));
    t.write("data/dat/PRESET1.DAT", "the player's presets");
    // The first start moved this file away, so a new one is put here to meet the one already in
    // the data folder.
    t.write("program/Default.bvl", "a newer one never replaces the player's");
    EXPECT_TRUE(prepareDataFolder(t.file("program"), t.file("data")).failures.isEmpty());
    EXPECT_EQ(t.read("data/demo/game/DUKE3D.CFG"), "demo cfg");
    EXPECT_EQ(t.read("data/DN3Duser.con"), "bundled user");
    EXPECT_EQ(t.read("data/dat/PRESET1.DAT"), "the player's presets");
    EXPECT_EQ(t.read("data/Default.bvl"), "a session kept by an older program folder");
}

TEST(DataFolder, ADataFolderThatCannotBeMadeIsReported) {
    TempFolder t;
    t.write("program/DN3Duser.con", "bundled user");
    // A regular file has the folder's name, so the folder cannot be created, and notMade must hold
    // its full path.
    t.write("data", "a file in the way");
    const DataFolderReport report = prepareDataFolder(t.file("program"), t.file("data"));
    EXPECT_TRUE(report.notMade.contains(t.file("data")));
}

TEST(DataFolder, FoldersInTheProgramFoldersDemoLeadToTheDataFoldersCopy) {
    const QString program = "/opt/bv/bin";
    const QString data = "/home/p/.local/share/Brennvale";
    // The match has to end at a path separator: demonstration begins with demo but is another
    // folder and stays. A slash at the end is dropped from a relocated path, and paths outside
    // demo, the empty one included, come back unchanged.
    const struct {
        QString path;
        QString expected;
    } cases[] = {
        {"/opt/bv/bin/demo", data + "/demo"},
        {"/opt/bv/bin/demo/game", data + "/demo/game"},
        {"/opt/bv/bin/demo/maps/DOCKS.MAP", data + "/demo/maps/DOCKS.MAP"},
        {"/opt/bv/bin/demo/game/", data + "/demo/game"},
        {"/opt/bv/bin/demonstration", "/opt/bv/bin/demonstration"},
        {"/opt/bv/bin/Pifs", "/opt/bv/bin/Pifs"},
        {"/home/p/duke3d", "/home/p/duke3d"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(relocatedDemoPath(c.path, program, data), c.expected) << c.path.toStdString();
    EXPECT_EQ(relocatedDemoPath("/opt/bv/bin/demo/game", program, program), "/opt/bv/bin/demo/game")
        << "one folder for both";
}

namespace {

// A program folder holding what the program ships, a game folder with real-shaped scripts,
// and the start-up's work on a data folder: completing it, then making the templates.
struct FirstStarts {
    // Must stay the first member, since the initializers of program and game ask it for their
    // paths.
    TempFolder t;
    QString program = t.file("program");
    QString game = t.file("game");
    FirstStarts() {
        // An entry can be a file or a folder. For a file the iterator below finds nothing, so no
        // else is needed.
        for (const QString& entry : writableDataEntries()) {
            const QString from = testsupport::sourceDataFolder() + "/" + entry;
            if (QFileInfo(from).isFile())
                copy(from, program + "/" + entry);
            // Files alone are listed, so a folder is made only when a file is copied into it, and
            // empty source folders are left out.
            QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString file = it.next();
                copy(file, program + "/" + entry + "/" + QDir(from).relativeFilePath(file));
            }
        }
        testsupport::writeGameScripts(game);
    }
    static void copy(const QString& from, const QString& to) {
        QDir().mkpath(QFileInfo(to).path());
        // QFile::copy refuses to overwrite, so the target must not exist yet. A failed assertion
        // returns from this helper only; the caller goes on with the failure recorded.
        ASSERT_TRUE(QFile::copy(from, to)) << to.toStdString();
    }
    // The data folder is completed first because installConTemplates replaces templates that are
    // there but leaves missing ones missing. The other way round, a new data folder would end up
    // with the bundled copies.
    void start(const QString& data) const {
        EXPECT_TRUE(prepareDataFolder(program, data).failures.isEmpty());
        EXPECT_TRUE(installConTemplates(data, game, bundledTemplates()).failures.isEmpty());
    }
    // Every entry under folder with a digest of its bytes.
    static QStringList snapshot(const QString& folder) {
        QStringList out;
        // Hidden entries are included so that a leftover file with a dot name would show up as a
        // difference.
        QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            // Opening a folder for reading fails, which is how it gets the word folder in place of
            // a digest; a file that cannot be opened would get it too.
            const QByteArray digest =
                f.open(QIODevice::ReadOnly)
                    ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex()
                    : QByteArray("folder");
            out << QDir(folder).relativeFilePath(path) + " " + QString::fromLatin1(digest);
        }
        // The iterator promises no order, and the snapshots are compared as text.
        out.sort();
        return out;
    }
};

const QByteArray kPlayersPresets = "presets the player saved";

} // namespace

// However a first start ended, the next one leaves the data folder as a clean first start
// does, and a file the player changed in between as the player left it.
TEST(DataFolder, TheStartAfterAnInterruptedFirstStartCompletesTheDataFolder) {
    FirstStarts f;
    const QString clean = f.t.file("clean");
    f.start(clean);
    // Makes sure templates were really made; otherwise the snapshots could agree without a single
    // one.
    ASSERT_TRUE(QFileInfo::exists(clean + "/MadeTemplates.txt"));
    // The player's change goes in before the snapshot, as the same bytes are written into each
    // interrupted folder below.
    f.t.write("clean/dat/plyr1.dat", kPlayersPresets);
    const QStringList expected = FirstStarts::snapshot(clean);

    // Copies straight from the program folder to build the state a stopped start leaves behind.
    // The named files must not be in the data folder yet.
    auto copyEntries = [&f](const QString& data, const QStringList& names) {
        for (const QString& name : names)
            FirstStarts::copy(f.program + "/" + name, data + "/" + name);
    };
    const QStringList templates{"DN3DGame.con", "DN3Ddefs.con", "DN3Duser.con",
                                "EGame.con",    "Euser.con",    "EDefs.con"};
    const struct {
        const char* what;
        std::function<void(const QString&)> leave;
    } cases[] = {
        {"after some preset files, one of them begun",
         [&](const QString& data) {
             copyEntries(data, templates);
             copyEntries(data, {"dat/misc0.dat", "dat/mon0.dat", "dat/mon1.dat"});
             // The file exists but has no bytes, as when a copy stops right after creating it. The
             // next start has to fill it and not take it for the player's.
             f.t.write("data/dat/mon10.dat", "");
         }},
        {"in the demo folder",
         [&](const QString& data) {
             copyEntries(data, templates);
             for (const QString& name : QDir(f.program + "/dat").entryList(QDir::Files))
                 copyEntries(data, {"dat/" + name});
             copyEntries(data, {"demo/game/GAME.CON", "demo/game/USER.CON", "demo/con/DEMO.CGP"});
         }},
        {"on a full disk, started again with space",
         [&](const QString& data) {
             // The limit of 1000 bytes ends when the lambda returns, so the start that follows has
             // room. Both results are dropped, since failures are expected here.
             const testsupport::FileSizeLimit nearlyFull(1000);
             prepareDataFolder(f.program, data);
             installConTemplates(data, f.game, bundledTemplates());
         }},
        {"after the templates were made, before their note was whole",
         [&](const QString& data) {
             f.start(data);
             // Keeps the first line of the note and drops the rest. The next start still has to
             // treat the made templates on disk as its own, though the note no longer describes
             // them in full.
             const QList<QByteArray> lines = f.t.read("data/MadeTemplates.txt").split('\n');
             f.t.write("data/MadeTemplates.txt", lines[0] + "\n");
         }},
    };
    for (const auto& c : cases) {
        const QString data = f.t.file("data");
        // Nothing of the case before may remain, or it could supply files that the start should
        // have restored.
        QDir(data).removeRecursively();
        c.leave(data);
        // Written after leave, over any preset it copied, so the start meets a changed file and
        // has to keep it.
        f.t.write("data/dat/plyr1.dat", kPlayersPresets);
        f.start(data);
        // The note of made templates is among the files, so its bytes must match as well.
        EXPECT_EQ(FirstStarts::snapshot(data).join("\n"), expected.join("\n")) << c.what;
    }
}
