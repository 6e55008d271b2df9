#pragma once

#include "core/windows/splash.h"

#include <QWidget>

class QEventLoop;
class QLabel;

namespace platform {
class ElectronicDisplay;
}

namespace core {

class Program;

// The splash window: the splash picture with a caption for each phase of start-up, played
// as an animation when "Show Animated Messages" is ticked.
class loadingfrm : public QWidget {
    Q_OBJECT
  public:
    explicit loadingfrm(Program& program);
    ~loadingfrm() override;

    QWidget* picDisplay; // where the animated caption plays
    QWidget* Picture1;   // holds Image1 and Label1
    QLabel* Image1;      // the splash picture
    QLabel* Label1;      // the caption as plain text

    // The display, created on first use and kept for the life of the window.
    platform::ElectronicDisplay& display();
    platform::ElectronicDisplay* moEDisp() const { return m_display; }

    // Shows the caption; an animated caption is waited for until it has played, or until the
    // wait limit has passed (a display that never reports must not hold start-up).
    void loadingdisplay(const QString& LDCaption, int LDEffect,
                        CaptionPace pace = CaptionPace::Phase);
    // The display's report that the caption has finished playing.
    void VBMaxElectronicDisplay_Finished(platform::ElectronicDisplay* roEDisp);
    bool displayFinished() const { return m_displayFinished; }

    // Longest wait for one caption, in ms.
    void setWaitLimit(int ms) { m_waitLimit = ms; }

    void Form_Activate();

  signals:
    // Each caption as it is put up, animated or plain.
    void captionShown(const QString& caption);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    Program& m_program;
    platform::ElectronicDisplay* m_display = nullptr;
    bool m_displayFinished = false;
    QEventLoop* m_waiting = nullptr;
    int m_waitLimit = 8000;
};

} // namespace core
