#include "core/windows/Program.h"
#include "maps/windows/extendedmapinfo.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"
#include "support/map_builder.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using testsupport::mapBytes;
using testsupport::MapFields;
using testsupport::ProgramFixture;

namespace {

// The value box beside the label that carries the caption.
QString valueBeside(maps::extendedmapinfo& w, const QString& caption) {
    for (QLabel* label : w.findChildren<QLabel*>()) {
        if (label->text() != caption)
            continue;
        auto* grid = qobject_cast<QGridLayout*>(label->parentWidget()->layout());
        int row, column, rows, columns;
        grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
        if (auto* box = qobject_cast<QLineEdit*>(grid->itemAtPosition(row, column + 1)->widget()))
            return box->text();
    }
    return QStringLiteral("(no such caption)");
}

} // namespace

TEST(MapStatisticsWindow, EachCaptionShowsItsOwnCounter) {
    ProgramFixture f;
    // Each picture or tag appears a different number of times, so a value shown beside the
    // wrong caption shows a wrong number.
    MapFields m;
    m.sectorLowTags = {1, 2, 2, 20, 20, 20, 29, 29, 29, 29, 17, 18, 16, 16, 16, 6, 24};
    m.walls = 5;
    const std::pair<int, int> pictures[] = {{1680, 1}, {2061, 2}, {1973, 3}, {2370, 4}, {675, 1},
                                            {26, 2},   {47, 4},   {42, 5},   {53, 6},   {52, 7},
                                            {1348, 8}, {100, 9},  {51, 10},  {54, 11},  {61, 12}};
    for (const auto& [picture, times] : pictures)
        for (int i = 0; i < times; ++i)
            m.spritePictures << picture;
    f.root.write("maps/CITY.MAP", mapBytes(m));
    ASSERT_TRUE(maps::ShowMapStatistics(f.program(), f.mapFolder(), "CITY.MAP"));
    maps::extendedmapinfo& w = f.program().window<maps::extendedmapinfo>();
    EXPECT_EQ(w.windowTitle(), "Extended Map Info");
    EXPECT_EQ(w.Label1->text(), "CITY.MAP");

    const std::pair<const char*, const char*> shown[] = {
        {"Sectors", "17"},
        {"Walls", "5"},
        {"Sprites", "85"},
        {"Above Water Sectors", "1"},
        {"Below Water Sectors", "2"},
        {"Up-Down Doors", "3"},
        {"\"Teeth\" Doors", "4"},
        {"Normal up down elevators", "5"},
        {"Assault Troopers", "1"},
        {"Pig Cops", "2"},
        {"Pig Cop Recon Vehic.", "3"},
        {"Slimer and Pods", "5"},
        {"Hand Bombs", "6"},
        {"Devistator Ammo", "5"},
        // Each item under the name the game's definitions give its picture.
        {"First Aid Packs", "6"}, // FIRSTAID 53
        {"Large Health", "7"},    // SIXPAK 52
        {"HoloDukes", "8"},       // HOLODUKE 1348
        {"Atomic Healths", "9"},  // 100
        {"Small Health", "10"},   // COLA 51
        {"Shields/Armor", "11"},  // SHIELD 54
        {"Boots", "12"},          // BOOTS 61
        {"Octabrain", "0"},
        {"Shrinker Crystals", "0"},
    };
    for (const auto& [caption, value] : shown)
        EXPECT_EQ(valueBeside(w, caption), value) << caption;
    EXPECT_EQ(w.findChildren<QLineEdit*>().size(), 48);
}

TEST(MapStatisticsWindow, ActivationShowsTheLatestCountedMap) {
    ProgramFixture f;
    MapFields first;
    first.spritePictures = {21, 21};
    f.root.write("maps/ONE.MAP", mapBytes(first));
    f.root.write("maps/TWO.MAP", mapBytes(MapFields{}));
    ASSERT_TRUE(maps::ShowMapStatistics(f.program(), f.mapFolder(), "ONE.MAP"));
    maps::extendedmapinfo& w = f.program().window<maps::extendedmapinfo>();
    EXPECT_EQ(valueBeside(w, "Pistols"), "2");

    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    // The Maps page's "Statisitics" reads another map without showing the window; coming back
    // to the window shows that map.
    ASSERT_TRUE(maps::LoadMapStatistics(f.program(), f.mapFolder(), "TWO.MAP"));
    w.Form_Activate();
    EXPECT_EQ(w.Label1->text(), "TWO.MAP");
    EXPECT_EQ(valueBeside(w, "Pistols"), "0");
    EXPECT_EQ(valueBeside(w, "Sprites"), "0");
}

// The counts are unsigned 16-bit numbers: a map with 65,535 sectors says so.
TEST(MapStatisticsWindow, TheLargestCountsShowAsTheyAre) {
    ProgramFixture f;
    MapFields big;
    big.sectorLowTags = QList<int>(65535, 1);
    big.spritePictures = QList<int>(40000, 21);
    f.root.write("maps/BIG.MAP", mapBytes(big));
    ASSERT_TRUE(maps::ShowMapStatistics(f.program(), f.mapFolder(), "BIG.MAP"));
    maps::extendedmapinfo& w = f.program().window<maps::extendedmapinfo>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(valueBeside(w, "Sectors"), "65535");
    EXPECT_EQ(valueBeside(w, "Above Water Sectors"), "65535");
    EXPECT_EQ(valueBeside(w, "Sprites"), "40000");
    EXPECT_EQ(valueBeside(w, "Pistols"), "40000");
    w.Command1->click();
}

TEST(MapStatisticsWindow, TheScrollBarMovesTheFrames) {
    ProgramFixture f;
    maps::extendedmapinfo& w = f.program().window<maps::extendedmapinfo>();
    EXPECT_EQ(w.VScroll1->maximum(), 10000);
    EXPECT_EQ(w.frameTop(w.Frame12), 120);
    w.VScroll1->setValue(10000);
    EXPECT_EQ(w.frameTop(w.Frame4), 1600);
    EXPECT_EQ(w.Frame4->y(), 1600 / 15);
    EXPECT_LT(w.Frame4->y() + w.Frame4->height(), w.Picture1->height() + 1)
        << "the last frame's rows come into view";
    EXPECT_LT(w.Frame12->y(), 0);
    w.VScroll1->setValue(0);
    EXPECT_EQ(w.Frame12->y(), 120 / 15);
}

// Enter and Escape put the window away as Ok does, whichever control has the focus.
TEST(MapStatisticsWindow, EnterAndEscapeCloseIt) {
    ProgramFixture f;
    f.root.write("maps/ONE.MAP", mapBytes(MapFields{}));
    maps::extendedmapinfo& w = f.program().window<maps::extendedmapinfo>();
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(maps::ShowMapStatistics(f.program(), f.mapFolder(), "ONE.MAP"));
        ASSERT_TRUE(testsupport::showActive(w));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        testsupport::pressKey(key);
        EXPECT_TRUE(QTest::qWaitFor([&w] { return !w.isVisible(); })) << "still open";
    }
}

// The wheel scrolls the frames wherever the pointer stands, not only over the scroll bar.
TEST(MapStatisticsWindow, TheWheelScrollsOverTheFrames) {
    ProgramFixture f;
    maps::extendedmapinfo& w = f.program().window<maps::extendedmapinfo>();
    ASSERT_TRUE(testsupport::showActive(w));
    QLabel* caption = w.findChild<QLabel*>("Label2"); // "Above Water Sectors"
    QLineEdit* box = w.findChild<QLineEdit*>("Text1");
    for (QWidget* under : {static_cast<QWidget*>(caption), static_cast<QWidget*>(box),
                           static_cast<QWidget*>(w.Frame3), static_cast<QWidget*>(w.Label1)}) {
        SCOPED_TRACE(under->objectName().toStdString());
        const int before = w.VScroll1->value();
        // A frame's right edge lies beside its last column.
        const QPoint at = under == w.Frame3 ? QPoint(under->width() - 3, under->height() / 2)
                                            : under->rect().center();
        QWidget* hit = w.childAt(under->mapTo(&w, at));
        ASSERT_EQ(hit, under);
        // One notch down, to the widget under the pointer.
        QWheelEvent down(QPointF(at), QPointF(under->mapToGlobal(at)), QPoint(), QPoint(0, -120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(hit, &down);
        EXPECT_GT(w.VScroll1->value(), before);
        EXPECT_EQ(w.frameTop(w.Frame12), 120 - w.VScroll1->value());
    }
}

// An enlarged window gives the frames the room: the panel grows with it and the map's name
// stays above the panel.
TEST(MapStatisticsWindow, TheFramesGrowWithTheWindow) {
    ProgramFixture f;
    maps::extendedmapinfo& w = f.program().window<maps::extendedmapinfo>();
    ASSERT_TRUE(testsupport::showActive(w));
    w.Label1->setText("CITY.MAP");
    const QSize designPanel = w.Picture1->size();
    const int nameGap = w.Picture1->y() - w.Label1->geometry().bottom();
    w.resize(w.width() + 200, w.height() + 400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.Picture1->height() > designPanel.height(); }))
        << "the panel stays " << designPanel.height() << " px tall";
    EXPECT_GE(w.Picture1->height(), designPanel.height() + 380);
    EXPECT_GE(w.Picture1->width(), designPanel.width() + 180);
    EXPECT_EQ(w.Picture1->y() - w.Label1->geometry().bottom(), nameGap)
        << "the name stands right above the panel";
    EXPECT_GE(w.Frame3->width(), w.Picture1->width() - 20) << "the frames fill the panel";

    // Scrolled to the end, the last frame ends inside the panel and nothing lies empty below.
    w.VScroll1->setValue(w.VScroll1->maximum());
    const int bottom = w.Frame4->geometry().bottom();
    EXPECT_LE(bottom, w.Picture1->height());
    EXPECT_GE(bottom, w.Picture1->height() - 20);
}
