// First, so GoogleTest prints QStrings as text.
#include "support/qt_printers.h"

#include "addons/addons_state.h"
#include "addons/windows/AddonView.h"
#include "addons/windows/AddonsPage.h"
#include "addons/windows/addon_engine.h"
#include "app/BRENVAMain.h"
#include "congroups/windows/ExportConGrpFrm.h"
#include "congroups/windows/FindDialogFrm.h"
#include "congroups/windows/frmAttachedFiles.h"
#include "core/windows/BrenvaMovefrm.h"
#include "core/windows/Preferform.h"
#include "setupfile/cfg_fixture.h"
#include "setupfile/cfg_text.h"
#include "setupfile/windows/MusicSetup.h"
#include "setupfile/windows/SoundSetup.h"
#include "support/addon_builder.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using testsupport::ProgramFixture;

namespace {

// Looks in the program's text buffer, not in the file on disk, so the sound and music cases see
// what the dialog put into DukeCFGBuffer even if nothing was written out.
QString cfgLine(ProgramFixture& f, const char* key) {
    return testfixture::lineStartingWith(f.program().core().buffers.DukeCFGBuffer.text(), key);
}

// The text read from the game folder is replaced at once by the fixture's text, so both card
// dialogs start from known settings whatever the file held.
void useSetupProgramCfg(ProgramFixture& f) {
    core::TextBuffer& cfg = f.program().core().buffers.DukeCFGBuffer;
    cfg.readFile(f.gameFile("DUKE3D.CFG"));
    cfg.setText(testfixture::setupProgramCfg());
}

// Sorted by name and without subfolders, so a result can be compared directly with a list written
// in the test.
QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

// A dialog as a person meets it: `open` shows it and makes the change a person would make
// (answering with keys and clicks); `taken` says whether that change took effect.
struct DialogCase {
    // Printed as the trace of a failure, and also compared by the Escape test to leave out
    // "attached files"; a renamed case must be renamed there too.
    const char* name;
    // The dialog belongs to the program inside the fixture, so the returned reference is good only
    // while that fixture lives. Checks in here are EXPECT, because GoogleTest's ASSERT cannot be
    // used in a function that returns a value.
    std::function<QWidget&(ProgramFixture&)> open;
    // Should be false until the change is accepted, or the Escape test would fail for a dialog
    // that behaves well. "attached files" is the exception: it is true from the start.
    std::function<bool(ProgramFixture&)> taken;
};

const std::vector<DialogCase>& dialogCases() {
    // Built once and shared by both tests. The functions capture nothing and get their fixture as
    // an argument, so no state passes from one test to the other.
    static const std::vector<DialogCase> cases = {
        {"sound card",
         [](ProgramFixture& f) -> QWidget& {
             useSetupProgramCfg(f);
             setupfile::SoundSetup& d = f.program().window<setupfile::SoundSetup>();
             EXPECT_TRUE(testsupport::showActive(d));
             // Clicks near the left edge, at the round mark. The centre of a wide radio button can
             // lie beyond its text, where Qt does not count the click.
             QTest::mouseClick(d.Option3, Qt::LeftButton, {}, QPoint(8, d.Option3->height() / 2));
             EXPECT_TRUE(d.Option3->isChecked()); // 8 Khz
             return d;
         },
         [](ProgramFixture& f) { return cfgLine(f, "MixRate") == "MixRate = 8000"; }},
        {"music card, whose lists have Default buttons",
         [](ProgramFixture& f) -> QWidget& {
             useSetupProgramCfg(f);
             setupfile::MusicSetup& d = f.program().window<setupfile::MusicSetup>();
             EXPECT_TRUE(testsupport::showActive(d));
             testsupport::chooseEntry(*d.Combo2, "0X660");
             return d;
         },
         [](ProgramFixture& f) { return cfgLine(f, "BlasterEmu") == "BlasterEmu = 0X660"; }},
        {"add-on configuration, with its Default button",
         [](ProgramFixture& f) -> QWidget& {
             const QString folder = f.root.makeFolder("addons");
             // The path is set and the add-on written before LoadAddons runs, and the view is
             // prepared for entry 0, the one add-on in this new folder, before it is shown.
             f.program().core().paths.AddonPath = folder;
             testsupport::AddonBuilder("Tuning")
                 .variable("POWER", "Power of the pistol", 6, 0, 250, 6)
                 .writeTo(folder, "TUNE");
             addons::LoadAddons(f.program());
             f.program().part<addons::AddonsPage>().prepareAddonView(0);
             addons::AddonView& d = f.program().window<addons::AddonView>();
             d.beep = [] {};
             EXPECT_TRUE(testsupport::showActive(d));
             QTest::mouseClick(d.vartext, Qt::LeftButton);
             // Selects the old value so that the typed digits replace it; otherwise 25 would be
             // joined to the digits already in the box.
             testsupport::pressKey(Qt::Key_A, Qt::ControlModifier);
             testsupport::typeKeys("25");
             return d;
         },
         [](ProgramFixture& f) {
             return f.program().share<addons::AddonsState>().AddonVariables[0][0].value == 25;
         }},
        {"preferences",
         [](ProgramFixture& f) -> QWidget& {
             f.startUp();
             core::Preferform& d = f.program().window<core::Preferform>();
             EXPECT_TRUE(testsupport::showActive(d));
             // The tab page is brought to the front first, so that the click on Check6 meets a
             // visible box.
             testsupport::clickTab(*d.SSTab1, d.SSTab1->widget(1));
             QTest::mouseClick(d.Check6, Qt::LeftButton, {}, QPoint(8, d.Check6->height() / 2));
             EXPECT_TRUE(d.Check6->isChecked()); // "Fake Multiplayer"
             return d;
         },
         [](ProgramFixture& f) {
             // Reads the box of the dialog itself, even after it has closed. After Escape it must
             // be unticked again, so hiding the window with the tick left in place would fail.
             return f.program().window<core::Preferform>().Check6->isChecked();
         }},
        {"move",
         [](ProgramFixture& f) -> QWidget& {
             f.root.write("from/E1.MAP", "e");
             f.root.makeFolder("target");
             core::BrenvaMovefrm& d = f.program().window<core::BrenvaMovefrm>();
             d.showFor(f.root.file("from"), f.root.file("target"), "E1.MAP");
             EXPECT_TRUE(testsupport::showActive(d));
             return d;
         },
         [](ProgramFixture& f) { return entries(f.root.file("target")) == QStringList{"E1.MAP"}; }},
        {"export CON group",
         [](ProgramFixture& f) -> QWidget& {
             f.root.write("con/ZAP.CGP", "z");
             for (const char* script : {"GAME", "USER", "DEFS", "XTRA"})
                 f.root.write(QStringLiteral("con/ZAP%1.CON").arg(script), script);
             f.root.makeFolder("target");
             congroups::ShowExportConGroup(f.program(), f.root.file("con"), "ZAP.CGP",
                                           "Export CON Group");
             congroups::ExportConGrpFrm& d = f.program().window<congroups::ExportConGrpFrm>();
             EXPECT_TRUE(testsupport::showActive(d));
             // Set once the dialog is open, so that the folder counts as the person's change and
             // not as a starting value.
             d.Dir1->setPath(f.root.file("target")); // chosen in the folder list
             return d;
         },
         [](ProgramFixture& f) { return entries(f.root.file("target")).contains("ZAP.CGP"); }},
        {"find",
         [](ProgramFixture& f) -> QWidget& {
             congroups::FindDialogFrm& d = f.program().window<congroups::FindDialogFrm>();
             // The search is replaced by writing a file named "searched", whose existence later
             // shows that the callback ran. The text it was given is stored but not compared.
             d.showModal(
                 [&f](const QString& text, bool) { f.root.write("searched", text.toLatin1()); });
             EXPECT_TRUE(testsupport::showActive(d));
             testsupport::typeKeys("actor");
             return d;
         },
         [](ProgramFixture& f) { return QFile::exists(f.root.file("searched")); }},
        {"attached files",
         [](ProgramFixture& f) -> QWidget& {
             f.root.write("con/ZAP/SOUND.VOC", "s");
             congroups::frmAttachedFiles& d = f.program().window<congroups::frmAttachedFiles>();
             d.showFor(f.root.file("con/ZAP"));
             EXPECT_TRUE(testsupport::showActive(d));
             return d;
         },
         // Its Ok only closes it; what it shows stays.
         [](ProgramFixture& f) {
             // The file is there before the key is pressed, so this only proves that Enter did not
             // set off the removal.
             return entries(f.root.file("con/ZAP")) == QStringList{"SOUND.VOC"};
         }},
    };
    return cases;
}

} // namespace

// Enter does what the dialog's Ok or Set does, with the focus where the dialog put it or where
// the person's last click left it; a Default button never takes Enter.
TEST(DialogKeys, EnterDoesWhatOkOrSetDoes) {
    for (const DialogCase& c : dialogCases()) {
        SCOPED_TRACE(c.name);
        // Each case gets its own program and folders, so files and settings of an earlier dialog
        // cannot make a later one pass.
        ProgramFixture f;
        QWidget& dialog = c.open(f);
        // No widget is named: the key goes wherever the focus is, which is the point of the test.
        testsupport::pressKey(Qt::Key_Return);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); })) << "still open";
        EXPECT_TRUE(c.taken(f));
        EXPECT_TRUE(f.prompts.shown().isEmpty())
            << f.prompts.shownTitles().join(", ").toStdString();
        // Also reached when the checks above failed, so a dialog that stayed open does not keep
        // the keys from the next case.
        dialog.hide();
    }
}

// Escape closes the dialog as its Cancel does: what the person changed in it is dropped.
TEST(DialogKeys, EscapeDropsTheChange) {
    for (const DialogCase& c : dialogCases()) {
        // Its `taken` is true without any change, so the EXPECT_FALSE below could not hold for it.
        if (QLatin1String(c.name) == QLatin1String("attached files"))
            continue; // its only buttons are Ok and a removal
        SCOPED_TRACE(c.name);
        ProgramFixture f;
        QWidget& dialog = c.open(f);
        testsupport::pressKey(Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); })) << "still open";
        EXPECT_FALSE(c.taken(f));
        EXPECT_TRUE(f.prompts.shown().isEmpty())
            << f.prompts.shownTitles().join(", ").toStdString();
        dialog.hide();
    }
}
