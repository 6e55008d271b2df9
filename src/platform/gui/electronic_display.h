#pragma once

#include <QColor>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace platform {

// An animated caption on a dark LED panel. The callers drive it with a fixed sequence:
// attach to a container, prepare, settings, colour, effect, caption, then start; the
// caption then plays with the chosen effect and `finished` is emitted once when it has
// played to its end. A caption that is replaced (prepare/start again) or stopped ends
// quietly: it never reports finished.
class ElectronicDisplay : public QWidget {
    Q_OBJECT

  public:
    static constexpr int EffectCount = 26; // effects 0..25

    explicit ElectronicDisplay(QWidget* parent = nullptr);

    // Draws inside `container`, filling it and following its size.
    void attachTo(QWidget* container);
    QWidget* container() const { return m_container; }

    // Clears the area for a new caption; a caption still playing ends without reporting.
    void prepare();
    // Extra pixels between letters.
    void setLetterSpacing(int pixels);
    // Caption colour as a 0x00BBGGRR value (255 is pure red).
    void setColorValue(quint32 bgr);
    void setColor(const QColor& color);
    // 0..25; other numbers fall back to effect 0.
    void setEffect(int effect);
    void setCaption(const QString& text);
    // A soft drop shadow under the letters.
    void setShadow(bool on);
    // How long the completed caption stays before `finished` is emitted, in ms.
    void setHoldTime(int ms);
    // Fits every effect into `ms`, its frames spread over that time, in place of the effect's
    // own length at the chosen speed; 0 gives each effect its own length again.
    void setPlayTime(int ms);
    // Plays the caption. Speed 1 is the slowest; higher numbers play faster.
    void start(int speed = 1);
    // Ends the caption at once, without reporting, and blanks the panel.
    void stop();

    QColor color() const { return m_color; }
    int effect() const { return m_effect; }
    QString caption() const { return m_caption; }
    bool shadow() const { return m_shadow; }
    int holdTime() const { return m_holdMs; }
    bool isPlaying() const { return m_playing; }
    // Length of the animation for the current effect and the given speed (the play time when
    // one is set), before scaling.
    int animationLength(int speed) const;
    // How long the caption last started plays, in ms, after scaling.
    int playLength() const { return m_lengthMs; }

    // Scales every animation: 1 normal, 0 zero-length (the caption completes on the next
    // pass of the event loop).
    void setTimeScale(double scale) { m_timeScale = scale < 0 ? 0 : scale; }
    double timeScale() const { return m_timeScale; }

    // Draws one frame at progress 0..1 of the current caption into `target` (for tests
    // and previews; the widget paints through the same code).
    void renderFrame(QPainter& painter, const QRectF& area, double progress) const;

  signals:
    void finished();

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct Layout {
        QFont font;
        QList<QPointF> origins; // baseline origin of each letter
        QList<qreal> widths;
        QRectF textRect;
        qreal ascent = 0;
    };

    void tick();
    void endCaption();
    Layout layoutFor(const QRectF& area, qreal heightShare, QFont::Weight weight) const;
    QImage dotMask(const Layout& layout, const QRectF& area, qreal cell) const;
    void drawLetters(QPainter& p, const Layout& layout, const QRectF& area, double t) const;
    void drawDots(QPainter& p, const QRectF& area, double t) const;
    void drawPanel(QPainter& p, const QRectF& area) const;

    QPointer<QWidget> m_container;
    QTimer m_timer;
    QElapsedTimer m_clock;
    QColor m_color = QColor(255, 0, 0);
    QString m_caption;
    int m_effect = 0;
    int m_letterSpacing = 0;
    bool m_shadow = false;
    int m_holdMs = 0;
    int m_playMs = 0;
    int m_lengthMs = 0;
    bool m_playing = false;
    bool m_shown = false; // a caption is on the panel (playing or completed)
    double m_progress = 0;
    double m_timeScale = 1;
    quint64 m_serial = 0;
};

} // namespace platform
