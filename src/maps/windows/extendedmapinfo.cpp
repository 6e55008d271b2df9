/*
 * Counts a map's contents into the shared statistics record and shows that record in a scrolling
 * panel of framed number boxes. One table describes the frames, captions, box names and the count
 * behind each box; the constructor builds the widgets from it and Form_Activate walks it again to
 * fill them. Loading comes first and writes the record, and the window then reads it, so the two
 * meet only in MapsState. Positions are kept in twips and turned into pixels when a frame is
 * placed.
 */
#include "maps/windows/extendedmapinfo.h"

#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/ui_helpers.h"
#include "maps/maps_state.h"
#include "platform/gui/event_loop.h"
#include "platform/prompts.h"
#include "platform/units.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

namespace maps {

using core::named;
using platform::twips;

namespace {

// Tells valueOf which part of the statistics a box shows: one of three totals, or an entry of one
// of two count arrays.
enum class Source { Sectors, Walls, Sprites, SectorTag, SpritePic };

// One label and box pair. The box name is also the key by which Form_Activate finds the widget, so
// it has to be unique across the whole table.
struct Value {
    const char* label;
    const char* caption;
    const char* box;
    Source source;
    // Position in the count array for SectorTag and SpritePic; the three totals ignore it.
    int index = 0;
};

struct FramePlace {
    const char* name;
    const char* caption;
    int top; // twips, at scroll value 0
    int height;
    // Columns of label and box pairs, left to right.
    std::vector<std::vector<Value>> columns;
};

constexpr int kPanelWidth = 8535; // twips
constexpr int kPanelHeight = 4695;
constexpr int kFrameLeft = 120;
// The last frame ends at 11600 + 2900 = 14500. Scrolled by 10000 it ends at 4500, just inside the
// 4695 of the panel, so a taller or added frame needs a larger range.
constexpr int kScrollRange = 10000; // twips, at the panel's design height

const std::vector<FramePlace>& framePlaces() {
    using S = Source;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The index values follow the count arrays and not the display order: the recon
    // vehicle is 7 yet stands before the enforcer, 2.
    static const std::vector<FramePlace> places = {
        {"Frame12",
         "Basic Structure Info.",
         120,
         1100,
         {{{"Label30", "Sectors", "Text2", S::Sectors}},
          {{"Label27", "Walls", "Text3", S::Walls}},
          {{"Label29", "Sprites", "Text4", S::Sprites}}}},
        {"Frame3",
         "Sector Structure Information",
         1500,
         2900,
         {{{"Label2", "Above Water Sectors", "Text1", S::SectorTag, 0},
           {"Label3", "Below Water Sectors", "Text5", S::SectorTag, 1},
           {"Label5", "Star Trek Doors", "Text7", S::SectorTag, 3},
           {"Label8", "Split Doors Horizontal", "Text10", S::SectorTag, 8},
           {"Label9", "Splitt Doors Vertical ST like", "Text11", S::SectorTag, 10}},
          {{"Label6", "Special Elevators/teleporting", "Text8", S::SectorTag, 4},
           {"Label7", "Normal up down elevators", "Text9", S::SectorTag, 5},
           {"Label4", "Up-Down Doors", "Text6", S::SectorTag, 6},
           {"Label10", "Split Doors Both Horz. and Vert.", "Text12", S::SectorTag, 11},
           {"Label11", "\"Teeth\" Doors", "Text13", S::SectorTag, 12}}}},
        {"Frame1",
         "Monster Information",
         4800,
         2900,
         {{{"Label12", "Assault Troopers", "Text14", S::SpritePic, 0},
           {"Label13", "Pig Cops", "Text15", S::SpritePic, 1},
           {"Label14", "Pig Cop Recon Vehic.", "Text16", S::SpritePic, 7},
           {"Label15", "Enforcer", "Text17", S::SpritePic, 2}},
          {{"Label16", "Octabrain", "Text18", S::SpritePic, 3},
           {"Label17", "Slimer and Pods", "Text19", S::SpritePic, 4},
           {"Label18", "Sentry Drone", "Text20", S::SpritePic, 5},
           {"Label19", "Assault Commander", "Text21", S::SpritePic, 6}}}},
        {"Frame2",
         "Weapon Information",
         8200,
         2900,
         {{{"Label20", "Pistols", "Text22", S::SpritePic, 8},
           {"Label21", "Shotguns", "Text23", S::SpritePic, 9},
           {"Label22", "Chain Guns", "Text24", S::SpritePic, 10},
           {"Label23", "RPGs", "Text25", S::SpritePic, 11},
           {"Label24", "Devistators", "Text26", S::SpritePic, 12},
           {"Label25", "Freezer", "Text27", S::SpritePic, 13},
           {"Label26", "Shrinker", "Text28", S::SpritePic, 14}},
          {{"Label28", "Hand Bombs", "Text29", S::SpritePic, 15},
           {"Label31", "Trip Bombs", "Text30", S::SpritePic, 16}},
          {{"Label38", "Pistol Clips", "Text37", S::SpritePic, 17},
           {"Label37", "Boxes of Shells", "Text36", S::SpritePic, 18},
           {"Label36", "Chain Gun Ammo", "Text35", S::SpritePic, 19},
           {"Label35", "RPG Rockets", "Text34", S::SpritePic, 20},
           {"Label34", "Devistator Ammo", "Text33", S::SpritePic, 21},
           {"Label33", "Freezer Batteries", "Text32", S::SpritePic, 22},
           {"Label32", "Shrinker Crystals", "Text31", S::SpritePic, 23}}}},
        {"Frame4",
         "Item Information",
         11600,
         2900,
         {{{"Label49", "Steroids", "Text48", S::SpritePic, 24},
           {"Label48", "Scuba", "Text47", S::SpritePic, 25},
           {"Label47", "Jet Packs", "Text46", S::SpritePic, 26},
           {"Label46", "Goggles", "Text45", S::SpritePic, 27},
           {"Label39", "HoloDukes", "Text38", S::SpritePic, 34},
           {"Label40", "Boots", "Text39", S::SpritePic, 33}},
          {{"Label41", "Shields/Armor", "Text40", S::SpritePic, 32},
           {"Label42", "Atomic Healths", "Text41", S::SpritePic, 31},
           {"Label43", "Large Health", "Text42", S::SpritePic, 30},
           {"Label44", "Small Health", "Text43", S::SpritePic, 29},
           {"Label45", "First Aid Packs", "Text44", S::SpritePic, 28}}}},
    };
    return places;
}

// Looks up the number for one table entry. The index goes straight into the array, so a new entry
// must stay within the counts that MapStatistics holds.
int valueOf(const MapStatistics& s, const Value& v) {
    switch (v.source) {
    case Source::Sectors:
        return s.SectorCount;
    case Source::Walls:
        return s.WallCount;
    case Source::Sprites:
        return s.SpriteCount;
    case Source::SectorTag:
        return s.SectorTagCounts[v.index];
    case Source::SpritePic:
        return s.SpritePicCounts[v.index];
    }
    // Not reached for the listed sources. Leaving out a default case lets the compiler warn when a
    // new Source is not handled.
    return 0;
}

} // namespace

extendedmapinfo::extendedmapinfo(core::Program& program)
    : QWidget(nullptr, Qt::Window), m_program(program) {
    setObjectName(QStringLiteral("extendedmapinfo"));
    setWindowTitle(QStringLiteral("Extended Map Info"));

    Label1 = named<QLabel>(this, "Label1");
    Picture1 = named<QWidget>(this, "Picture1");
    // The design size is the least; an enlarged window gives the panel the room.
    Picture1->setMinimumSize(twips(kPanelWidth), twips(kPanelHeight));
    Picture1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    VScroll1 = named<QScrollBar>(this, "VScroll1");
    VScroll1->setOrientation(Qt::Vertical);
    VScroll1->setRange(0, kScrollRange);
    VScroll1->setSingleStep(100);
    VScroll1->setPageStep(1000);
    Command1 = named<QPushButton>(this, "Command1", QStringLiteral("&Ok"));

    // Must stand in the same order as framePlaces(), because the loop pairs the two by position; a
    // swap would put a frame's pointer in the wrong member.
    QGroupBox** frames[] = {&Frame12, &Frame3, &Frame1, &Frame2, &Frame4};
    int f = 0;
    for (const FramePlace& place : framePlaces()) {
        QGroupBox* frame = named<QGroupBox>(Picture1, place.name, QLatin1String(place.caption));
        *frames[f++] = frame;
        // The unscrolled top is stored on the frame because its real position changes with
        // scrolling. frameTop starts from this value each time, so rounding to pixels never adds
        // up.
        frame->setProperty("designTop", place.top);
        frame->setGeometry(twips(kFrameLeft), twips(place.top), twips(kPanelWidth - 2 * kFrameLeft),
                           twips(place.height));
        auto* grid = new QGridLayout(frame);
        grid->setContentsMargins(8, 4, 8, 4);
        grid->setVerticalSpacing(1);
        // Each table column takes two grid columns, label then box: column 2 of the weapons lands
        // in grid columns 4 and 5.
        for (int c = 0; c < int(place.columns.size()); ++c) {
            int row = 0;
            for (const Value& v : place.columns[c]) {
                QLabel* label = named<QLabel>(frame, v.label, QLatin1String(v.caption));
                QLineEdit* box = named<QLineEdit>(frame, v.box);
                box->setReadOnly(true);
                box->setFixedWidth(48);
                grid->addWidget(label, row, 2 * c);
                grid->addWidget(box, row, 2 * c + 1);
                ++row;
            }
        }
        // An empty row below the last one takes the spare height, which keeps the rows together at
        // the top of the frame.
        grid->setRowStretch(grid->rowCount(), 1);
    }

    auto* panel = new QHBoxLayout;
    panel->addWidget(Picture1);
    panel->addWidget(VScroll1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(panel, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The wheel scrolls wherever the pointer stands.
    installEventFilter(this);
    // This has to follow the creation of the widgets, since one added later would not pass its
    // wheel events on. It also means the frames and the scroll bar exist before a resize of
    // Picture1 can reach fitPanel. The scroll bar is left out because it is the target of the
    // forwarded events.
    for (QWidget* child : findChildren<QWidget*>())
        if (child != VScroll1)
            child->installEventFilter(this);
    adjustSize();
    core::CenterForm(*this);

    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

bool extendedmapinfo::event(QEvent* e) {
    // Picks up a record that was changed while another window was in front.
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(e);
}

bool extendedmapinfo::eventFilter(QObject* watched, QEvent* e) {
    if (watched == Picture1 && e->type() == QEvent::Resize)
        fitPanel();
    // A wheel turned over the frames, which do not scroll themselves, moves the scroll bar.
    if (e->type() == QEvent::Wheel && watched != VScroll1) {
        QApplication::sendEvent(VScroll1, e);
        // Reports the event as handled, so the widget under the pointer does not act on it too.
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

void extendedmapinfo::fitPanel() {
    // Only the width follows the panel; the height stays as built, which the scroll arithmetic
    // relies on.
    for (QGroupBox* frame : {Frame12, Frame3, Frame1, Frame2, Frame4})
        frame->resize(Picture1->width() - 2 * twips(kFrameLeft), frame->height());
    const int grown = platform::toTwips(Picture1->height()) - kPanelHeight;
    // A panel 6695 twips high has grown by 2000, so the maximum falls to 8000 and the last frame
    // ends at 14500 - 8000 = 6500, again 195 above the panel's edge. A panel below design height
    // counts as no growth. If the present value exceeds the new maximum, Qt lowers it, and the
    // change signal moves the frames.
    VScroll1->setMaximum(std::max(0, kScrollRange - std::max(0, grown)));
}

// Enter and Escape answer the window as Ok does; the boxes and the button leave both keys
// to it.
void extendedmapinfo::keyPressEvent(QKeyEvent* e) {
    // The Enter key of the number pad arrives with KeypadModifier, so that one is let through;
    // with Shift, Ctrl or Alt the keys go to the default handling.
    if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            Command1_Click();
            return;
        default:
            break;
        }
    }
    QWidget::keyPressEvent(e);
}

// Refills the name and the boxes from the shared record without reading the map file. It can be
// called at any time after construction and as often as needed.
void extendedmapinfo::Form_Activate() {
    const MapStatistics& s = m_program.share<maps::MapsState>().MapStatistics;
    Label1->setText(s.MapName);
    for (const FramePlace& place : framePlaces())
        for (const auto& column : place.columns)
            for (const Value& v : column)
                if (auto* box = findChild<QLineEdit*>(QLatin1String(v.box)))
                    box->setText(QString::number(valueOf(s, v)));
}

void extendedmapinfo::VScroll1_Change() {
    // Only the vertical position changes. With the scroll value at 1000, the frame designed at
    // 1500 moves to 500 and the one at 120 to -880, where the panel clips it.
    for (QGroupBox* frame : {Frame12, Frame3, Frame1, Frame2, Frame4})
        frame->move(frame->x(), twips(frameTop(frame)));
}

int extendedmapinfo::frameTop(const QGroupBox* frame) const {
    return frame->property("designTop").toInt() - VScroll1->value();
}

void extendedmapinfo::Command1_Click() {
    hide();
}

bool LoadMapStatistics(core::Program& program, const QString& folder, const QString& mapFile) {
    // The counting works on a local record, so a failure part of the way through cannot leave
    // mixed values in the shared one. Name and folder are set first because they are what tells
    // ReadMapStatistics which map to read.
    MapStatistics stats;
    stats.MapName = mapFile;
    stats.MapFolder = folder;
    QString error;
    bool read = false;
    {
        // The braces end the busy pointer before a warning is put up, so the user does not answer
        // the message under it.
        platform::WaitCursor busy;
        platform::yieldToEventLoop();
        read = ReadMapStatistics(stats, &error);
        platform::yieldToEventLoop();
    }
    if (!read) {
        program.prompts().warn(
            QStringLiteral("Map Statistics"),
            QStringLiteral("The statistics of %1 cannot be shown.\r%2").arg(mapFile, error));
        return false;
    }
    program.share<maps::MapsState>().MapStatistics = stats;
    return true;
}

// Returns true when the window was shown. After a failed count the window is left as it was, and
// if open it still agrees with the record.
bool ShowMapStatistics(core::Program& program, const QString& folder, const QString& mapFile) {
    if (!LoadMapStatistics(program, folder, mapFile))
        return false;
    extendedmapinfo& window = program.window<maps::extendedmapinfo>();
    window.show();
    window.raise();
    window.activateWindow();
    // A window that is already active gets no new activation event, so without this direct call it
    // would go on showing the previous map.
    window.Form_Activate();
    return true;
}

} // namespace maps
