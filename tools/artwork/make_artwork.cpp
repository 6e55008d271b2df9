// Draws Brennvale's pictures: the title page, the splash, the about banner and the seven
// toolbar icons, each at 1x and 2x ("name.png", "name@2x.png").
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

// Flare, Ember and Blood run from light to dark and serve together as the stops of the rim and
// flame gradients.
const QColor Ember(0xff, 0x7a, 0x1a);
const QColor Flare(0xff, 0xc9, 0x4a);
const QColor Blood(0xcf, 0x24, 0x24);
const QColor Steel(0x3b, 0x40, 0x4c);
const QColor Night(0x0e, 0x0f, 0x14);
const QColor Ink(0xdc, 0xe0, 0xe8);  // icon shapes, drawn for the dark toolbar
const QColor Line(0x2a, 0x2e, 0x38); // outlines on the light parts of an icon

// Scrambles 32 bits with shifts and odd multipliers, wrapping on overflow. Each step can be
// undone, so different inputs never give the same output; 0 stays 0.
quint32 hashBits(quint32 x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}
// A repeatable number from 0 up to but not including 1: the hash is divided by 2 to the power 32.
// The same pair gives the same value on every run, so the pictures do not change between runs.
double noise(int a, int b) {
    return hashBits(quint32(a) * 2654435761U ^ quint32(b) * 40503U) / 4294967296.0;
}

// Sizes are in pixels of the unscaled picture. At least 1 is passed on, since Qt refuses a pixel
// size of 0 or less. Hinting is off so that letters keep the same shape at 1x and 2x.
QFont font(qreal pixels, QFont::Weight weight = QFont::Bold, qreal spacing = 0) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(1, qRound(pixels)));
    f.setWeight(weight);
    f.setHintingPreference(QFont::PreferNoHinting);
    if (spacing != 0)
        f.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    return f;
}

// A pointy-topped hexagon inside the square at centre c with the given radius.
QPainterPath hexagon(QPointF c, qreal r) {
    QPainterPath path;
    for (int i = 0; i < 6; ++i) {
        // The y axis points down, so -90 degrees is the top corner. Around (0,0) with radius 1 the
        // path starts at (0,-1) and goes on clockwise to about (0.87,-0.5).
        const qreal a = qDegreesToRadians(-90.0 + 60.0 * i);
        const QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        i == 0 ? path.moveTo(p) : path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

// A flame in the unit box (0,0)-(1,1): tip at the top, round belly at the bottom.
QPainterPath flame(const QRectF& box, qreal lean = 0.08) {
    // Turns fractions of the box into painter coordinates, so one outline serves for any size.
    auto at = [&](qreal x, qreal y) {
        return QPointF(box.left() + x * box.width(), box.top() + y * box.height());
    };
    QPainterPath p;
    // Runs from the tip down the right side, round the belly and up the left, where a smaller
    // second tongue peaks at (0.3,0.18). The lean shifts the tip sideways: 0.08 in a box 100 wide
    // puts it at x 58. First and last point must use the same lean for the outline to meet.
    p.moveTo(at(0.5 + lean, 0.0));
    p.cubicTo(at(0.62 + lean, 0.22), at(1.0, 0.42), at(0.92, 0.72));
    p.cubicTo(at(0.86, 0.92), at(0.68, 1.0), at(0.5, 1.0));
    p.cubicTo(at(0.26, 1.0), at(0.06, 0.86), at(0.08, 0.62));
    p.cubicTo(at(0.1, 0.44), at(0.26, 0.36), at(0.3, 0.18));
    p.cubicTo(at(0.4, 0.3), at(0.38, 0.42), at(0.44, 0.48));
    p.cubicTo(at(0.5, 0.3), at(0.56, 0.16), at(0.5 + lean, 0.0));
    p.closeSubpath();
    return p;
}

// The program's emblem: a steel hexagon with an ember rim holding a flame.
void drawEmblem(QPainter& p, const QRectF& box, bool glowing = true) {
    // Layers are painted from back to front: glow, rim, body, shine, flame, bright core. The
    // radius comes from the width alone, so the box should be square. The painter's state is put
    // back at the end.
    const QPointF c = box.center();
    const qreal r = box.width() / 2;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);

    // Soft glow behind the badge.
    p.setPen(Qt::NoPen);
    // The glow reaches a quarter beyond the box, so callers need room around the emblem. The
    // toolbar icon has none and turns it off.
    if (glowing) {
        QRadialGradient glow(c, r * 1.25);
        // The fade starts at 0.55 of the glow, about 0.69 of the badge radius, which lies hidden
        // under the hexagon; only the falling part shows outside.
        glow.setColorAt(0.55, QColor(255, 122, 26, 70));
        glow.setColorAt(1.0, QColor(255, 122, 26, 0));
        p.setBrush(glow);
        p.drawEllipse(c, r * 1.25, r * 1.25);
    }

    // The rim is what the smaller body hexagon leaves uncovered. In a 140 wide box the radii are
    // 67.2 and 58.8, so 8.4 remains at the corners.
    const QPainterPath outer = hexagon(c, r * 0.96);
    QLinearGradient rim(box.topLeft(), box.bottomRight());
    rim.setColorAt(0, Flare);
    rim.setColorAt(0.5, Ember);
    rim.setColorAt(1, Blood);
    p.setBrush(rim);
    p.drawPath(outer);

    const QPainterPath inner = hexagon(c, r * 0.84);
    QLinearGradient body(box.topLeft(), box.bottomLeft());
    body.setColorAt(0, QColor(0x4a, 0x50, 0x5e));
    body.setColorAt(0.5, QColor(0x25, 0x28, 0x31));
    body.setColorAt(1, QColor(0x12, 0x13, 0x18));
    p.setBrush(body);
    p.drawPath(inner);

    // A highlight across the upper half of the steel.
    QPainterPath shine = inner.intersected(QPainterPath([&] {
        // Covers the top 45 percent of the box; intersecting it with the inner hexagon keeps the
        // shine off the rim.
        QPainterPath half;
        half.addRect(QRectF(box.left(), box.top(), box.width(), box.height() * 0.45));
        return half;
    }()));
    p.setBrush(QColor(255, 255, 255, 22));
    p.drawPath(shine);

    const QRectF fbox(c.x() - r * 0.42, c.y() - r * 0.6, r * 0.84, r * 1.08);
    // Runs from bottom to top, so the foot of the flame is the lightest part and the tip the
    // darkest.
    QLinearGradient fire(fbox.bottomLeft(), fbox.topLeft());
    fire.setColorAt(0, Flare);
    fire.setColorAt(0.45, Ember);
    fire.setColorAt(1, Blood);
    p.setBrush(fire);
    p.drawPath(flame(fbox));
    // The core ends at 0.98 of the flame's height, which leaves a thin edge of the outer flame
    // below it. It is drawn without lean and stands upright.
    const QRectF core(fbox.left() + fbox.width() * 0.3, fbox.top() + fbox.height() * 0.5,
                      fbox.width() * 0.4, fbox.height() * 0.48);
    p.setBrush(QColor(0xff, 0xef, 0xb0));
    p.drawPath(flame(core, 0.0));
    p.restore();
}

// "BRENNVALE" in brushed steel with an ember edge; returns the drawn box.
QRectF drawWordmark(QPainter& p, QPointF baselineCentre, qreal size, qreal spacing) {
    const QString word = QStringLiteral("BRENNVALE");
    const QFont f = font(size, QFont::Black, spacing);
    QFontMetricsF fm(f);
    // Letter spacing is also added after the last letter, where nothing follows. With spacing 7
    // the nine letters carry 63, but only the 56 between them are visible; taking one off centres
    // the word as seen.
    const qreal w = fm.horizontalAdvance(word) - spacing;
    const QPointF origin(baselineCentre.x() - w / 2, baselineCentre.y());
    QPainterPath text;
    // A path instead of plain text, so that the letters can take a gradient fill and an outline.
    text.addText(origin, f, word);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    // The shadow goes down first and its offset grows with the letters: size 62 moves it about 2.5
    // right and 3.7 down.
    p.drawPath(text.translated(size * 0.04, size * 0.06));
    QLinearGradient metal(0, origin.y() - fm.ascent() * 0.8, 0, origin.y());
    metal.setColorAt(0, QColor(0xfb, 0xfb, 0xfc));
    metal.setColorAt(0.5, QColor(0xd9, 0xdc, 0xe3));
    // Two stops almost on top of each other make a sharp edge across the letters, which reads as a
    // reflection on metal.
    metal.setColorAt(0.52, QColor(0xb3, 0xb8, 0xc3));
    metal.setColorAt(1, QColor(0xe9, 0xeb, 0xef));
    p.setBrush(metal);
    // Size 62 gives an outline of 1.55; size 32 would give 0.8 and is raised to 1.
    p.setPen(QPen(QColor(0xd8, 0x5a, 0x10), qMax(1.0, size / 40), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.drawPath(text);
    p.restore();
    // Splash and about banner centre their rule and caption on this box, so these follow the real
    // width of the font. Shadow and outline are not counted.
    return QRectF(origin.x(), origin.y() - fm.ascent(), w, fm.ascent() + fm.descent());
}

// Fills the area and adds hatching, heat and embers on top, in that order. The seed picks the
// ember pattern, and emberShare is the part of the height, from the bottom, that embers may reach.
void drawBackdrop(QPainter& p, const QRectF& area, int seed, qreal emberShare) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient sky(QPointF(area.center().x(), area.top() + area.height() * 0.3),
                        area.width() * 0.75);
    sky.setColorAt(0, QColor(0x2a, 0x2d, 0x38));
    sky.setColorAt(1, Night);
    p.fillRect(area, sky);

    // Fine diagonal hatching gives the steel its grain.
    p.setClipRect(area);
    p.setPen(QPen(QColor(255, 255, 255, 7), 1));
    // Each line slants right by the full height, so the first ones start that far left of the
    // area; otherwise the upper left corner would stay bare. The clip cuts off what sticks out.
    for (qreal x = area.left() - area.height(); x < area.right(); x += 6)
        p.drawLine(QPointF(x, area.bottom()), QPointF(x + area.height(), area.top()));

    // Heat rising from below.
    QRadialGradient heat(QPointF(area.center().x(), area.bottom() + area.height() * 0.15),
                         area.width() * 0.6);
    heat.setColorAt(0, QColor(255, 110, 20, 110));
    heat.setColorAt(0.5, QColor(200, 40, 20, 40));
    heat.setColorAt(1, QColor(200, 40, 20, 0));
    p.fillRect(area, heat);

    // Embers.
    p.setPen(Qt::NoPen);
    // One ember per 2600 square units: the title's 625 x 380 gives 91, the splash's 500 x 200
    // gives 38.
    const int count = int(area.width() * area.height() / 2600);
    for (int i = 0; i < count; ++i) {
        // An ember takes three numbers in a row, for place, height and radius, so no two embers
        // share one.
        const qreal x = area.left() + noise(seed, i * 3) * area.width();
        const qreal depth = noise(seed, i * 3 + 1);
        // Depth 0 is the bottom edge. On the title, 380 high with a share of 0.45, the highest
        // embers come to 171 above it.
        const qreal y = area.bottom() - depth * area.height() * emberShare;
        const qreal rad = 0.6 + noise(seed, i * 3 + 2) * 1.4;
        QColor c = depth < 0.5 ? Flare : Ember;
        // Embers fade as they rise: alpha 200 at the bottom, 150 at depth 0.25, close to 0 at the
        // top.
        c.setAlpha(int(200 * (1 - depth)));
        p.setBrush(c);
        p.drawEllipse(QPointF(x, y), rad, rad);
    }
    p.restore();
}

// The point is the middle of the baseline, not of the text's height. Font and pen stay set on the
// painter afterwards, so later drawing has to choose its own.
void drawCentredText(QPainter& p, const QString& text, const QFont& f, QPointF baselineCentre,
                     const QColor& colour) {
    QFontMetricsF fm(f);
    p.setFont(f);
    p.setPen(colour);
    p.drawText(QPointF(baselineCentre.x() - fm.horizontalAdvance(text) / 2, baselineCentre.y()),
               text);
}

void drawEmberRule(QPainter& p, QPointF centre, qreal width) {
    // The outer stops are Ember's own colour with alpha 0, so the rule fades out without changing
    // hue.
    QLinearGradient g(centre.x() - width / 2, 0, centre.x() + width / 2, 0);
    g.setColorAt(0, QColor(255, 122, 26, 0));
    g.setColorAt(0.5, Ember);
    g.setColorAt(1, QColor(255, 122, 26, 0));
    p.fillRect(QRectF(centre.x() - width / 2, centre.y() - 1, width, 2), g);
}

// The Title page: 625 x 380.
void drawTitle(QPainter& p, QSizeF size) {
    // The size feeds the backdrop and the horizontal centre only. The heights and font sizes below
    // are fixed for 380, so a new picture size in main means moving them too.
    const QRectF area(QPointF(0, 0), size);
    drawBackdrop(p, area, 11, 0.45);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawEmblem(p, QRectF(area.center().x() - 70, 34, 140, 140));
    drawWordmark(p, QPointF(area.center().x(), 262), 62, 7);
    drawEmberRule(p, QPointF(area.center().x(), 284), 380);
    drawCentredText(p, QStringLiteral("FRONT END FOR DUKE NUKEM 3D"), font(14, QFont::DemiBold, 3),
                    QPointF(area.center().x(), 310), QColor(0xd6, 0xd9, 0xe0));
    drawCentredText(
        p,
        QStringLiteral("Setup  \u00b7  Launch  \u00b7  Maps  \u00b7  Add Ons  \u00b7  CON Groups"),
        font(12, QFont::Normal, 1), QPointF(area.center().x(), 352), QColor(0x9a, 0x9f, 0xad));
}

// The splash: 500 x 200, with a recessed band at (20,146)-(480,192) for the captions.
void drawSplash(QPainter& p, QSizeF size) {
    const QRectF area(QPointF(0, 0), size);
    drawBackdrop(p, area, 23, 0.3);
    p.setRenderHint(QPainter::Antialiasing);
    drawEmblem(p, QRectF(30, 22, 104, 104));
    // Centred at 312 and not at 250, because the emblem takes the left side up to 134.
    const QRectF word = drawWordmark(p, QPointF(312, 80), 42, 4);
    drawEmberRule(p, QPointF(word.center().x(), 96), word.width() + 10);
    drawCentredText(p, QStringLiteral("FRONT END FOR DUKE NUKEM 3D"), font(11, QFont::DemiBold, 2),
                    QPointF(word.center().x(), 117), QColor(0xc9, 0xcc, 0xd4));

    const QRectF band(20, 146, 460, 46);
    QPainterPath well;
    // The well is 2 wider than the band on each side. A light copy one lower is drawn first and
    // stays visible as a bright lower lip, which makes the band look sunk in.
    well.addRoundedRect(band.adjusted(-2, -2, 2, 2), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 28));
    p.drawPath(well.translated(0, 1));
    p.setBrush(QColor(0, 0, 0, 200));
    p.drawPath(well);
    p.fillRect(band, QColor(0x0b, 0x0c, 0x11));
}

// The about banner: 400 x 132.
void drawAbout(QPainter& p, QSizeF size) {
    const QRectF area(QPointF(0, 0), size);
    drawBackdrop(p, area, 37, 0.35);
    p.setRenderHint(QPainter::Antialiasing);
    drawEmblem(p, QRectF(22, 18, 96, 96));
    const QRectF word = drawWordmark(p, QPointF(256, 70), 32, 3);
    drawEmberRule(p, QPointF(word.center().x(), 84), word.width() + 10);
    drawCentredText(p, QStringLiteral("FRONT END FOR DUKE NUKEM 3D"), font(10, QFont::DemiBold, 2),
                    QPointF(word.center().x(), 104), QColor(0xc9, 0xcc, 0xd4));
}

// --- toolbar icons, drawn on a 24 x 24 grid --------------------------------------------

QPen inkPen(qreal w = 2) {
    return QPen(Ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void iconTitle(QPainter& p) {
    // A half unit is left free on each side of the 24 grid.
    drawEmblem(p, QRectF(0.5, 0.5, 23, 23), false);
}

void iconLaunch(QPainter& p) {
    // A rocket climbing to the upper right, with its exhaust in ember.
    p.translate(12, 12);
    // The rocket is drawn upright around (0,0), nose at (0,-11). Turning it 45 degrees clockwise
    // about the grid's centre brings the nose to about (19.8,4.2). The turn is not undone here;
    // save gives each image its own painter.
    p.rotate(45);
    QPainterPath body;
    body.moveTo(0, -11);
    body.cubicTo(4.2, -7.5, 4.4, -1, 3.6, 4.5);
    body.lineTo(-3.6, 4.5);
    body.cubicTo(-4.4, -1, -4.2, -7.5, 0, -11);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawPath(body);
    QPainterPath fins;
    fins.moveTo(-3.6, 0.5);
    fins.lineTo(-7, 5.5);
    fins.lineTo(-3.6, 4.5);
    // Starts the second fin in the same path; filling closes both triangles by itself.
    fins.moveTo(3.6, 0.5);
    fins.lineTo(7, 5.5);
    fins.lineTo(3.6, 4.5);
    p.drawPath(fins);
    p.setBrush(QColor(0x2a, 0x2e, 0x38));
    p.drawEllipse(QPointF(0, -4), 1.8, 1.8);
    QPainterPath fire;
    fire.moveTo(-2.6, 5.5);
    fire.cubicTo(-2.2, 8.5, -0.8, 9.5, 0, 11.5);
    fire.cubicTo(0.8, 9.5, 2.2, 8.5, 2.6, 5.5);
    fire.closeSubpath();
    QLinearGradient g(0, 5.5, 0, 11.5);
    g.setColorAt(0, Flare);
    g.setColorAt(1, Ember);
    p.setBrush(g);
    p.drawPath(fire);
}

void iconSetup(QPainter& p) {
    // A gear with eight teeth.
    QPainterPath gear;
    const int teeth = 8;
    // Sixteen steps of 22.5 degrees: even ones are teeth at radius 10.5, odd ones gaps at 8.2. The
    // inset narrows the top of a tooth, so the line to the next gap becomes a sloping flank.
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal a0 = (i - 0.5) * M_PI / teeth, a1 = (i + 0.5) * M_PI / teeth;
        const qreal r = (i % 2 == 0) ? 10.5 : 8.2;
        const qreal inset = (i % 2 == 0) ? 0.08 : 0;
        const QPointF p0(12 + r * std::cos(a0 + inset), 12 + r * std::sin(a0 + inset));
        const QPointF p1(12 + r * std::cos(a1 - inset), 12 + r * std::sin(a1 - inset));
        i == 0 ? gear.moveTo(p0) : gear.lineTo(p0);
        gear.lineTo(p1);
    }
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(12, 12), 3.6, 3.6);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    // The hole is cut out and not painted over, so the toolbar shows through between the gear and
    // the ember dot.
    p.drawPath(gear.subtracted(hole));
    p.setBrush(Ember);
    p.drawEllipse(QPointF(12, 12), 1.8, 1.8);
}

void iconMaps(QPainter& p) {
    // A folded map of three panels with a location pin.
    QPainterPath map;
    // The upper edge zigzags between 6 and 3.5 and the lower one between 20.5 and 18, so the map
    // is 14.5 high at each fold. The fold lines at x 8 and 16 join these same corners and must
    // move with them.
    map.moveTo(2, 6);
    map.lineTo(8, 3.5);
    map.lineTo(16, 6);
    map.lineTo(22, 3.5);
    map.lineTo(22, 18);
    map.lineTo(16, 20.5);
    map.lineTo(8, 18);
    map.lineTo(2, 20.5);
    map.closeSubpath();
    p.setPen(QPen(Line, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xe3, 0xe6, 0xec));
    p.drawPath(map);
    p.drawLine(QPointF(8, 3.5), QPointF(8, 18));
    p.drawLine(QPointF(16, 6), QPointF(16, 20.5));
    QPainterPath pin;
    pin.moveTo(12, 16.5);
    pin.cubicTo(9.2, 12.6, 8.6, 11.4, 8.6, 9.8);
    pin.cubicTo(8.6, 7.9, 10.1, 6.4, 12, 6.4);
    pin.cubicTo(13.9, 6.4, 15.4, 7.9, 15.4, 9.8);
    pin.cubicTo(15.4, 11.4, 14.8, 12.6, 12, 16.5);
    pin.closeSubpath();
    p.setPen(QPen(QColor(0x8a, 0x2a, 0x08), 1));
    p.setBrush(Ember);
    p.drawPath(pin);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 9.8), 1.3, 1.3);
}

void iconAddons(QPainter& p) {
    // A puzzle piece: a square with a knob on top and on the right, a socket on the left.
    QPainterPath piece;
    piece.addRoundedRect(QRectF(2.5, 8.5, 13, 13), 1.5, 1.5);
    QPainterPath knobTop;
    knobTop.addEllipse(QPointF(9, 6.5), 2.7, 2.7);
    QPainterPath knobRight;
    knobRight.addEllipse(QPointF(17.5, 15), 2.7, 2.7);
    QPainterPath socket;
    // Centred on the lower edge of the square, so subtracting it bites a half circle out of the
    // bottom.
    socket.addEllipse(QPointF(9, 21.5), 2.3, 2.3);
    // Both knobs overlap the square by 0.7, so the union becomes one outline without a gap.
    piece = piece.united(knobTop).united(knobRight).subtracted(socket);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);
    p.drawPath(piece);
    // A plus sign in ember: something added.
    p.setPen(QPen(Ember, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(19.5, 2.5), QPointF(19.5, 8.5));
    p.drawLine(QPointF(16.5, 5.5), QPointF(22.5, 5.5));
}

void iconGameConfig(QPainter& p) {
    // Three sliders with ember knobs.
    p.setPen(inkPen(2));
    const qreal xs[] = {5.5, 12, 18.5};
    // The height of each knob's centre on its track. All tracks are drawn before the pen changes,
    // so the knobs lie on top.
    const qreal knobs[] = {15, 7.5, 12.5};
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(xs[i], 3), QPointF(xs[i], 21));
    p.setPen(QPen(QColor(0x8a, 0x2a, 0x08), 1));
    p.setBrush(Ember);
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(xs[i] - 3.2, knobs[i] - 2.2, 6.4, 4.4), 1.4, 1.4);
}

void iconConEditor(QPainter& p) {
    // A script page with a folded corner and code lines, a pencil over it.
    QPainterPath page;
    page.moveTo(4, 2.5);
    page.lineTo(14, 2.5);
    page.lineTo(19, 7.5);
    page.lineTo(19, 21.5);
    page.lineTo(4, 21.5);
    page.closeSubpath();
    p.setPen(QPen(Line, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xf2, 0xf3, 0xf6));
    p.drawPath(page);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(14, 2.5), QPointF(14, 7.5), QPointF(19, 7.5)}));
    p.setPen(QPen(Line, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 11), QPointF(15, 11));
    p.drawLine(QPointF(9, 14.5), QPointF(14, 14.5));
    p.drawLine(QPointF(7, 18), QPointF(11, 18));
    // The pencil is drawn upright with its point at (0,5.2); moved and turned by 45 degrees, the
    // point lands near (13.8,20.2), at the lower left.
    p.save();
    p.translate(17.5, 16.5);
    p.rotate(45);
    p.setPen(QPen(QColor(0x8a, 0x2a, 0x08), 0.8));
    p.setBrush(Ember);
    p.drawRect(QRectF(-1.8, -7, 3.6, 9));
    QPainterPath tip;
    tip.moveTo(-1.8, 2);
    tip.lineTo(0, 5.2);
    tip.lineTo(1.8, 2);
    tip.closeSubpath();
    p.setBrush(QColor(0xf0, 0xd2, 0xa8));
    p.drawPath(tip);
    p.restore();
}

using Drawer = std::function<void(QPainter&, QSizeF)>;

// Draws the picture afresh for each scale, so the 2x file has real detail and is no enlargement.
// Stops at the first file that cannot be written; a 1x file already saved stays.
bool save(const QString& folder, const QString& name, QSize size, const Drawer& draw) {
    for (int scale : {1, 2}) {
        QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
        // Lets the drawers work in the same units at both scales: the 2x title has 1250 x 760
        // pixels but is still drawn as 625 x 380.
        image.setDevicePixelRatio(scale);
        // A new QImage holds undefined pixels, and the icons leave much of theirs unpainted.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        draw(p, QSizeF(size));
        // The painter must let go of the image before it is saved.
        p.end();
        const QString file = QDir(folder).filePath(
            name + (scale == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
        if (!image.save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return false;
        }
    }
    return true;
}

// Wraps a drawer made for the 24 x 24 grid, so that it fits any icon size. The function pointer is
// captured by value, as the result outlives this call.
Drawer icon(void (*draw)(QPainter&)) {
    return [draw](QPainter& p, QSizeF size) {
        p.scale(size.width() / 24.0, size.height() / 24.0);
        draw(p);
    };
}

} // namespace

int main(int argc, char** argv) {
    // Has to exist before fonts are used.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_artwork <pictures folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Makes missing parent folders too; if that fails, the first save reports it.
    QDir().mkpath(folder);
    // The chain ends at the first failure, and the icons are then skipped as well.
    bool ok = save(folder, QStringLiteral("title"), QSize(625, 380), drawTitle) &&
              save(folder, QStringLiteral("splash"), QSize(500, 200), drawSplash) &&
              save(folder, QStringLiteral("about"), QSize(400, 132), drawAbout);
    const struct {
        const char* name;
        void (*draw)(QPainter&);
    } icons[] = {{"tb_title", iconTitle},        {"tb_launch", iconLaunch},
                 {"tb_setup", iconSetup},        {"tb_maps", iconMaps},
                 {"tb_addons", iconAddons},      {"tb_gameconfig", iconGameConfig},
                 {"tb_coneditor", iconConEditor}};
    for (const auto& i : icons)
        ok = ok && save(folder, QString::fromLatin1(i.name), QSize(24, 24), icon(i.draw));
    // Exit code 1 means a picture could not be written, 2 above a missing argument.
    return ok ? 0 : 1;
}
