/*
 * Runs the splash window and plays its captions while start-up waits. The free functions find the
 * window through the program and pass the work on to it. A caption is either plain text in Label1
 * or an animation in picDisplay, and for an animation loadingdisplay runs a nested event loop. The
 * display's finished signal ends that loop through m_waiting, and a timer ends it should the
 * signal not come.
 */
#include "core/windows/loadingfrm.h"

#include "core/windows/Preferform.h"
#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/splash.h"
#include "core/windows/ui_helpers.h"
#include "platform/dosfs.h"
#include "platform/gui/electronic_display.h"
#include "platform/gui/event_loop.h"
#include "platform/gui/pictures.h"

#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace core {

namespace {
// The caption band of the splash picture.
const QRect kCaptionBand(20, 146, 460, 46);
// Both start() and animationLength() take this value; with different speeds the wait limit would
// be worked out for another animation than the one playing.
constexpr int kPlaySpeed = 3;
// Every caption holds start-up while it plays, so its effect is fitted into a short time: a
// phase of start-up in a few frames, an add-on's name, one of possibly dozens, in about one.
constexpr int kPhaseCaptionMs = 80;
constexpr int kAddonCaptionMs = 15;
// What a caption may take beyond its own animation before start-up goes on without it.
constexpr int kWaitMargin = 1500;
} // namespace

loadingfrm::loadingfrm(Program& program) : QWidget(nullptr, Qt::SplashScreen), m_program(program) {
    setObjectName(QStringLiteral("loadingfrm"));
    setWindowTitle(QStringLiteral("Loading....."));
    setFixedSize(500, 200);

    Picture1 = named<QWidget>(this, "Picture1");
    Picture1->setGeometry(0, 0, 500, 200);
    Image1 = named<QLabel>(Picture1, "Image1");
    Image1->setGeometry(0, 0, 500, 200);
    const QPixmap picture = platform::loadPicture(
        platform::dosfs::join(program.programFolder(), QStringLiteral("pictures/splash.png")));
    if (picture.isNull()) {
        Image1->setStyleSheet(QStringLiteral(
            "background: #14151b; color: #e0e2e8; font-size: 28px; font-weight: bold;"));
        Image1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Image1->setText(QStringLiteral("\nBrennvale"));
    } else {
        Image1->setPixmap(picture);
    }
    // Made after Image1 under the same parent, so it lies above the picture, which shows through
    // its transparent background.
    Label1 = named<QLabel>(Picture1, "Label1");
    Label1->setGeometry(kCaptionBand);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setStyleSheet(QStringLiteral(
        "color: #ff3b2f; font-weight: bold; font-size: 20px; background: transparent;"));

    picDisplay = named<QWidget>(this, "picDisplay");
    picDisplay->setGeometry(kCaptionBand);

    // Load
    Label1->hide();
    picDisplay->hide();
    CenterForm(*this);
}

loadingfrm::~loadingfrm() {
    // Unload: the display stops without a word.
    if (m_display)
        m_display->stop();
}

// The connection is made once, together with the display, so each caption's end is reported
// through a single call however often the display is reused.
platform::ElectronicDisplay& loadingfrm::display() {
    if (!m_display) {
        m_display = new platform::ElectronicDisplay(picDisplay);
        m_display->setObjectName(QStringLiteral("moEDisp"));
        m_display->setTimeScale(m_program.captionTimeScale());
        connect(m_display, &platform::ElectronicDisplay::finished, this,
                [this] { VBMaxElectronicDisplay_Finished(m_display); });
    }
    return *m_display;
}

void loadingfrm::loadingdisplay(const QString& LDCaption, int LDEffect, CaptionPace pace) {
    if (!ticked(m_program.window<core::Preferform>().showEMmess)) {
        Label1->show();
        picDisplay->hide();
        Label1->setText(LDCaption);
        emit captionShown(LDCaption);
        platform::yieldToEventLoop();
        return;
    }
    Label1->hide();
    // Cleared before the display starts, so that a report arriving before the wait begins is kept
    // and seen by the check further down.
    m_displayFinished = false;
    platform::ElectronicDisplay& d = display();
    d.attachTo(picDisplay);
    d.prepare();
    d.setLetterSpacing(0);
    d.setColorValue(255);
    d.setEffect(LDEffect);
    d.setCaption(LDCaption);
    d.setShadow(true);
    d.setHoldTime(0);
    d.setPlayTime(pace == CaptionPace::Addon ? kAddonCaptionMs : kPhaseCaptionMs);
    d.start(kPlaySpeed);
    picDisplay->show();
    emit captionShown(LDCaption);

    // Wait in the event loop for the report, but never longer than the caption should take.
    const double expected =
        d.animationLength(kPlaySpeed) * d.timeScale() + d.holdTime() * d.timeScale();
    // With an expected time of 80 ms and the default limit of 8000, the wait is at most 80 + 1500
    // = 1580 ms. m_waitLimit caps it for long animations.
    const int limit = int(std::min<double>(m_waitLimit, expected + kWaitMargin));
    // The report has already come, so nothing would quit the loop but the timer, and start-up
    // would stand still for the full limit.
    if (m_displayFinished)
        return;
    QEventLoop wait;
    m_waiting = &wait;
    // The loop is the timer's context object: when the caption finishes first, the pending quit
    // goes away with the loop.
    QTimer::singleShot(limit, &wait, &QEventLoop::quit);
    wait.exec();
    // The loop lives on this stack frame, so the pointer must not outlast it; a report after the
    // time limit then only sets the flag.
    m_waiting = nullptr;
}

void loadingfrm::VBMaxElectronicDisplay_Finished(platform::ElectronicDisplay*) {
    m_displayFinished = true;
    if (m_waiting)
        m_waiting->quit();
}

void loadingfrm::Form_Activate() {
    platform::yieldToEventLoop();
}

void loadingfrm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The event comes both when the window gains and when it loses activation; only the gain
    // counts here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void showSplash(Program& program) {
    loadingfrm& splash = program.window<core::loadingfrm>();
    splash.show();
    splash.raise();
}

void hideSplash(Program& program) {
    // No window is made just to be hidden: a null result means there is nothing to do.
    if (loadingfrm* splash = program.existing<loadingfrm>())
        splash->hide();
}

void loadingdisplay(Program& program, const QString& caption, int effect, CaptionPace pace) {
    program.window<core::loadingfrm>().loadingdisplay(caption, effect, pace);
}

} // namespace core
