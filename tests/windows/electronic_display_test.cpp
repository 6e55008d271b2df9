/*
 * Checks the caption display's timing, signals, drawing and placement. Most tests set a time
 * scale, play a caption and watch the finished signal with a QSignalSpy while Qt's event loop
 * runs; scale 0 removes the waiting and small scales shorten it. Drawing is tested apart from the
 * clock, by rendering chosen points of an effect into images.
 */
#include "platform/gui/electronic_display.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using platform::ElectronicDisplay;

namespace {

// Plays captions the way the splash window does: prepare, settings, colour, effect, text, start.
void play(ElectronicDisplay& d, const QString& caption, int effect = 23, int speed = 3) {
    d.prepare();
    d.setLetterSpacing(0);
    d.setColorValue(255);
    d.setEffect(effect);
    d.setCaption(caption);
    d.setShadow(true);
    d.setHoldTime(0);
    d.start(speed);
}

// Pixels whose colour is close to `colour`.
int pixelsLike(const QImage& image, QColor colour) {
    // Each channel must be within 39 of the wanted one, so the softened edges of letters count
    // only where they are nearly the full colour.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 40 &&
                std::abs(c.green() - colour.green()) < 40 &&
                std::abs(c.blue() - colour.blue()) < 40)
                ++count;
        }
    return count;
}

} // namespace

TEST(ElectronicDisplay, ZeroLengthCaptionFinishesOnTheNextEventPassExactlyOnce) {
    ElectronicDisplay d;
    d.setTimeScale(0);
    QSignalSpy finished(&d, &ElectronicDisplay::finished);
    play(d, QStringLiteral("Let's Rock..."));
    EXPECT_EQ(finished.count(), 0) << "must not report from inside start()";
    EXPECT_TRUE(d.isPlaying());
    // The signal is queued for the event loop, so one pass is needed to deliver it.
    QCoreApplication::processEvents();
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(d.isPlaying());
    // Waiting for a second signal that must not come: the test passes when this times out.
    EXPECT_FALSE(QTest::qWaitFor([&] { return finished.count() > 1; }, 50));
}

TEST(ElectronicDisplay, ReportsEachCaptionOnceAndInTheOrderPlayed) {
    ElectronicDisplay d;
    d.setTimeScale(0.02);
    QStringList reported;
    // Reads the caption when the signal arrives, so a report made after the next caption was set
    // would show up under the wrong name.
    QObject::connect(&d, &ElectronicDisplay::finished, [&] { reported << d.caption(); });
    const QStringList captions = {
        QStringLiteral("Let's Rock..."), QStringLiteral("Loading...Reading Buffers"),
        QStringLiteral("Loading...Addons"), QStringLiteral("Loading...Finished!")};
    for (const QString& caption : captions) {
        // A new spy for each caption counts from zero, and it has to exist before play() so that
        // no signal is missed.
        QSignalSpy finished(&d, &ElectronicDisplay::finished);
        play(d, caption);
        ASSERT_TRUE(finished.wait(2000)) << qPrintable(caption);
    }
    EXPECT_FALSE(QTest::qWaitFor([&] { return reported.size() > captions.size(); }, 60));
    EXPECT_EQ(reported, captions);
}

TEST(ElectronicDisplay, ReportsOnlyAfterTheAnimationAndTheHoldHavePlayed) {
    ElectronicDisplay d;
    d.setTimeScale(0.1);
    d.setEffect(23);
    // The effect is set before this because the length depends on it. Both parts are scaled and
    // cut to whole milliseconds separately; the hold gives 400 * 0.1 = 40.
    const int expected = int(d.animationLength(3) * 0.1) + int(400 * 0.1);
    QSignalSpy finished(&d, &ElectronicDisplay::finished);
    QElapsedTimer clock;
    d.setCaption(QStringLiteral("Loading...Addons"));
    d.setHoldTime(400);
    clock.start();
    d.start(3);
    ASSERT_TRUE(finished.wait(3000));
    // The 2 ms allow for timers and the clock rounding differently.
    EXPECT_GE(clock.elapsed(), expected - 2);
    EXPECT_EQ(finished.count(), 1);
}

TEST(ElectronicDisplay, ReplacedOrStoppedCaptionsEndQuietly) {
    ElectronicDisplay d;
    QSignalSpy finished(&d, &ElectronicDisplay::finished);

    // A long caption replaced by a new one never reports; the new one does.
    d.setTimeScale(100);
    // At scale 100 this caption is still playing when the second one replaces it.
    play(d, QStringLiteral("first"));
    d.setTimeScale(0);
    play(d, QStringLiteral("second"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished.count() == 1; }, 2000));
    EXPECT_FALSE(QTest::qWaitFor([&] { return finished.count() > 1; }, 30));

    // Stopped while playing: nothing, ever.
    d.setTimeScale(0.01);
    play(d, QStringLiteral("third"));
    d.stop();
    EXPECT_FALSE(d.isPlaying());
    // The count is still 1 from the second caption, so a higher one would mean that the stopped
    // caption reported.
    EXPECT_FALSE(QTest::qWaitFor([&] { return finished.count() > 1; }, 60));
}

TEST(ElectronicDisplay, EveryEffectEndsWithTheWholeCaptionInItsColour) {
    // Effects 21 and 23 end as lit dots; the others as letters. Either way the caption must
    // stand in the chosen colour at the end, and the first frame must differ from it.
    ElectronicDisplay d;
    d.setTimeScale(0);
    d.setCaption(QStringLiteral("Boss 3"));
    // Red is in the low byte: 0x0000ff is red, 0x00ff00 green and 0xffff00 cyan.
    for (quint32 bgr : {0x0000ffu, 0x00ff00u, 0xffff00u}) {
        const QColor colour(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff));
        d.setColorValue(bgr);
        ASSERT_EQ(d.color(), colour);
        for (int effect = 0; effect < ElectronicDisplay::EffectCount; ++effect) {
            d.setEffect(effect);
            d.start(1);
            QImage end(320, 48, QImage::Format_RGB32), begin(320, 48, QImage::Format_RGB32);
            {
                // The inner block ends the painter before the image is read.
                QPainter p(&end);
                // The last argument is the progress, 1.0 for the end and 0.0 for the start, so no
                // frame depends on the time elapsed.
                d.renderFrame(p, QRectF(0, 0, 320, 48), 1.0);
            }
            {
                QPainter p(&begin);
                d.renderFrame(p, QRectF(0, 0, 320, 48), 0.0);
            }
            EXPECT_GT(pixelsLike(end, colour), 150) << "effect " << effect << " colour " << bgr;
            EXPECT_NE(begin, end) << "effect " << effect << " does not animate";
        }
    }
}

TEST(ElectronicDisplay, FillsTheContainerItIsAttachedTo) {
    QWidget box, other;
    box.resize(460, 46);
    other.resize(100, 20);
    box.show();
    other.show();
    auto* d = new ElectronicDisplay; // owned by the container it is attached to
    d->attachTo(&box);
    EXPECT_EQ(d->parentWidget(), &box);
    EXPECT_EQ(d->geometry(), box.rect());
    // The box is visible, so the resize reaches the display at once and no event pass is needed.
    box.resize(300, 60);
    EXPECT_EQ(d->geometry(), QRect(0, 0, 300, 60));
    // Attaching elsewhere lets go of the first container.
    d->attachTo(&other);
    EXPECT_EQ(d->parentWidget(), &other);
    // If the display still followed the first box, it would now be 50 by 50.
    box.resize(50, 50);
    EXPECT_EQ(d->geometry(), QRect(0, 0, 100, 20));
}

TEST(ElectronicDisplay, APlayTimeFitsAnyEffectIntoIt) {
    ElectronicDisplay d, own;
    d.setTimeScale(1);
    d.setPlayTime(90);
    for (int effect : {0, 16, 23, 25}) {
        d.setEffect(effect);
        own.setEffect(effect);
        for (int speed : {1, 3}) {
            EXPECT_EQ(d.animationLength(speed), 90) << "effect " << effect << " speed " << speed;
            // Shows that the fitting has work to do: each effect would run longer than 90 ms by
            // itself.
            ASSERT_GT(own.animationLength(speed), 90) << "effect " << effect;
        }
    }

    // Effect 25 takes 1.5 s of its own at speed 1; fitted, it reports after the play time.
    QSignalSpy finished(&d, &ElectronicDisplay::finished);
    QElapsedTimer clock;
    play(d, QStringLiteral("Loading...Addons"), 25, 1);
    EXPECT_EQ(d.playLength(), 90);
    clock.start();
    // Half the effect's own length, about 750 ms, is too short for an effect that was not fitted.
    ASSERT_TRUE(finished.wait(own.animationLength(1) / 2));
    // The clock starts just after play(), so slightly less than 90 ms may be measured.
    EXPECT_GE(clock.elapsed(), 88);

    // Without a play time the effect has its own length again.
    d.setPlayTime(0);
    EXPECT_EQ(d.animationLength(1), own.animationLength(1));
}
