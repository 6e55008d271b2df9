/*
 * Runs start-up and single captions through the program fixture and checks what the splash window
 * shows, in which order and for how long. The listeners are connected to the splash and its
 * display before start-up is run, because captions pass during that call and can only be recorded
 * as they come. Two preferences steer the outcome: one decides whether the window appears, the
 * other whether captions play on the display or stand in a plain label. Later tests call the
 * caption method directly, with a time scale that shortens, stretches or removes the playing time.
 */
#include "app/BRENVAMain.h"
#include "app/startup.h"
#include "core/windows/Preferform.h"
#include "core/windows/loadingfrm.h"
#include "platform/gui/electronic_display.h"
#include "support/addon_builder.h"
#include "support/gui/program_fixture.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <gtest/gtest.h>

using core::loadingfrm;
using testsupport::ProgramFixture;

namespace {

// The order matters: the first three captions come before the add-on names and the fourth after
// them, and the tests below split or index the list at that point.
const QStringList kCaptions{"Let's Rock...", "Loading...Reading Buffers", "Loading...Addons",
                            "Loading...Finished!"};
const QStringList kAddonNames{"Bigger Guns", "Quiet Steps"};

} // namespace

TEST(Splash, StartUpCaptionsWithSplashAndAnimationOnOrOff) {
    for (const bool splashOn : {true, false}) {
        for (const bool animated : {true, false}) {
            SCOPED_TRACE(std::string(splashOn ? "splash on" : "splash off") +
                         (animated ? ", animated" : ", plain"));
            // A new fixture for each of the four combinations keeps the preferences and window
            // state of one pass out of the next. Both preferences are stored before start-up runs.
            ProgramFixture f;
            f.settings.set("Preferences", "ShowSplash", splashOn ? "1" : "0");
            f.settings.set("Preferences", "showEMMess", animated ? "1" : "0");
            loadingfrm& splash = f.program().window<core::loadingfrm>();
            QStringList shown, finished;
            QObject::connect(&splash, &loadingfrm::captionShown,
                             [&](const QString& c) { shown << c; });
            // Each caption's end, with the step start-up had reached when it came.
            QObject::connect(&splash.display(), &platform::ElectronicDisplay::finished, [&] {
                // Joining caption and step code ties each ending to a point in start-up. The code
                // is still empty when the first caption ends, which gives "Let's Rock... @ " with
                // nothing after the sign.
                finished << splash.display().caption() + " @ " + f.program().core().ErrorStepCode;
            });
            // Visibility has to be sampled while captions arrive. The |= keeps a single true
            // sighting, so one visible caption is enough to set the flag.
            bool visibleDuringStartUp = false;
            QObject::connect(&splash, &loadingfrm::captionShown,
                             [&] { visibleDuringStartUp |= splash.isVisible(); });

            f.startUp();

            // The demo add-ons announce their names while the messages are animated, also
            // when the splash window stays hidden.
            QStringList expected = splashOn ? kCaptions : QStringList();
            if (animated) {
                // With both on, the list is three captions, two add-on names and one last caption,
                // six in all. With the splash off, just the two names remain.
                if (splashOn)
                    expected = kCaptions.mid(0, 3) + kAddonNames + kCaptions.mid(3);
                else
                    expected = kAddonNames;
            }
            EXPECT_EQ(shown, expected);
            EXPECT_EQ(visibleDuringStartUp, splashOn);
            if (splashOn && animated) {
                // An assertion that stops the test is needed here, since the lines below index the
                // list up to 5 and a shorter list would be read past its end.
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
            // Without animation the last caption stays in the label and the display is hidden, the
            // reverse of the animated case. isVisibleTo asks about the widget relative to its
            // window, so the answer does not depend on the window itself being on screen.
            if (splashOn && !animated) {
                EXPECT_EQ(splash.Label1->text(), "Loading...Finished!");
                EXPECT_TRUE(splash.Label1->isVisibleTo(&splash));
                EXPECT_FALSE(splash.picDisplay->isVisibleTo(&splash));
            }

            // Activating the main window puts the splash away.
            app::MainWindowActivated(f.program());
            EXPECT_FALSE(splash.isVisible());
        }
    }
}

TEST(Splash, WaitsForTheAnimationToFinish) {
    ProgramFixture f;
    f.startUp();
    loadingfrm& splash = f.program().window<core::loadingfrm>();
    f.program().window<core::Preferform>().showEMmess->setChecked(true);
    splash.display().setTimeScale(0.2);
    // The expected wait is scaled by the same 0.2 as the display; the cast drops any fraction of a
    // millisecond.
    const qint64 length = qint64(splash.display().animationLength(3) * 0.2);
    QElapsedTimer clock;
    clock.start();
    splash.loadingdisplay("Duke's Add-on", 23);
    EXPECT_TRUE(splash.displayFinished());
    // loadingdisplay must block until the caption has played, so the elapsed time may not fall
    // short of its length by more than two milliseconds, a margin for rounding and timer
    // precision.
    EXPECT_GE(clock.elapsed(), length - 2);
    EXPECT_FALSE(splash.display().isPlaying());
}

TEST(Splash, ACaptionThatNeverFinishesDoesNotHoldStartUp) {
    ProgramFixture f;
    f.startUp();
    loadingfrm& splash = f.program().window<core::loadingfrm>();
    f.program().window<core::Preferform>().showEMmess->setChecked(true);
    // The caption would outlast the limit by far, so it is the 100 millisecond limit that ends the
    // wait. The 2000 allowed below leaves room for a slow machine.
    splash.setWaitLimit(100);
    splash.display().setTimeScale(1e6); // plays for weeks

    QElapsedTimer clock;
    clock.start();
    splash.loadingdisplay("Stuck", 23);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_FALSE(splash.displayFinished());

    // The next caption is not confused by the abandoned one.
    splash.display().setTimeScale(0);
    // Counting begins after the abandoned caption, so exactly one report means the new caption
    // ended once and the old one added no late ending.
    int reports = 0;
    QObject::connect(&splash.display(), &platform::ElectronicDisplay::finished, [&] { ++reports; });
    splash.loadingdisplay("Loading...Finished!", 23);
    EXPECT_TRUE(splash.displayFinished());
    EXPECT_EQ(reports, 1);
}

TEST(Splash, CaptionsArePacedForAQuickStartEvenWithThirtyAddons) {
    ProgramFixture f;
    const QString addons = f.root.makeFolder("many addons");
    // The folder number is padded to two digits with zeros, giving ADD01 to ADD30, so that sorting
    // by name also gives numeric order.
    for (int i = 1; i <= 30; ++i)
        testsupport::AddonBuilder(QStringLiteral("Add-on %1").arg(i))
            .writeTo(addons, QStringLiteral("ADD%1").arg(i, 2, 10, QLatin1Char('0')));
    f.settings.set("Paths", "AddonPath", addons);
    f.settings.set("Preferences", "ShowSplash", "1");
    f.settings.set("Preferences", "showEMMess", "1");
    loadingfrm& splash = f.program().window<core::loadingfrm>();
    platform::ElectronicDisplay& display = splash.display();
    display.setTimeScale(1); // real pacing

    struct Played {
        QString caption;
        int length = 0;
        int framesWhilePlaying = 0;
    };
    QList<Played> played;
    QObject::connect(&splash, &loadingfrm::captionShown, [&](const QString& c) {
        // The length is taken at the moment the caption is shown, as the display goes on to other
        // captions afterwards. The frame count starts at zero and is raised by the event filter.
        played.append({c, display.playLength(), 0});
    });
    // Each caption is drawn while it plays, not only skipped to its end.
    struct FrameCounter : QObject {
        QList<Played>* played;
        platform::ElectronicDisplay* display;
        bool eventFilter(QObject*, QEvent* e) override {
            // A paint can arrive before the first caption, when last() would have no element to
            // refer to, so the empty list is ruled out first.
            if (e->type() == QEvent::Paint && display->isPlaying() && !played->isEmpty())
                ++played->last().framesWhilePlaying;
            // Returning false passes the event on, so the display still paints itself while being
            // counted.
            return false;
        }
    } frames;
    frames.played = &played;
    frames.display = &display;
    display.installEventFilter(&frames);

    f.startUp();

    // Three captions, thirty add-on names and the closing caption make 34; the names take indexes
    // 3 to 32.
    ASSERT_EQ(played.size(), 34);
    int total = 0;
    for (const Played& p : played) {
        total += p.length;
        EXPECT_GT(p.framesWhilePlaying, 0) << qPrintable(p.caption);
    }
    EXPECT_LT(total, 1000) << "the captions alone would hold start-up this long";
    // Index 33 of the played list is the closing caption, which is entry 3 of kCaptions; the other
    // three indexes are the same in both lists.
    for (int i : {0, 1, 2, 33})
        EXPECT_EQ(played[i].caption, kCaptions[i == 33 ? 3 : i]);
    // The add-on names pass faster than the start-up phases, and still play.
    for (int i = 3; i < 33; ++i) {
        EXPECT_GT(played[i].length, 0) << qPrintable(played[i].caption);
        EXPECT_LT(played[i].length, played[0].length) << qPrintable(played[i].caption);
    }
}
