#include "maps/map_editor_files.h"
#include "platform/dosfs.h"
#include "support/qt_printers.h"
#include "support/temp_folders.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace maps;
using testsupport::TempFolder;

namespace {

// A map folder, a game folder and a Back folder; copies go through dosfs and are recorded.
struct Folders {
    Folders() {
        t.makeFolder("maps");
        t.makeFolder("game");
        t.makeFolder("Back");
    }
    MapEditorFiles files(const QString& name = "NAME.MAP") const {
        return {t.file("maps"), t.file("game"), name};
    }
    void prepare(const MapEditorFiles& f) { PrepareMapForEditor(f, t.file("Back"), copy); }
    QStringList back() const { return platform::dosfs::list(t.file("Back")); }

    TempFolder t;
    QStringList copies;
    CopyStep copy = [this](const QString& from, const QString& to) {
        const auto folder = [](const QString& path) {
            return QFileInfo(platform::dosfs::resolve(path)).dir().dirName();
        };
        copies << folder(from) + " -> " + folder(to);
        return platform::dosfs::copyFile(from, to);
    };
};

} // namespace

TEST(MapEditorFiles, SaveBringsTheEditedMapHomeAndDiscardLeavesItUntouched) {
    for (const bool save : {true, false}) {
        Folders f;
        f.t.write("maps/NAME.MAP", "v1");
        f.prepare(f.files());
        EXPECT_EQ(f.t.read("Back/NAME.MAP"), "v1");
        EXPECT_EQ(f.t.read("game/NAME.MAP"), "v1");

        f.t.write("game/NAME.MAP", "v2"); // the editor's work
        if (save)
            EXPECT_TRUE(SaveEditedMap(f.files(), f.copy, nullptr));
        else
            DiscardEditedMap(f.files(), nullptr);
        EXPECT_EQ(f.t.read("maps/NAME.MAP"), save ? "v2" : "v1") << save;
        EXPECT_FALSE(f.t.has("game/NAME.MAP")) << save;
        EXPECT_EQ(f.t.read("Back/NAME.MAP"), "v1") << "the backup stays";
    }
}

TEST(MapEditorFiles, ANewMapIsCreatedInItsFolderOnlyWhenTheEditorSavedIt) {
    Folders f;
    f.prepare(f.files("NEW.MAP"));
    EXPECT_TRUE(f.copies.isEmpty()) << "nothing to back up or copy yet";
    EXPECT_TRUE(SaveEditedMap(f.files("NEW.MAP"), f.copy, nullptr));
    EXPECT_FALSE(f.t.has("maps/NEW.MAP"));

    f.t.write("game/new.map", "made"); // the editor wrote it in its own letter case
    EXPECT_TRUE(SaveEditedMap(f.files("NEW.MAP"), f.copy, nullptr));
    EXPECT_EQ(f.t.read("maps/NEW.MAP"), "made");
    EXPECT_FALSE(f.t.has("game/new.map"));
}

// The first backup of a map name is its original: a later round never replaces it with the
// edited map, which is kept beside it once. Other files of the Back folder stay.
TEST(MapEditorFiles, TheBackupOfAMapsOriginalIsNeverReplaced) {
    Folders f;
    f.t.write("Back/NAME.MAP.1", "the user's own");
    f.t.write("maps/NAME.MAP", "v1");
    f.prepare(f.files());
    EXPECT_EQ(f.t.read("Back/NAME.MAP"), "v1");
    f.t.write("game/NAME.MAP", "v2"); // the editor's work, saved
    ASSERT_TRUE(SaveEditedMap(f.files(), f.copy, nullptr));
    f.prepare(f.files());
    f.t.write("game/NAME.MAP", "v3"); // and again
    ASSERT_TRUE(SaveEditedMap(f.files(), f.copy, nullptr));
    f.prepare(f.files());
    f.prepare(f.files());
    EXPECT_EQ(f.back(), QStringList({"NAME.MAP", "NAME.MAP.1", "NAME.MAP.2", "NAME.MAP.3"}));
    EXPECT_EQ(f.t.read("Back/NAME.MAP"), "v1");
    EXPECT_EQ(f.t.read("Back/NAME.MAP.1"), "the user's own");
    EXPECT_EQ(f.t.read("Back/NAME.MAP.2"), "v2");
    EXPECT_EQ(f.t.read("Back/NAME.MAP.3"), "v3");
}

TEST(MapEditorFiles, AnotherMapOfThatNameInTheGameFolderIsBackedUpBeforeItIsReplaced) {
    Folders f;
    f.t.write("maps/NAME.MAP", "mine");
    f.t.write("game/name.map", "left in the game folder");
    f.prepare(f.files());
    EXPECT_EQ(f.t.read("game/name.map"), "mine");
    EXPECT_EQ(f.t.read("Back/NAME.MAP"), "mine");
    EXPECT_EQ(f.t.read("Back/NAME.MAP.1"), "left in the game folder");

    // That extra copy stays through the next rounds, and the same work is not kept twice.
    f.t.write("game/name.map", "left in the game folder");
    f.prepare(f.files());
    f.prepare(f.files());
    EXPECT_EQ(f.back(), QStringList({"NAME.MAP", "NAME.MAP.1"}));
    EXPECT_EQ(f.t.read("Back/NAME.MAP.1"), "left in the game folder");
}

TEST(MapEditorFiles, AFailedCopyHomeLeavesTheEditedMapInTheGameFolder) {
    Folders f;
    f.t.write("maps/NAME.MAP", "v1");
    f.t.write("game/NAME.MAP", "edited");
    const CopyStep failing = [](const QString&, const QString&) { return false; };
    EXPECT_FALSE(SaveEditedMap(f.files(), failing, nullptr));
    EXPECT_EQ(f.t.read("game/NAME.MAP"), "edited");
    EXPECT_EQ(f.t.read("maps/NAME.MAP"), "v1");
}

// A map kept in the game folder is edited in place: neither answer may copy it onto itself
// or delete it, however the folder's path is spelt.
TEST(MapEditorFiles, AMapInTheGameFolderIsNeverCopiedOrDeleted) {
    Folders f;
    ASSERT_TRUE(QFile::link(f.t.file("game"), f.t.file("link")));
    for (const QString& spelling : {f.t.file("GAME"), f.t.file("game/"), f.t.file("link")}) {
        const MapEditorFiles same{spelling, f.t.file("game"), "NAME.MAP"};
        ASSERT_TRUE(same.inPlace()) << spelling.toStdString();
        f.t.write("game/NAME.MAP", spelling.toLatin1());
        f.copies.clear();
        f.prepare(same);
        ASSERT_EQ(f.copies.size(), 1) << "the backup only";
        EXPECT_TRUE(f.copies[0].endsWith("-> Back"));
        f.t.write("game/NAME.MAP", "edited in place");
        EXPECT_TRUE(SaveEditedMap(same, f.copy, nullptr));
        DiscardEditedMap(same, nullptr);
        EXPECT_EQ(f.t.read("game/NAME.MAP"), "edited in place") << spelling.toStdString();
    }
    EXPECT_FALSE(SameFolder(f.t.file("maps"), f.t.file("game")));
}
