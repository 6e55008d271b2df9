/*
 * Drives the single player and DukeMatch run windows of a started program to see when a launch is
 * stopped and what it asks of the starter. The fixture's starter passes its check on to the real
 * DOSBox starter, while accepted launches turn up in its requests list. A launch begins by setting
 * a flag in LaunchState and then calling Form_Activate on the run window. Stopped launches must
 * leave the game folder byte for byte unchanged, which is shown by comparing snapshots.
 */
#include "app/BRENVAMain.h"
#include "launch/launch_state.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/Networkfrm.h"
#include "launch/windows/runcommit.h"
#include "launch/windows/runduke.h"
#include "platform/dosbox_starter.h"
#include "setupfile/windows/GameSettingsTab.h"
#include "support/gui/program_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

using namespace launch;
using testsupport::ProgramFixture;

namespace {

// Every file of the folder with its bytes.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    // Hidden files and subfolders are included, so a stray file anywhere below the folder makes
    // two snapshots differ.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // Keys are relative paths. A file that cannot be opened gets a marker, so it is not taken
        // for an empty one.
        files[QDir(folder).relativeFilePath(f.fileName())] =
            f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    }
    return files;
}

// A started program whose launches are checked by the real DOSBox starter, with a user map
// (its music and tiles would be copied) chosen for single player and DukeMatch.
struct Checked {
    explicit Checked(const QString& mapFolder = "maps") {
        f.root.write(mapFolder + "/E1.MAP", "map");
        f.root.write(mapFolder + "/E1.MID", "its music");
        f.root.write(mapFolder + "/E1.00A", "its tiles");
        f.startUp();
        // The lambda holds this and uses real, so a Checked has to stay where it was built.
        f.starter.checker = [this](const platform::LaunchRequest& r, QString* error) {
            return real.check(r, error);
        };
        LaunchPage& lp = f.program().part<launch::LaunchPage>();
        f.program().part<setupfile::GameSettingsTab>().MIDIusermap->setChecked(true);
        lp.DirListMAPsp[0]->setPath(f.root.file(mapFolder));
        lp.DirListMapDM->setPath(f.root.file(mapFolder));
        pick(lp.FileListMAPsp[0]);
        pick(lp.FileListMAPdm);
        lp.Check5->setChecked(true);
        f.program().window<launch::Networkfrm>().NetworkConnect->setChecked(true);
    }
    // Selects the first entry and then sends the mouse signal as well, so that handlers waiting
    // for a click run as they would for a user.
    static void pick(platform::FileListBox* list) {
        list->setListIndex(0);
        emit list->MouseUp(Qt::LeftButton, QPoint());
    }
    // Runs each run window's paths; each must stop with a box saying all of says and leave
    // the game folder as it was.
    void expectEveryLaunchStoppedUntouched(const QStringList& says) {
        const QMap<QString, QByteArray> before = snapshot(f.gameFolder());
        // Makes sure both setup files are there to begin with; without them an unchanged folder
        // would prove little.
        ASSERT_TRUE(before.contains("DUKE3D.CFG") && before.contains("COMMIT.DAT"));
        LaunchState& launch = f.program().share<launch::LaunchState>();
        // Four rounds: both run windows, each with a plain launch and one with settings.
        for (const bool dukeMatch : {false, true}) {
            for (const bool plain : {true, false}) {
                const std::string what = std::string(dukeMatch ? "DukeMatch" : "single player") +
                                         (plain ? ", plain" : ", with settings");
                // Has to be announced first, because the box comes up while Form_Activate is still
                // running.
                f.prompts.expectMessage("Launch stopped");
                if (dukeMatch) {
                    launch.DMPlainLaunch = plain;
                    f.program().window<launch::runcommit>().Form_Activate();
                } else {
                    launch.SPPlainLaunch = plain;
                    f.program().window<launch::runduke>().Form_Activate();
                }
                ASSERT_FALSE(f.prompts.shown().isEmpty()) << what;
                // The last box shown is the one from this round.
                const QString said = f.prompts.shown().last().text;
                for (const QString& s : says)
                    EXPECT_TRUE(said.contains(s)) << what << ": " << said.toStdString();
                EXPECT_EQ(snapshot(f.gameFolder()), before) << what;
                EXPECT_TRUE(f.starter.requests.isEmpty()) << what;
                // The stopped window goes; the next launch makes it afresh.
                QCoreApplication::processEvents();
            }
        }
        // Checks that the boxes announced in the rounds really came up.
        EXPECT_TRUE(f.prompts.allAnswered());
    }

    ProgramFixture f;
    platform::DosBoxStarter real;
};

} // namespace

TEST(LaunchCheck, WithoutDosBoxNoLaunchWritesIntoTheGameFolder) {
    Checked c;
    // Both launcher files are changed, so neither run window can still find a DOSBox that works.
    for (const char* launcher : {"spvdos.PIF", "dmvdos.PIF"}) {
        const QString path = c.f.root.file(QStringLiteral("data/Pifs/") + launcher);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        // If this text were absent, the replacement would do nothing and the launcher would keep
        // its working program name.
        ASSERT_TRUE(text.contains("DOSBox=dosbox"));
        c.f.root.write(QStringLiteral("data/Pifs/") + launcher,
                       text.replace("DOSBox=dosbox", "DOSBox=no-such-dosbox-here"));
    }
    c.expectEveryLaunchStoppedUntouched({"DOSBox", "no-such-dosbox-here"});
}

TEST(LaunchCheck, AMapFolderThatWouldAddDosBoxCommandsStopsTheLaunchFirst) {
    // Written into a launcher unchanged, each line feed would end a command and start another. The
    // closing rem would turn whatever followed the folder name, such as a file name, into a
    // remark. The box must name this folder and speak of a line break.
    const QString evil = "maps\nmount E /tmp/\necho PWNED>E:\\PWNED.TXT\nrem x";
    Checked c(evil);
    c.expectEveryLaunchStoppedUntouched({c.f.root.file(evil), "line break"});
}

// Only a network DukeMatch asks the launcher for DOSBox's IPX.
TEST(LaunchCheck, ANetworkDukeMatchAsksForIpx) {
    Checked c;
    Networkfrm& net = c.f.program().window<launch::Networkfrm>();
    LaunchState& launch = c.f.program().share<launch::LaunchState>();
    // The fixture has already chosen NetworkConnect, so this first DukeMatch runs over the
    // network.
    launch.DMPlainLaunch = true;
    c.f.program().window<launch::runcommit>().Form_Activate();
    c.f.program().window<launch::runcommit>().Command1_Click();
    // Switches the same DukeMatch from network to serial, so the connection is what differs
    // between the first two requests.
    net.SerialConnect->setChecked(true);
    c.f.program().window<launch::runcommit>().Form_Activate();
    launch.SPPlainLaunch = true;
    c.f.program().window<launch::runduke>().Form_Activate();
    // Ends the test on a wrong count before the list is indexed. The requests stand in launch
    // order: network DukeMatch, serial DukeMatch, single player.
    ASSERT_EQ(c.f.starter.requests.size(), 3);
    EXPECT_TRUE(c.f.starter.requests[0].network);
    EXPECT_FALSE(c.f.starter.requests[1].network);
    EXPECT_FALSE(c.f.starter.requests[2].network);
}
