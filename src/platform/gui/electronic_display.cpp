/*
 * Draws a caption on a dark panel and plays a numbered entrance effect on it. start() fixes the
 * play length and runs a timer; each tick turns the elapsed time into a progress from 0 to 1 and
 * asks for a repaint, which hands that progress to renderFrame(). A frame depends only on the
 * progress and the stored settings, not on the frames before it. Effects 21 and 23 are drawn as a
 * grid of dots, the others letter by letter. Once play and hold time are over, finished() is
 * emitted and the caption stays on show.
 */
#include "platform/gui/electronic_display.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform {

namespace {

double clamp01(double v) {
    return std::clamp(v, 0.0, 1.0);
}
double easeOut(double t) {
    return 1 - std::pow(1 - clamp01(t), 3);
}
// Runs past 1 and comes back: 0 at t = 0, about 1.09 at t = 0.5, 1 at the end. Captions moved by
// it overshoot their place a little before settling.
double easeOutBack(double t) {
    const double c1 = 1.70158, c3 = c1 + 1, u = clamp01(t) - 1;
    return 1 + c3 * u * u * u + c1 * u * u;
}
double smooth(double t) {
    t = clamp01(t);
    return t * t * (3 - 2 * t);
}

// Deterministic noise, so a caption plays the same way every time.
quint32 mixBits(quint32 x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
// At least 0 and below 1, so a product with a list's size is a valid index. Different values of b
// give one letter several unrelated numbers.
double noise(quint32 seed, int a, int b = 0) {
    return mixBits(seed ^ mixBits(quint32(a) * 0x9e3779b9U + quint32(b) * 0x85ebca6bU)) /
           4294967296.0;
}

// Letter i of n starts later the further right it stands; returns its own 0..1 progress.
double stagger(double t, int i, int n, double spread = 0.6) {
    // With n = 5 and spread 0.6, letter 0 runs from t = 0 to 0.4 and letter 4 from 0.6 to 1. A
    // single letter starts at once, which also avoids a division by zero.
    const double start = n > 1 ? spread * i / (n - 1) : 0;
    return clamp01((t - start) / (1 - spread));
}

QColor withAlpha(QColor c, double opacity) {
    c.setAlphaF(float(clamp01(opacity) * c.alphaF()));
    return c;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    t = clamp01(t);
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

constexpr int TickMs = 16;

} // namespace

ElectronicDisplay::ElectronicDisplay(QWidget* parent) : QWidget(parent) {
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ElectronicDisplay::tick);
    // drawPanel() fills the whole widget in every frame, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ElectronicDisplay::attachTo(QWidget* container) {
    if (container == m_container)
        return;
    if (m_container)
        m_container->removeEventFilter(this);
    m_container = container;
    // setParent() hides the widget and makes the container its owner, hence the show() below. With
    // null the display is left hidden and without a parent.
    setParent(container);
    if (!container)
        return;
    container->installEventFilter(this);
    setGeometry(container->rect());
    show();
    raise();
}

bool ElectronicDisplay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_container && event->type() == QEvent::Resize)
        setGeometry(m_container->rect());
    return QWidget::eventFilter(watched, event);
}

void ElectronicDisplay::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    update();
}

void ElectronicDisplay::prepare() {
    stop();
    m_caption.clear();
}

void ElectronicDisplay::setLetterSpacing(int pixels) {
    m_letterSpacing = std::max(0, pixels);
    update();
}

// Red sits in the lowest byte: 0x0000ff is pure red, 0xff0000 pure blue.
void ElectronicDisplay::setColorValue(quint32 bgr) {
    setColor(QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff)));
}

void ElectronicDisplay::setColor(const QColor& color) {
    m_color = color;
    update();
}

// m_effect indexes the table in animationLength(), so a number out of range becomes effect 0.
void ElectronicDisplay::setEffect(int effect) {
    m_effect = (effect >= 0 && effect < EffectCount) ? effect : 0;
}

void ElectronicDisplay::setCaption(const QString& text) {
    m_caption = text;
    update();
}

void ElectronicDisplay::setShadow(bool on) {
    m_shadow = on;
    update();
}

void ElectronicDisplay::setHoldTime(int ms) {
    m_holdMs = std::max(0, ms);
}

void ElectronicDisplay::setPlayTime(int ms) {
    m_playMs = std::max(0, ms);
}

// A play time above 0 overrides both table and speed. Otherwise speed 1 gives the table's time and
// higher speeds shorten it: effect 0 at speed 3 takes 1300 * 2 / 4 = 650 ms.
int ElectronicDisplay::animationLength(int speed) const {
    if (m_playMs > 0)
        return m_playMs;
    // Milliseconds by effect number. An effect without an entry would get 0 and appear complete at
    // once.
    static const int base[EffectCount] = {1300, 1200, 1100, 1100, 1500, 1000, 1000, 1000, 1400,
                                          1400, 1100, 1100, 1100, 1100, 1100, 1300, 1500, 1500,
                                          1300, 1300, 1200, 1400, 1400, 1200, 1200, 1500};
    speed = std::max(1, speed);
    return base[m_effect] * 2 / (speed + 1);
}

void ElectronicDisplay::start(int speed) {
    ++m_serial;
    // The play length is fixed here until the next start, while the hold time is read again at
    // each tick. The time scale stretches both.
    m_lengthMs = int(std::lround(animationLength(speed) * m_timeScale));
    m_playing = true;
    m_shown = true;
    m_progress = m_lengthMs > 0 ? 0 : 1;
    m_clock.start();
    // A zero-length caption completes on the next pass of the event loop, never inside start().
    const qint64 end = m_lengthMs + std::lround(m_holdMs * m_timeScale);
    m_timer.start(int(std::clamp<qint64>(end, 0, TickMs)));
    update();
}

// Takes the caption off the panel without emitting finished(), unlike endCaption().
void ElectronicDisplay::stop() {
    m_timer.stop();
    m_playing = false;
    m_shown = false;
    m_progress = 0;
    ++m_serial;
    update();
}

void ElectronicDisplay::tick() {
    if (!m_playing) {
        m_timer.stop();
        return;
    }
    // Progress follows the clock, not a count of ticks, so a busy event loop drops frames instead
    // of slowing the effect down.
    const qint64 elapsed = m_clock.elapsed();
    m_progress = m_lengthMs > 0 ? clamp01(double(elapsed) / m_lengthMs) : 1;
    update();
    // With a length of 1000 and a hold of 500, progress reaches 1 at 1000 ms and the caption ends
    // at 1500.
    const qint64 end = m_lengthMs + std::lround(m_holdMs * m_timeScale);
    if (elapsed >= end) {
        endCaption();
        // A slot on finished() may already have started the next caption; going on would overwrite
        // its timer interval.
        return;
    }
    // The last frame comes when the caption is due, not at the next whole frame: a short
    // caption must not last a frame longer than asked.
    m_timer.setInterval(int(std::clamp<qint64>(end - elapsed, 1, TickMs)));
}

// m_shown stays set, so the completed caption remains visible. The signal comes last, when the
// state is settled and a slot may call start() again.
void ElectronicDisplay::endCaption() {
    m_timer.stop();
    m_playing = false;
    m_progress = 1;
    emit finished();
}

void ElectronicDisplay::paintEvent(QPaintEvent*) {
    QPainter p(this);
    renderFrame(p, QRectF(rect()), m_progress);
}

void ElectronicDisplay::drawPanel(QPainter& p, const QRectF& area) const {
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    g.setColorAt(0, QColor(0x0b, 0x0c, 0x11));
    g.setColorAt(1, QColor(0x18, 0x19, 0x21));
    p.fillRect(area, g);
    p.setPen(QColor(0x2c, 0x2e, 0x3a));
    p.setBrush(Qt::NoBrush);
    // The half pixel inset puts the one pixel outline on pixel centres, which keeps it sharp under
    // antialiasing and inside the area.
    p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}

void ElectronicDisplay::renderFrame(QPainter& p, const QRectF& area, double progress) const {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawPanel(p, area);
    if (m_shown && !m_caption.isEmpty()) {
        p.setClipRect(area.adjusted(1, 1, -1, -1));
        if (m_effect == 21 || m_effect == 23)
            drawDots(p, area, clamp01(progress));
        else
            drawLetters(p, layoutFor(area, 0.56, QFont::Bold), area, clamp01(progress));
    }
    p.restore();
}

// Gives each letter its own origin so that effects can move letters singly. The font size starts
// as a share of the height and is reduced once if the caption exceeds 92% of the width: in an area
// 400 wide, a 50 pixel font whose text takes 460 comes down to 40. Six pixels is the floor, even
// if the text then overruns.
ElectronicDisplay::Layout ElectronicDisplay::layoutFor(const QRectF& area, qreal heightShare,
                                                       QFont::Weight weight) const {
    Layout l;
    l.font = font();
    l.font.setWeight(weight);
    int px = std::max(6, int(area.height() * heightShare));
    const qreal room = area.width() * 0.92;
    // Each call refills the widths and leaves the font at the size tried, so the last call decides
    // the layout. Spacing counts between letters only: 5 letters at 2 pixels add 8.
    auto measure = [&](int size) {
        l.font.setPixelSize(size);
        QFontMetricsF fm(l.font);
        l.widths.clear();
        qreal total = 0;
        for (QChar c : m_caption) {
            const qreal w = fm.horizontalAdvance(c);
            l.widths.append(w);
            total += w;
        }
        return total + m_letterSpacing * std::max<qsizetype>(0, m_caption.size() - 1);
    };
    qreal total = measure(px);
    if (total > room && total > 0) {
        px = std::max(6, int(px * room / total));
        total = measure(px);
    }
    QFontMetricsF fm(l.font);
    l.ascent = fm.ascent();
    // Centres the box of ascent and descent: with 30 and 10 the baseline lies 10 below the middle,
    // and the box reaches 20 either way.
    const qreal baseline = area.center().y() + (fm.ascent() - fm.descent()) / 2;
    qreal x = area.center().x() - total / 2;
    for (qreal w : std::as_const(l.widths)) {
        l.origins.append(QPointF(x, baseline));
        x += w + m_letterSpacing;
    }
    l.textRect = QRectF(area.center().x() - total / 2, baseline - fm.ascent(), total,
                        fm.ascent() + fm.descent());
    return l;
}

// Works in stages: a transform and opacity for the whole caption, a clip, offsets for single
// letters, then extras on top. An effect number appears in just the stages it needs. At t = 1
// every effect must leave the letters at rest and fully opaque, since that frame stays on show.
void ElectronicDisplay::drawLetters(QPainter& p, const Layout& l, const QRectF& area,
                                    double t) const {
    const int n = int(m_caption.size());
    const quint32 seed = quint32(qHash(m_caption));
    const double e = easeOut(t);
    const QRectF tr = l.textRect;
    const QPointF centre = tr.center();
    QColor colour = m_color;
    double globalOpacity = 1;

    // Effects that move or clip the whole caption.
    QTransform whole;
    auto aroundCentre = [&](qreal sx, qreal sy) {
        whole.translate(centre.x(), centre.y());
        whole.scale(sx, sy);
        whole.translate(-centre.x(), -centre.y());
    };
    // Half the area plus half the text plus 8 puts a centred caption 8 pixels beyond the edge at t
    // = 0.
    const qreal travel = area.width() / 2 + tr.width() / 2 + 8;
    switch (m_effect) {
    case 0:
        whole.translate((1 - e) * travel, 0);
        break;
    case 1:
        whole.translate(-(1 - e) * travel, 0);
        break;
    case 2:
        whole.translate(0, -(1 - easeOutBack(t)) * area.height());
        break;
    case 3:
        whole.translate(0, (1 - easeOutBack(t)) * area.height());
        break;
    case 5:
        globalOpacity = smooth(t);
        break;
    case 6:
        // The lower bound keeps the scale from being exactly 0, which would leave a transform
        // without an inverse.
        aroundCentre(std::max(0.001, e), std::max(0.001, e));
        break;
    case 7:
        aroundCentre(1 + 2 * (1 - e), 1 + 2 * (1 - e));
        globalOpacity = e;
        break;
    case 18:
        // Starts edge-on, as cos(2.5 pi) is 0, and makes one and a quarter turns to face the
        // viewer. Negative values show the caption mirrored, as from behind.
        aroundCentre(std::cos((1 - e) * 2.5 * M_PI), 1);
        break;
    case 19:
        aroundCentre(1, std::cos((1 - e) * 2.5 * M_PI));
        break;
    case 22:
        // Until t = 0.75 the caption is hidden while the count of twelfths is even and shown while
        // it is odd; after that it stays.
        if (t < 0.75 && int(t * 12) % 2 == 0)
            return;
        break;
    case 24:
        colour = mix(Qt::white, m_color, e);
        globalOpacity = clamp01(t * 3);
        break;
    default:
        break;
    }

    // Clipping reveals.
    QRegion clip;
    bool clipped = true;
    const QRectF band = tr.adjusted(-4, -4, 4, 4);
    // Stays negative except in effects 10 and 11, which tells the end of the method that there is
    // no bright edge to draw.
    qreal edge = -1;
    switch (m_effect) {
    case 10:
        edge = band.left() + band.width() * e;
        clip = QRegion(
            QRectF(band.left(), area.top(), band.width() * e, area.height()).toAlignedRect());
        break;
    case 11:
        edge = band.right() - band.width() * e;
        clip = QRegion(QRectF(edge, area.top(), band.width() * e, area.height()).toAlignedRect());
        break;
    case 12: {
        const qreal half = band.width() / 2 * e;
        clip =
            QRegion(QRectF(centre.x() - half, area.top(), 2 * half, area.height()).toAlignedRect());
        break;
    }
    case 13: {
        const int strips = 8;
        const qreal h = area.height() / strips;
        // All strips open at once, each from its own top. Rounding up uncovers whole pixel rows: a
        // strip 10 high at e = 0.25 shows 3.
        for (int s = 0; s < strips; ++s)
            clip += QRectF(area.left(), area.top() + s * h, area.width(), std::ceil(h * e))
                        .toAlignedRect();
        break;
    }
    case 14: {
        const int strips = 14;
        const qreal w = band.width() / strips;
        for (int s = 0; s < strips; ++s)
            clip += QRectF(band.left() + s * w, area.top(), std::ceil(w * e), area.height())
                        .toAlignedRect();
        break;
    }
    default:
        clipped = false;
        break;
    }
    // The finished caption is drawn unclipped, so nothing reaching beyond the band stays cut off.
    if (clipped && t < 1)
        p.setClipRegion(clip, Qt::IntersectClip);

    // The shuffled order of the random reveal.
    QList<int> rank(n);
    if (m_effect == 15) {
        // order[k] is the letter that appears as number k; rank turns this round and gives each
        // letter its turn.
        QList<int> order(n);
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return noise(seed, a) < noise(seed, b); });
        for (int k = 0; k < n; ++k)
            rank[order[k]] = k;
    }

    p.setFont(l.font);
    const qreal shadowOffset = std::max<qreal>(1, l.font.pixelSize() / 14.0);
    // With 4 letters the first appears at t = 0.2 and the last at 0.8, which leaves the cursor a
    // moment behind the full text.
    const int visibleTyped = t >= 1 ? n : std::min(n, int(t * (n + 1)));
    static const QString scrambleSet = QStringLiteral("ABCDEFHJKLMNPRSTUVXYZ0123456789#%&*+=<>");
    // Scrambled letters change 30 times over the whole effect, however often the widget is
    // repainted.
    const int frame = int(t * 30);

    for (int i = 0; i < n; ++i) {
        QChar ch = m_caption.at(i);
        if (ch.isSpace())
            continue;
        qreal dx = 0, dy = 0, sx = 1, sy = 1, angle = 0, opacity = 1;
        switch (m_effect) {
        case 4:
            if (i >= visibleTyped)
                continue;
            break;
        case 8:
        case 9: {
            const double li = stagger(t, i, n);
            if (li <= 0)
                continue;
            dy = (m_effect == 8 ? -1 : 1) * (1 - easeOutBack(li)) * area.height();
            break;
        }
        case 15:
            // With 8 letters, the one of rank 0 fades in from t = 0 to 0.1 and the one of rank 7
            // from 0.7 to 0.8.
            opacity = clamp01(t * (n + 2) - rank[i]);
            break;
        case 16:
            // Letters settle from left to right: of 9, the first at t = 0.37 and the last at 0.93.
            if (t < 1 && t < 0.3 + 0.7 * (i + 1) / (n + 1))
                ch = scrambleSet.at(int(noise(seed, i, frame) * scrambleSet.size()));
            break;
        case 17:
            dy = std::sin(t * 6 * M_PI + i * 0.6) * area.height() * 0.28 * (1 - e);
            break;
        case 20:
            // Letters close in from both sides of the middle one. The outermost of 5 starts 2 / 5
            // * 0.9 = 0.36 of the area's width from its place.
            dx = (i - (n - 1) / 2.0) * (1 - e) * area.width() / std::max(1, n) * 0.9;
            opacity = e;
            break;
        case 25: {
            // The smaller spread gives each letter 60% of the time for its flight. Noise mapped to
            // -1..1 picks its starting offset and turn.
            const double li = easeOut(stagger(t, i, n, 0.4));
            dx = (noise(seed, i, 1) * 2 - 1) * area.width() * (1 - li);
            dy = (noise(seed, i, 2) * 2 - 1) * area.height() * 1.5 * (1 - li);
            angle = (noise(seed, i, 3) * 2 - 1) * 300 * (1 - li);
            opacity = clamp01(li * 2);
            break;
        }
        default:
            break;
        }
        opacity *= globalOpacity;
        if (opacity <= 0)
            continue;

        const qreal w = l.widths[i];
        const QPointF o = l.origins[i];
        p.save();
        // Combines with the transform already on the painter, so a scaled painter still works. The
        // letter's own shift and turn come after it and act around the letter's middle.
        p.setTransform(whole, true);
        p.translate(o.x() + w / 2 + dx, centre.y() + dy);
        p.rotate(angle);
        p.scale(sx, sy);
        const QPointF at(-w / 2, o.y() - centre.y());
        if (m_shadow) {
            p.setPen(QColor(0, 0, 0, int(170 * opacity)));
            p.drawText(at + QPointF(shadowOffset, shadowOffset), QString(ch));
        }
        if (m_effect == 24 && t < 1) {
            // A frosty halo that melts as the colour settles.
            p.setPen(QColor(200, 230, 255, int(90 * (1 - e) * opacity)));
            for (const QPointF& d :
                 {QPointF(-1.5, 0), QPointF(1.5, 0), QPointF(0, -1.5), QPointF(0, 1.5)})
                p.drawText(at + d, QString(ch));
        }
        p.setPen(withAlpha(colour, opacity));
        p.drawText(at, QString(ch));
        p.restore();
    }

    // Finishing touches: the typing cursor and the wipe's bright edge.
    if (m_effect == 4 && t < 1 && int(t * 10) % 2 == 0) {
        const qreal x = visibleTyped < n ? l.origins[visibleTyped].x() : tr.right() + 2;
        p.fillRect(QRectF(x, tr.top() + tr.height() * 0.1,
                          std::max<qreal>(2, l.font.pixelSize() / 2.2), tr.height() * 0.8),
                   withAlpha(m_color, 0.8));
    }
    if (edge >= 0 && t < 1) {
        // The clip ends at the moving edge and would cut the bar in half. The restore() in
        // renderFrame() brings back the caller's clipping.
        p.setClipping(false);
        p.fillRect(QRectF(edge - 1, area.top() + 2, 2, area.height() - 4),
                   withAlpha(mix(m_color, Qt::white, 0.6), 0.9));
    }
}

// Paints the caption so small that one pixel stands for one dot; its alpha later tells whether the
// dot is lit. An area of 400 by 50 with cell 3.125 gives 128 by 16 pixels.
QImage ElectronicDisplay::dotMask(const Layout& l, const QRectF& area, qreal cell) const {
    const int cols = std::max(1, int(area.width() / cell));
    const int rows = std::max(1, int(area.height() / cell));
    QImage mask(cols, rows, QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    QPainter mp(&mask);
    mp.setRenderHint(QPainter::TextAntialiasing);
    mp.scale(cols / area.width(), rows / area.height());
    mp.translate(-area.topLeft());
    mp.setFont(l.font);
    mp.setPen(Qt::white);
    for (int i = 0; i < m_caption.size(); ++i)
        mp.drawText(l.origins[i], QString(m_caption.at(i)));
    return mask;
}

void ElectronicDisplay::drawDots(QPainter& p, const QRectF& area, double t) const {
    // Heavier, taller letters: a dot grid loses the thin parts of a glyph.
    const Layout l = layoutFor(area, 0.66, QFont::Black);
    // Gives 16 rows from a height of 32 on. Lower panels get fewer, as a cell is at least 2
    // pixels: 12 rows at a height of 24.
    const qreal cell = std::max<qreal>(2, area.height() / 16.0);
    const QImage mask = dotMask(l, area, cell);
    const qreal sx = area.width() / mask.width(), sy = area.height() / mask.height();
    const qreal dot = std::min(sx, sy) * 0.84;
    const quint32 seed = quint32(qHash(m_caption));

    // Effect 21 hands over to crisp letters at the end.
    const double handOver = m_effect == 21 ? clamp01((t - 0.8) / 0.2) : 0;
    // Runs from 4 columns before the grid to 4 beyond it, so the last column is passed by the
    // whole bright front.
    const qreal sweep = t * (mask.width() + 8) - 4; // effect 23: the scanning column
    const QColor hot = mix(m_color, Qt::white, 0.7);

    p.setPen(Qt::NoPen);
    for (int y = 0; y < mask.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width(); ++x) {
            const QPointF c(area.left() + (x + 0.5) * sx, area.top() + (y + 0.5) * sy);
            if (qAlpha(line[x]) < 90) {
                // The unlit grid of the panel.
                p.setBrush(withAlpha(m_color, 0.07));
                p.drawEllipse(c, dot / 2, dot / 2);
                continue;
            }
            QColor colour = m_color;
            double glow = 0;
            double alpha = 1;
            if (m_effect == 23) {
                const qreal d = sweep - x;
                if (t >= 1) {
                    glow = 0.5;
                } else if (d < 0) {
                    alpha = 0.16; // not reached yet: a faint ghost of the dot
                } else if (d < 3) {
                    // The front cools from near white to the caption's colour over three columns.
                    colour = mix(hot, m_color, d / 3);
                    glow = 1;
                } else {
                    glow = 0.5;
                }
            } else {
                // Each dot lights once t * 1.15 passes its own noise value, so all are lit by
                // about t = 0.87. The fade to the crisp letters begins at 0.8 and overlaps the
                // last of them.
                alpha = noise(seed, x, y) > t * 1.15 ? 0.07 : 1 - handOver;
            }
            if (glow > 0) {
                p.setBrush(withAlpha(colour, 0.25 * glow * alpha));
                p.drawEllipse(c, dot, dot);
            }
            p.setBrush(withAlpha(colour, alpha));
            p.drawEllipse(c, dot / 2, dot / 2);
        }
    }
    if (handOver > 0) {
        // Same height share and weight as in renderFrame(), so the caption ends up looking as it
        // does after the letter effects.
        const Layout crisp = layoutFor(area, 0.56, QFont::Bold);
        p.setFont(crisp.font);
        p.setPen(withAlpha(m_color, handOver));
        for (int i = 0; i < m_caption.size(); ++i)
            p.drawText(crisp.origins[i], QString(m_caption.at(i)));
    }
}

} // namespace platform
