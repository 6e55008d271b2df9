/*
 * Checks that choosing a CON group copies its four files and its attachments into the game folder
 * and adds the matching switch to the command line. Each install runs on temporary folders with a
 * copy function that does the real copying and notes the sources that failed. The tests then
 * compare the files in the game folder, the command line text and the list of failures.
 */
#include "launch/con_group_install.h"
#include "platform/dosfs.h"
#include "support/temp_folders.h"

#include <gtest/gtest.h>

using namespace launch;
using testsupport::TempFolder;

namespace {

// Copies through the program's file layer and records what could not be copied,
// where the program shows its "Missing File" box.
struct RecordingCopy {
    QStringList missing;
    CheckedCopy fn() {
        // The returned function holds the this pointer, so the RecordingCopy has to outlive the
        // install call that uses it.
        return [this](const QString& from, const QString& to) {
            if (!platform::dosfs::copyFile(from, to))
                missing << from;
        };
    }
};

} // namespace

// The extension is dropped in any letter case and the rest is put in capitals, so "ab.CGP" gives
// "AB", which then prefixes the fixed file names.
TEST(ConGroupInstall, NamesAndSwitch) {
    EXPECT_EQ(conGroupName("abcd.cgp"), "ABCD");
    EXPECT_EQ(conGroupName("ab.CGP"), "AB");
    EXPECT_EQ(conGroupSwitch("ABCD"), " /XABCDgame.con");
    EXPECT_EQ(conGroupFileNames("AB"),
              (QStringList{"ABgame.con", "ABuser.con", "ABdefs.con", "ABxtra.con"}));
}

TEST(ConGroupInstall, CopiesTheGroupFilesAndAttachmentsWhateverTheirCase) {
    TempFolder t;
    const QString game = t.makeFolder("game");
    t.write("chooser/abGAME.CON", "g");
    t.write("chooser/ABuser.con", "u");
    t.write("chooser/abdefs.con", "d");
    t.write("chooser/ABXTRA.con", "x");
    // The attachments folder lies under the CON folder, not the chooser's folder.
    t.write("cons/ab/SOUND.VOC", "v");
    t.write("cons/ab/tiles012.art", "a");
    t.makeFolder("cons/ab/sub");
    t.write("game/ABGAME.CON", "old");

    QString line = " /s2 ";
    LaunchStepFlags flags;
    RecordingCopy copy;
    installConGroup("ab.cgp", t.file("chooser"), t.file("cons"), game, line, flags, copy.fn());

    // The switch brings its own leading blank and the line is not trimmed, hence two blanks after
    // "/s2".
    EXPECT_EQ(line, " /s2  /XABgame.con");
    EXPECT_TRUE(flags.ConFilesReady);
    EXPECT_EQ(t.read("game/ABGAME.CON"), "g") << "replaced, not twinned";
    EXPECT_FALSE(t.has("game/ABgame.con"));
    EXPECT_EQ(t.read("game/ABuser.con"), "u");
    EXPECT_EQ(t.read("game/ABdefs.con"), "d");
    EXPECT_EQ(t.read("game/ABxtra.con"), "x");
    EXPECT_EQ(t.read("game/SOUND.VOC"), "v");
    EXPECT_EQ(t.read("game/tiles012.art"), "a");
    // The sub folder cannot be copied: it is reported and the others still went.
    EXPECT_EQ(copy.missing, QStringList{t.file("cons/AB/sub")});
}

TEST(ConGroupInstall, MissingFilesAreReportedAndTheInstallGoesOn) {
    TempFolder t;
    const QString game = t.makeFolder("game");
    t.write("cons/ABCDuser.con", "u");

    QString line;
    LaunchStepFlags flags;
    RecordingCopy copy;
    installConGroup("ABCD.CGP", t.file("cons"), t.file("cons"), game, line, flags, copy.fn());

    EXPECT_EQ(line, " /XABCDgame.con");
    // The flag tells that the step is over, not that the files are there: three of the four were
    // missing.
    EXPECT_TRUE(flags.ConFilesReady);
    EXPECT_EQ(copy.missing.size(), 3) << "game, defs and xtra; no attachment folder is no error";
    EXPECT_EQ(t.read("game/ABCDuser.con"), "u");
}

TEST(ConGroupInstall, NoSelectionCopiesNothingAndAddsNoSwitch) {
    TempFolder t;
    t.write("cons/ABgame.con", "g");
    QString line = "/s1 ";
    LaunchStepFlags flags;
    RecordingCopy copy;
    installConGroup("", t.file("cons"), t.file("cons"), t.makeFolder("game"), line, flags,
                    copy.fn());
    EXPECT_EQ(line, "/s1 ");
    EXPECT_TRUE(flags.ConFilesReady);
    EXPECT_TRUE(platform::dosfs::list(t.file("game")).isEmpty());
    EXPECT_TRUE(copy.missing.isEmpty());
}
