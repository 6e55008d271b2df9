/*
 * Checks ApplyEnabledAddons, which merges the ticked add-ons in slot order into the script buffers
 * and copies their extra scripts and sounds to the game folder. Loading fills the slots first; the
 * merge then reads the add-on files again but takes the variable values from AddonsState. An
 * add-on that cannot be merged whole is named in a message and the others still go in. Tests that
 * need a known script set GameBuffer themselves, and an expected message is announced before the
 * call that raises it.
 */
#include "addon_fixture.h"

#include "addons/addon_merge.h"
#include "addons/addons_state.h"
#include "addons/windows/AddonView.h"

#include "addons/windows/AddonsPage.h"
#include "core/file_limits.h"
#include "core/messages.h"
#include "platform/dosfs.h"
#include "support/huge_file.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace addons;
using testsupport::AddonBuilder;

namespace {

// One name serves as caption, variable and user line, so a single search shows whether anything of
// the add-on reached a buffer.
AddonBuilder withDefine(const QString& define, int value) {
    return AddonBuilder(define).variable(define, define, value, -100, 100, 0).userLine(define);
}

QString text(const core::TextBuffer& b) {
    return b.text();
}

} // namespace

TEST(AddonMergeWindow, TickedSlotsMergeInSlotOrder) {
    AddonFixture a;
    // The five folders take slots 0 to 4 in name order, so B is slot 1 and E is slot 4.
    for (const char* tag : {"A", "B", "C", "D", "E"})
        a.add(tag, withDefine(QStringLiteral("DEF_") + tag, 1));
    a.addons.write("F.TXT", "a plain file takes slot 5");
    a.expectSlotFailure();
    a.load();
    auto& buffers = a.program().core().buffers;
    const QString defsBefore = text(buffers.DefsBuffer);
    const QString gameBefore = text(buffers.GameBuffer);

    a.page().AddonEnabled[5]->setChecked(true); // holds no add-on
    ApplyEnabledAddons(a.program());
    EXPECT_EQ(text(buffers.DefsBuffer), defsBefore) << "a failed slot merges nothing";

    // E is ticked before B, yet B must come first in the buffers: the slot number decides, not the
    // order of ticking.
    a.page().AddonEnabled[4]->setChecked(true);
    a.page().AddonEnabled[1]->setChecked(true);
    // Changed in the state alone, while the file still holds 1. The -5 in the define line shows
    // which of the two the merge uses.
    a.state().AddonVariables[4][0].value = -5;
    ApplyEnabledAddons(a.program());

    AddonVariable b = a.state().AddonVariables[1][0];
    AddonVariable e = a.state().AddonVariables[4][0];
    // A merge appends, so the text from before must be the exact start. Slot 5 is still ticked
    // here and again adds nothing.
    EXPECT_EQ(text(buffers.DefsBuffer),
              defsBefore + addonHeading("B") + defineLine(b) + addonHeading("E") + defineLine(e));
    EXPECT_TRUE(defineLine(e).endsWith("  -5\r\n"));
    EXPECT_TRUE(text(buffers.UserBuffer).endsWith(addonHeading("E") + "DEF_E\r\n"));
    EXPECT_EQ(text(buffers.GameBuffer), gameBefore);
    EXPECT_TRUE(a.f.prompts.allAnswered());
}

TEST(AddonMergeWindow, AnAddonGoneOrCutShortIsSkippedWithAMessage) {
    for (const bool vanish : {true, false}) {
        AddonFixture a;
        a.add("BROKEN", withDefine("BROKEN", 1));
        a.add("GOOD", withDefine("GOOD", 2));
        a.load();
        // The damage is done after the load, so the slot itself is good. The cut lies 10 bytes
        // into the user lines, which come after the variables: a merge that wrote while it read
        // would already have added the define. The add-on must be read to its end before a buffer
        // is touched.
        if (vanish)
            QDir(a.addons.file("BROKEN")).removeRecursively();
        else
            withDefine("BROKEN", 1)
                .writeTruncatedTo(a.addons.path(), "BROKEN",
                                  withDefine("BROKEN", 1).offsetOf(AddonBuilder::Part::UserLines) +
                                      10);
        a.page().AddonEnabled[0]->setChecked(true);
        a.page().AddonEnabled[1]->setChecked(true);
        a.f.prompts.expectMessage("Addon");

        ApplyEnabledAddons(a.program());

        ASSERT_EQ(a.f.prompts.shown().size(), 1);
        const QString message = a.f.prompts.shown().at(0).text;
        EXPECT_TRUE(message.contains("\"BROKEN\"")) << message.toStdString();
        EXPECT_TRUE(message.contains("left out")) << message.toStdString();
        const QString defs = text(a.program().core().buffers.DefsBuffer);
        EXPECT_FALSE(defs.contains("BROKEN")) << "nothing of it went in";
        EXPECT_TRUE(defs.contains(addonHeading("GOOD"))) << "the next add-on still merges";
        EXPECT_EQ(a.addons.has("BROKEN/BROKEN.add"), !vanish) << "reading creates nothing";
    }
}

TEST(AddonMergeWindow, AnAddonFileFarTooLargeIsLeftOutUnread) {
    AddonFixture a;
    a.add("HUGE", withDefine("HUGE", 1));
    a.load();
    const QString file = a.addons.file("HUGE/HUGE.add");
    // The file grows after loading, so its size is first met in the merge. 100 << 20 is 104857600
    // bytes; the message has to give that size, the file and the bound kAddonFile.
    ASSERT_TRUE(testsupport::makeHuge(file, 100 << 20));
    a.page().AddonEnabled[0]->setChecked(true);
    a.f.prompts.expectMessage("Addon");
    ApplyEnabledAddons(a.program());
    // Stops the test before at(0), which must not be called on an empty list.
    ASSERT_TRUE(a.f.prompts.allAnswered());
    const QString message = a.f.prompts.shown().at(0).text;
    EXPECT_TRUE(
        testsupport::namesFileSizeAndBound(message, file, 100 << 20, core::limits::kAddonFile))
        << message.toStdString();
    EXPECT_FALSE(text(a.program().core().buffers.DefsBuffer).contains("HUGE"));
}

TEST(AddonMergeWindow, ExtraConFilesAndSoundsReachTheGameFolder) {
    AddonFixture a;
    a.add("SND", AddonBuilder("Sounds")
                     .fileInclude("SNDCODE", "  state snd\r\nends  ")
                     .fileInclude("NOMARKER", "// no marker for me"));
    a.addons.write("SND/BOOM.VOC", "voc");
    a.addons.write("SND/hiss.wav", "wav");
    a.addons.write("SND/README.TXT", "not copied");
    a.load();
    auto& buffers = a.program().core().buffers;
    // Replaces the loaded script and leaves a single marker. "sndcode!!" must match SNDCODE
    // despite its case and the signs behind it. NOMARKER finds no marker, so it is reported and
    // its file is not written.
    buffers.GameBuffer.setText("// game\r\n// FILEINCLUDE: sndcode!!\r\n");
    a.page().AddonEnabled[0]->setChecked(true);
    a.f.prompts.expectMessage("Addon");

    ApplyEnabledAddons(a.program());

    ASSERT_TRUE(a.f.prompts.allAnswered());
    EXPECT_TRUE(a.f.prompts.shown().at(0).text.contains("\"NOMARKER\""));
    // The include brings its own line end and the one behind the marker stays, hence the empty
    // line.
    EXPECT_EQ(text(buffers.GameBuffer), "// game\r\ninclude SNDCODE.CON\r\n\r\n");
    QFile code(a.f.gameFile("SNDCODE.CON"));
    ASSERT_TRUE(code.open(QIODevice::ReadOnly));
    // Blanks at both ends of the script are cut, and the file gets a closing line end that
    // XtraConBuffer does not.
    EXPECT_EQ(code.readAll(), QByteArray("state snd\r\nends\r\n"));
    EXPECT_FALSE(QFile::exists(a.f.gameFile("NOMARKER.CON"))) << "no script includes it";
    EXPECT_EQ(text(buffers.XtraConBuffer), "state snd\r\nends");
    EXPECT_TRUE(QFile::exists(a.f.gameFile("BOOM.VOC")));
    EXPECT_TRUE(QFile::exists(a.f.gameFile("hiss.wav")));
    EXPECT_FALSE(QFile::exists(a.f.gameFile("README.TXT")));
}

// Only files are copied: a sub folder named like a sound is reported missing while the sounds
// go in; without a game folder nothing is copied and nothing is said.
TEST(AddonMergeWindow, SoundsAreCopiedAsFilesOnlyAndOnlyIntoAGameFolder) {
    AddonFixture a;
    a.add("SND", AddonBuilder("Sounds"));
    a.addons.write("SND/BOOM.VOC", "voc");
    a.addons.write("SND/hiss.wav", "wav");
    a.addons.makeFolder("SND/OLD.VOC");
    a.load();
    a.page().AddonEnabled[0]->setChecked(true);
    a.f.prompts.expectMessage(core::messages::kTitleMissingFile);

    ApplyEnabledAddons(a.program());

    EXPECT_TRUE(a.f.prompts.allAnswered());
    EXPECT_EQ(a.f.prompts.shown().size(), 1);
    EXPECT_TRUE(QFileInfo(a.f.gameFile("BOOM.VOC")).isFile());
    EXPECT_TRUE(QFileInfo(a.f.gameFile("hiss.wav")).isFile());
    EXPECT_FALSE(QFileInfo::exists(a.f.gameFile("OLD.VOC")));

    const QString nowhere = a.f.gameFolder() + "/nowhere";
    a.program().core().paths.Duke3DPath = nowhere;
    // No message is announced for this second merge, so the count of 1 left by the first has to
    // stand.
    ApplyEnabledAddons(a.program());
    EXPECT_EQ(a.f.prompts.shown().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(nowhere));
}

// Add-ons using the same block and include names: the first one's go in, one message names
// every add-on that could not be merged whole, and only included files reach the game folder.
TEST(AddonMergeWindow, AddonsWithTheSameNamesAreNamedAndTheirUnusedFilesStayOut) {
    AddonFixture a;
    const QStringList tags = {"A", "B", "C", "D"};
    for (const QString& tag : tags)
        a.add(tag, AddonBuilder(tag)
                       .fileInclude("EXTRA" + tag, "// extra " + tag)
                       .fileInclude("SHARED", "// shared by " + tag)
                       .blockReplace("PISTOL", "// pistol by " + tag));
    a.load();
    auto& buffers = a.program().core().buffers;
    // The script has markers for SHARED, EXTRAA and EXTRAC and one PISTOL block. A comes first and
    // uses SHARED, EXTRAA and the block. B then finds nothing for its names, C gets just EXTRAC,
    // and D gets nothing, so those three are named.
    buffers.GameBuffer.setText(
        "// game\r\n// FILEINCLUDE: SHARED!\r\n// FILEINCLUDE: EXTRAA!\r\n"
        "// FILEINCLUDE: EXTRAC!\r\n// BLOCKREPLACESTART: PISTOL\r\nold\r\n!\r\n");
    for (int i = 0; i < tags.size(); ++i)
        a.page().AddonEnabled[i]->setChecked(true);
    a.f.prompts.expectMessage("Addon");

    ApplyEnabledAddons(a.program());

    ASSERT_TRUE(a.f.prompts.allAnswered());
    const QString said = a.f.prompts.shown().at(0).text;
    for (const char* name : {"\"B\"", "\"C\"", "\"D\""})
        EXPECT_TRUE(said.contains(name)) << name << ": " << said.toStdString();
    // A may be named as the add-on that already used a name, but not as one that was left
    // incomplete, so the two checks look for different wording.
    EXPECT_FALSE(said.contains("\"A\" was")) << said.toStdString();
    EXPECT_TRUE(said.contains("the add-on A")) << said.toStdString();
    const QString game = text(buffers.GameBuffer);
    EXPECT_TRUE(game.contains("// pistol by A"));
    EXPECT_FALSE(game.contains("by B"));
    QStringList extra;
    // The filter keeps other scripts in the game folder out of the comparison.
    for (const QString& name : platform::dosfs::list(a.f.gameFolder(), "*.CON"))
        if (name.startsWith("EXTRA") || name.startsWith("SHARED"))
            extra << name;
    EXPECT_EQ(extra, (QStringList{"EXTRAA.CON", "EXTRAC.CON", "SHARED.CON"}));
    EXPECT_EQ(platform::dosfs::readFile(a.f.gameFile("SHARED.CON")).value_or(""),
              "// shared by A\r\n");
}

TEST(AddonMergeWindow, TheDemoAddonMergesIntoTheWorkingTemplate) {
    testsupport::ProgramFixture f;
    // Unlike AddonFixture, which begins with an empty add-on folder, the full start-up brings in
    // the demo add-ons: Bigger Guns in slot 0 and Quiet Steps in slot 1.
    f.startUp();
    core::Program& p = f.program();
    AddonsPage& page = p.part<addons::AddonsPage>();
    ASSERT_EQ(page.AddonCommand[0]->text(), "Bigger Guns");
    page.AddonEnabled[0]->setChecked(true);
    page.AddonEnabled[1]->setChecked(true);

    page.prepareAddonView(0);
    AddonView& view = p.window<addons::AddonView>();
    view.show();
    view.vartext->setText("120");
    view.Command1_Click();

    ApplyEnabledAddons(p);
    const auto& b = p.core().buffers;
    EXPECT_TRUE(b.DefsBuffer.text().contains(
        defineLine(p.share<addons::AddonsState>().AddonVariables[0][0])));
    EXPECT_TRUE(b.DefsBuffer.text().contains(QRegularExpression("define BGPISTOLPOWER +120\r\n")));
    const QString game = b.GameBuffer.text();
    EXPECT_TRUE(game.contains("include BIGGUNS.CON\r\n"));
    EXPECT_TRUE(game.contains("define BGPISTOLSTRENGTH BGPISTOLPOWER\r\n/*\r\n! */"));
    // The define has to name the variable; a fixed 6 here would ignore the 120 typed above.
    EXPECT_FALSE(game.contains("define BGPISTOLSTRENGTH 6"));
    EXPECT_TRUE(game.contains("state bigguns_kick"));
    EXPECT_TRUE(game.contains("state quietsteps_step"));
    EXPECT_FALSE(game.contains("// BLOCKINSERT:")) << "every insert marker was used";
    EXPECT_TRUE(b.UserBuffer.text().contains("define BGCLIPSHOWN 1\r\n"));
    EXPECT_TRUE(b.UserBuffer.text().contains("definesound QSSTEP QSSTEP.VOC"));
    EXPECT_TRUE(QFile::exists(f.gameFile("BIGGUNS.CON")));
    EXPECT_TRUE(QFile::exists(f.gameFile("QSSTEP.VOC")));
    EXPECT_TRUE(f.prompts.shown().isEmpty());
}
