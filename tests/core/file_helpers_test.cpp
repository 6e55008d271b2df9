/*
 * Checks the file helpers on real folders: lookups, copies and deletes that find names whatever
 * their case, and failures that reach the user as a message or come back as a list of texts. Two
 * smaller parts cover the arithmetic that centres a window and the reading and writing of
 * TextBuffer, which has to keep bytes and line ends.
 */
#include "core/file_helpers.h"
#include "core/messages.h"
#include "core/text_buffer.h"
#include "support/locked_folder.h"
#include "support/scripted_prompts.h"
#include "support/temp_folders.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace core;
using testsupport::ScriptedPrompts;
using testsupport::TempFolder;

TEST(FileHelpers, ExistenceTests) {
    TempFolder t;
    t.write("Game/DUKE3D.CFG", "x");
    t.makeFolder("Game/Empty");
    struct Case {
        QString path;
        bool folder;
        bool file;
    };
    const Case cases[] = {
        {t.file("Game/Empty"), true, false},  // an empty folder exists
        {t.file("game/empty/"), true, false}, // found ignoring case
        {t.file("Game/Missing"), false, false},
        {t.file("Game/duke3d.cfg"), false, true}, // a file is no folder
        {t.file("Game"), true, false},            // a folder is no file
    };
    // Both questions are put to each path, so a file taken for a folder, or the reverse, fails as
    // well.
    for (const Case& c : cases) {
        EXPECT_EQ(FolderExists(c.path), c.folder) << c.path.toStdString();
        EXPECT_EQ(FileExists(c.path), c.file) << c.path.toStdString();
    }
}

TEST(FileHelpers, CopyReportsMissingSourceAndReplacesTarget) {
    TempFolder t;
    // The names on disk and in the call differ in case on both sides, so source and target each
    // have to be found ignoring case.
    t.write("a/song.mid", "new");
    t.write("b/SONG.MID", "old");
    ScriptedPrompts prompts;
    EXPECT_TRUE(CopyFileChecked(prompts, t.file("a/SONG.MID"), t.file("b/song.mid")));
    EXPECT_EQ(t.read("b/SONG.MID"), QByteArray("new")) << "existing file replaced, no twin";
    EXPECT_FALSE(t.has("b/song.mid"));

    prompts.expectMessage(messages::kTitleMissingFile);
    EXPECT_FALSE(CopyFileChecked(prompts, t.file("a/none.mid"), t.file("b/none.mid")));
    // The single entry also proves that the successful copy before showed nothing.
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown()[0].text, messages::missingFile(t.file("a/none.mid")));
    EXPECT_TRUE(prompts.allAnswered());

    // A source that is there but cannot be written to its destination is not called missing.
    t.makeFolder("b/BLOCKED.MID");
    // Forgets the message of the step before, so the count of one below is for this copy alone.
    prompts.clear();
    prompts.expectMessage(messages::kTitleCopyFailed);
    EXPECT_FALSE(CopyFileChecked(prompts, t.file("a/song.mid"), t.file("b/blocked.mid")));
    ASSERT_EQ(prompts.shown().size(), 1);
    const QString text = prompts.shown()[0].text;
    // Only the start is compared here because the reason follows it in the same text.
    EXPECT_TRUE(text.startsWith(QStringLiteral("The file: %1 could not be copied to %2.")
                                    .arg(t.file("a/song.mid"), t.file("b/blocked.mid"))))
        << text.toStdString();
    EXPECT_TRUE(text.contains("cannot be written")) << text.toStdString();
}

TEST(FileHelpers, Deleting) {
    TempFolder t;
    t.write("g/a.mid", "");
    t.write("g/B.MID", "");
    t.write("g/c.map", "");
    // The returned list holds what could not be deleted. It is empty on success, and also when no
    // file matches or the folder does not exist.
    EXPECT_TRUE(DeleteMatchingFiles(t.file("g"), "*.MID").isEmpty());
    EXPECT_TRUE(DeleteMatchingFiles(t.file("g"), "*.VOC").isEmpty()) << "nothing matches";
    EXPECT_TRUE(DeleteMatchingFiles(t.file("nowhere"), "*.*").isEmpty());
    EXPECT_EQ(QDir(t.file("g")).entryList(QDir::Files), QStringList{"c.map"});

    t.makeFolder("onlysub/inner");
    // An empty list therefore does not prove that the folder is gone.
    EXPECT_TRUE(DeleteFolder(t.file("onlysub")).isEmpty());
    EXPECT_TRUE(t.has("onlysub/inner")) << "a folder without files is left alone";

    t.write("mixed/x.con", "");
    t.makeFolder("mixed/sub");
    const QStringList stayed = DeleteFolder(t.file("mixed"));
    ASSERT_EQ(stayed.size(), 1) << "its files go, the folder cannot";
    EXPECT_TRUE(stayed[0].contains(t.file("mixed"))) << stayed[0].toStdString();
    EXPECT_TRUE(stayed[0].contains("not empty")) << stayed[0].toStdString();
    EXPECT_FALSE(t.has("mixed/x.con"));

    t.write("plain/x.con", "");
    EXPECT_TRUE(DeleteFolder(t.file("plain")).isEmpty());
    EXPECT_FALSE(t.has("plain"));
}

// Every file that stays is named with the reason; the folder holding them is not named again.
TEST(FileHelpers, DeletesThatFailSayWhichFileAndWhy) {
    TempFolder t;
    t.write("g/a.mid", "");
    t.write("g/B.MID", "");
    // a.mid is expected before B.MID, an order that ignores case; by byte value B would come
    // first. The exact size of two also catches an extra text for the folder itself.
    const auto check = [&t](const QStringList& stayed, const char* what) {
        ASSERT_EQ(stayed.size(), 2) << what;
        EXPECT_TRUE(stayed[0].contains(t.file("g/a.mid"))) << stayed[0].toStdString();
        EXPECT_TRUE(stayed[1].contains(t.file("g/B.MID"))) << stayed[1].toStdString();
        for (const QString& s : stayed)
            EXPECT_TRUE(s.contains("Permission denied")) << s.toStdString();
    };
    {
        // On Unix, deleting a file needs write permission on its folder, not on the file, so the
        // folder is what gets locked. The lock ends with the block.
        const testsupport::LockedFolder locked(t.file("g"));
        check(DeleteMatchingFiles(t.file("g"), "*.mid"), "matching");
        check(DeleteFolder(t.file("g")), "folder");
    }
    EXPECT_TRUE(t.has("g/a.mid"));
}

// The position is half the space left over: (1024 - 400) / 2 = 312 and (768 - 300) / 2 = 234. A
// window larger than the screen gives a negative one, and halves are cut towards zero: (800 -
// 1001) / 2 = -100.5 becomes -100, not -101.
TEST(FileHelpers, CentringMayGoNegative) {
    EXPECT_EQ(centeredPosition(1024, 768, 400, 300).x, 312);
    EXPECT_EQ(centeredPosition(1024, 768, 400, 300).y, 234);
    EXPECT_EQ(centeredPosition(800, 600, 1001, 700).x, -100);
    EXPECT_EQ(centeredPosition(800, 600, 1001, 700).y, -50);
}

TEST(TextBuffer, WriteOutKeepsTheTextAndItsLineEnds) {
    TempFolder t;
    const QString path = t.write("DUKE3D.CFG", "[Setup]\r\nA = 1\r\n");
    TextBuffer b;
    ASSERT_TRUE(b.readFile(path));
    // Three rounds show that nothing piles up, such as one more line end with every write.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(b.writeFile(path));
        ASSERT_TRUE(b.readFile(path));
    }
    EXPECT_EQ(t.read("DUKE3D.CFG"), QByteArray("[Setup]\r\nA = 1\r\n"));

    // A port's LF file keeps its line ends; only a last line without one is ended.
    const struct {
        const char* text;
        QByteArray written;
    } cases[] = {
        {"no line end", "no line end\r\n"},
        {"", "\r\n"},
        {"[Setup]\nA = 1\n", "[Setup]\nA = 1\n"},
        {"[Setup]\nA = 1", "[Setup]\nA = 1\n"},
        {"[Setup]\r\nA = 1", "[Setup]\r\nA = 1\r\n"},
        {"[Setup]\rA = 1\r", "[Setup]\rA = 1\r"},
        {"\nA = 1", "\nA = 1\n"},
    };
    // One buffer serves all cases, so the line ends of an earlier text must not carry over to the
    // next. A text without a line break gets CRLF, even when empty; otherwise the added end is the
    // kind the text already uses, and a lone CR counts as one.
    for (const auto& c : cases) {
        b.setText(QString::fromLatin1(c.text));
        ASSERT_TRUE(b.writeFile(path));
        EXPECT_EQ(t.read("DUKE3D.CFG"), c.written) << c.text;
    }

    // Every byte survives the round trip.
    QByteArray all;
    // The loop puts LF (10) and CR (13) into the text as separate bytes, so stray line ends of
    // both kinds have to survive.
    for (int i = 0; i < 256; ++i)
        all += char(i);
    // The added CRLF ends the last line; without it the write would append a line end and the
    // comparison would fail.
    t.write("bin.con", all + "\r\n");
    ASSERT_TRUE(b.readFile(t.file("bin.con")));
    ASSERT_TRUE(b.writeFile(t.file("bin.con")));
    EXPECT_EQ(t.read("bin.con"), all + "\r\n");
}
