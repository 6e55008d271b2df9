/*
 * Drives the MIDI player window through its three ways in, the maps menu, the launch page and its
 * own Open entry, and compares the window with what the fixture's sequencer recorded. Each test
 * builds its own Player, which holds a program over a temporary folder with two music files. The
 * tests set the sequencer's clock and refusal by hand, so playing time and device trouble need
 * neither real sound nor waiting. Prompts are announced before the action that raises them.
 */
#include "app/BRENVAMain.h"
#include "launch/windows/LaunchPage.h"
#include "maps/windows/MIDI.h"
#include "maps/windows/MapsPage.h"
#include "support/gui/program_fixture.h"
#include "support/qt_printers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using maps::MIDI;
using testsupport::ProgramFixture;

namespace {

struct Player {
    Player() {
        one = f.root.write("maps/ONE.MID", "music");
        two = f.root.write("maps/TWO.MID", "music");
    }
    // Gives null while the program has no player window, which the tests use to show that nothing
    // was opened or that the window is gone.
    MIDI* loaded() { return f.program().existing<MIDI>(); }

    ProgramFixture f;
    QString one;
    QString two;
};

} // namespace

TEST(MIDI, EachMapMenuPlayReplacesThePlayerWithOneOnTheNewFile) {
    Player p;
    // The fixture wrote ONE.MID, but the call asks for ONE.mid. The title and the opened path are
    // expected in the caller's spelling, not the disk's.
    maps::PlayMidiFile(p.f.program(), p.f.mapFolder() + "/ONE.mid");
    // A QPointer turns null when its window is destroyed, so the old player can still be tested
    // after the second call, where a raw pointer would dangle.
    QPointer<MIDI> first = p.loaded();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->windowTitle(), "Playing...ONE.mid");
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(p.f.sequencer.openFile, p.f.mapFolder() + "/ONE.mid");
    EXPECT_EQ(first->MMControl1->DeviceType, "Sequencer");
    EXPECT_EQ(first->HScroll1->value(), 0);
    first->MMControl1->Play();

    maps::PlayMidiFile(p.f.program(), p.two);
    // The test runs no event loop between the call and this check, so the old window must be gone
    // by the time PlayMidiFile returns.
    EXPECT_TRUE(first.isNull()) << "the first player is gone";
    ASSERT_TRUE(p.loaded());
    EXPECT_EQ(p.loaded()->windowTitle(), "Playing...TWO.MID");
    // The close has to come before the second open. The single play is the test's own call above:
    // opening a file does not start it.
    EXPECT_EQ(p.f.sequencer.commands,
              QStringList({"open ONE.mid", "play", "close", "open TWO.MID"}));
    EXPECT_TRUE(p.f.prompts.shown().isEmpty());
}

TEST(MIDI, TheMapsPageMenuPlaysTheSelectedMapsMusic) {
    Player p;
    p.f.root.write("maps/NAME.MAP", "map");
    p.f.root.write("maps/NAME.MID", "music");
    p.f.startUp();
    maps::MapsPage& page = p.f.program().part<maps::MapsPage>();
    // Picks the last entry of the list; the assertion below makes sure that it is the map written
    // here.
    page.FileListMap->setListIndex(page.FileListMap->ListCount() - 1);
    ASSERT_EQ(page.FileListMap->FileName(), "NAME.MAP");
    page.popupPlaymidi->trigger();
    ASSERT_NE(p.loaded(), nullptr);
    // The music name comes from the map name with .mid in lower case, although the file was
    // written as NAME.MID.
    EXPECT_EQ(p.loaded()->windowTitle(), "Playing...NAME.mid");
    EXPECT_EQ(QFileInfo(p.f.sequencer.openFile).fileName(), "NAME.mid");
    EXPECT_TRUE(p.f.prompts.shown().isEmpty());
}

TEST(MIDI, ADoubleClickOnTheChosenUserMapPlaysItsMusic) {
    Player p;
    p.f.root.write("maps/QUIET.MAP", "map");
    p.f.root.write("maps/NAME.MAP", "map");
    p.f.root.write("maps/name.mid", "music");
    p.f.startUp();
    launch::LaunchPage& lp = p.f.program().part<launch::LaunchPage>();
    auto chooseAndDoubleClick = [&](const QString& map) {
        lp.TextUserMap->setText(map);
        QTest::mouseDClick(lp.TextUserMap, Qt::LeftButton);
    };

    chooseAndDoubleClick("QUIET.MAP");
    EXPECT_EQ(p.loaded(), nullptr) << "a map without music";
    chooseAndDoubleClick("NAME.MAP");
    ASSERT_NE(p.loaded(), nullptr);
    EXPECT_TRUE(p.loaded()->isVisible());
    // This way in yields an upper-case .MID for a file stored as name.mid, unlike the maps page,
    // so the lookup must not depend on letter case.
    EXPECT_EQ(QFileInfo(p.f.sequencer.openFile).fileName(), "NAME.MID");

    // A player already there keeps its own file.
    maps::PlayMidiFile(p.f.program(), p.one);
    chooseAndDoubleClick("NAME.MAP");
    EXPECT_EQ(p.f.sequencer.openFile, p.one);
}

TEST(MIDI, TheBarShowsHowFarPlayingHasGot) {
    Player p;
    maps::PlayMidiFile(p.f.program(), p.one);
    MIDI& w = *p.loaded();
    platform::MciControl& control = *w.MMControl1;
    EXPECT_GT(control.UpdateInterval(), 0);

    control.PlayButton->click();
    EXPECT_EQ(control.UpdateInterval(), 500);
    EXPECT_FALSE(control.PlayButton->isEnabled());
    struct Step {
        qint64 clock;
        int bar;
    };
    // The bar is a rounded percentage that stops at 100. The numbers fit a length of 60000: 45300
    // / 600 = 75.5 gives 76, and 61000 would give 101.7 but is held at 100.
    for (const Step s : {Step{30000, 50}, Step{45300, 76}, Step{61000, 100}}) {
        p.f.sequencer.clock = s.clock;
        // Sent by hand in place of the timer, so that each clock value is read exactly once.
        emit control.StatusUpdate();
        EXPECT_EQ(w.HScroll1->value(), s.bar) << s.clock;
    }

    control.PauseButton->click();
    EXPECT_EQ(control.UpdateInterval(), 0);
    p.f.sequencer.clock = 15000;
    control.StopButton->click();
    // Stopping must read the position before it rewinds: 15000 / 600 = 25. Read after the rewind,
    // the bar would fall to 0.
    EXPECT_EQ(w.HScroll1->value(), 25) << "the place where it stopped";
    EXPECT_EQ(p.f.sequencer.clock, 0) << "and back to the start";
    EXPECT_EQ(p.f.sequencer.commands.mid(1), QStringList({"play", "pause", "stop", "rewind"}));
}

TEST(MIDI, AFileThatCannotBePlayedIsReportedAndShowsNothing) {
    Player p;
    p.f.sequencer.refuse = "no sound device could be opened for playing music.";
    p.f.prompts.expectMessage("Music Player");
    maps::PlayMidiFile(p.f.program(), p.one);
    ASSERT_TRUE(p.f.prompts.allAnswered());
    EXPECT_TRUE(p.f.prompts.shown()[0].text.contains(p.one));
    EXPECT_TRUE(p.f.prompts.shown()[0].text.contains("no sound device"));

    // The player window exists even after a refusal, which is why it can be dereferenced here.
    MIDI& w = *p.loaded();
    EXPECT_FALSE(w.MMControl1->PlayButton->isEnabled());
    p.f.sequencer.clock = 5000; // a stray notification with nothing open
    emit w.MMControl1->StatusUpdate();
    EXPECT_EQ(w.HScroll1->value(), 0);
}

// A player that could not open its file says that nothing plays, whichever way it was opened;
// it never claims to be playing the file.
TEST(MIDI, APlayerWithoutADeviceSaysNothingPlays) {
    enum class Way { MapMenu, LaunchPanel, OpenMenu };
    for (const Way way : {Way::MapMenu, Way::LaunchPanel, Way::OpenMenu}) {
        SCOPED_TRACE(int(way));
        Player p;
        p.f.startUp();
        // The Open entry belongs to a loaded player, so this way first opens a file while the
        // sequencer still accepts it. The refusal is set only afterwards and hits the second file.
        if (way == Way::OpenMenu) {
            maps::PlayMidiFile(p.f.program(), p.one);
            p.f.prompts.expectOpenFile(p.two);
        }
        p.f.sequencer.refuse = "no sound device could be opened for playing music.";
        p.f.prompts.expectMessage("Music Player");
        if (way == Way::MapMenu)
            maps::PlayMidiFile(p.f.program(), p.two);
        else if (way == Way::LaunchPanel)
            maps::ShowMidiPlayer(p.f.program(), p.two);
        else
            p.loaded()->AI_OPEN->trigger();
        ASSERT_TRUE(p.f.prompts.allAnswered());
        MIDI& w = *p.loaded();
        EXPECT_TRUE(w.isVisible() || way == Way::OpenMenu);
        EXPECT_FALSE(w.windowTitle().contains("Playing")) << w.windowTitle().toStdString();
        EXPECT_TRUE(w.windowTitle().contains("nothing plays", Qt::CaseInsensitive))
            << w.windowTitle().toStdString();
        EXPECT_TRUE(w.windowTitle().contains("TWO.MID")) << "names the file it could not open";
    }
}

TEST(MIDI, OpenPlaysAnotherFileAndExitUnloadsThePlayer) {
    Player p;
    p.f.startUp();
    maps::PlayMidiFile(p.f.program(), p.one);
    QPointer<MIDI> w = p.loaded();

    // An empty optional stands for a cancelled file dialog.
    p.f.prompts.expectOpenFile(std::nullopt);
    w->AI_OPEN->trigger();
    EXPECT_EQ(p.f.sequencer.openFile, p.one) << "cancel keeps the file";

    p.f.prompts.expectOpenFile(p.two);
    w->AI_OPEN->trigger();
    ASSERT_TRUE(p.f.prompts.allAnswered());
    EXPECT_EQ(p.f.sequencer.openFile, p.two);
    // A file chosen through Open is titled with its full path and no "Playing..." prefix, and the
    // update interval of 0 shows that its status is not being polled yet.
    EXPECT_EQ(w->windowTitle(), p.two);
    EXPECT_EQ(w->MMControl1->UpdateInterval(), 0);

    w->AI_EXIT->trigger();
    // The device is closed as soon as Exit returns, whereas the window is only required to be gone
    // after pending events have run.
    EXPECT_FALSE(p.f.sequencer.isOpen());
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(p.loaded(), nullptr);
}
