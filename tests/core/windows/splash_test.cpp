#include "core/windows/BRENVAMain.h"
#include "core/windows/Preferform.h"
#include "core/windows/loadingfrm.h"
#include "core/windows/startup.h"
#include "platform/gui/electronic_display.h"
#include "support/gui/program_fixture.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <gtest/gtest.h>

using core::loadingfrm;
using testsupport::ProgramFixture;

namespace {

const QStringList kCaptions{"Let's Rock...", "Loading...Reading Buffers", "Loading...Addons",
                            "Loading...Finished!"};
const QStringList kAddonNames{"Bigger Guns", "Quiet Steps"};

} // namespace

TEST(Splash, StartUpCaptionsWithSplashAndAnimationOnOrOff) {
    for (const bool splashOn : {true, false}) {
        for (const bool animated : {true, false}) {
            SCOPED_TRACE(std::string(splashOn ? "splash on" : "splash off") +
                         (animated ? ", animated" : ", plain"));
            ProgramFixture f;
            f.settings.set("Preferences", "ShowSplash", splashOn ? "1" : "0");
            f.settings.set("Preferences", "showEMMess", animated ? "1" : "0");
            loadingfrm& splash = f.program().splash();
            QStringList shown, finished;
            QObject::connect(&splash, &loadingfrm::captionShown,
                             [&](const QString& c) { shown << c; });
            // Each caption's end, with the step start-up had reached when it came.
            QObject::connect(&splash.display(), &platform::ElectronicDisplay::finished, [&] {
                finished << splash.display().caption() + " @ " + f.program().core().ErrorStepCode;
            });
            bool visibleDuringStartUp = false;
            QObject::connect(&splash, &loadingfrm::captionShown,
                             [&] { visibleDuringStartUp |= splash.isVisible(); });

            f.startUp();

            // The demo add-ons announce their names while the messages are animated, also
            // when the splash window stays hidden.
            QStringList expected = splashOn ? kCaptions : QStringList();
            if (animated) {
                if (splashOn)
                    expected = kCaptions.mid(0, 3) + kAddonNames + kCaptions.mid(3);
                else
                    expected = kAddonNames;
            }
            EXPECT_EQ(shown, expected);
            EXPECT_EQ(visibleDuringStartUp, splashOn);
            if (splashOn && animated) {
                ASSERT_EQ(finished.size(), 6) << qPrintable(finished.join(" | "));
                // Start-up waited for each caption; the last ended before the window was arranged.
                EXPECT_EQ(finished[0], "Let's Rock... @ ");
                EXPECT_EQ(finished[1], "Loading...Reading Buffers @ R1");
                EXPECT_EQ(finished[3], "Bigger Guns @ BTS");
                EXPECT_EQ(finished[5], "Loading...Finished! @ BTS");
                EXPECT_FALSE(splash.Label1->isVisibleTo(&splash));
            } else if (animated) {
                EXPECT_EQ(finished, QStringList({"Bigger Guns @ BTS", "Quiet Steps @ BTS"}));
            } else {
                EXPECT_TRUE(finished.isEmpty());
            }
            if (splashOn && !animated) {
                EXPECT_EQ(splash.Label1->text(), "Loading...Finished!");
                EXPECT_TRUE(splash.Label1->isVisibleTo(&splash));
                EXPECT_FALSE(splash.picDisplay->isVisibleTo(&splash));
            }

            // Activating the main window puts the splash away.
            core::MainWindowActivated(f.program());
            EXPECT_FALSE(splash.isVisible());
        }
    }
}

TEST(Splash, WaitsForTheAnimationToFinish) {
    ProgramFixture f;
    f.startUp();
    loadingfrm& splash = f.program().splash();
    f.program().preferform().showEMmess->setChecked(true);
    splash.display().setTimeScale(0.2);
    const qint64 length = qint64(splash.display().animationLength(3) * 0.2);
    QElapsedTimer clock;
    clock.start();
    splash.loadingdisplay("Duke's Add-on", 23);
    EXPECT_TRUE(splash.displayFinished());
    EXPECT_GE(clock.elapsed(), length - 2);
    EXPECT_FALSE(splash.display().isPlaying());
}

TEST(Splash, ACaptionThatNeverFinishesDoesNotHoldStartUp) {
    ProgramFixture f;
    f.startUp();
    loadingfrm& splash = f.program().splash();
    f.program().preferform().showEMmess->setChecked(true);
    splash.setWaitLimit(100);
    splash.display().setTimeScale(1e6); // plays for weeks

    QElapsedTimer clock;
    clock.start();
    splash.loadingdisplay("Stuck", 23);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_FALSE(splash.displayFinished());

    // The next caption is not confused by the abandoned one.
    splash.display().setTimeScale(0);
    int reports = 0;
    QObject::connect(&splash.display(), &platform::ElectronicDisplay::finished, [&] { ++reports; });
    splash.loadingdisplay("Loading...Finished!", 23);
    EXPECT_TRUE(splash.displayFinished());
    EXPECT_EQ(reports, 1);
}
