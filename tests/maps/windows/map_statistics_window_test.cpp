#include "core/windows/Program.h"
#include "maps/windows/extendedmapinfo.h"
#include "support/gui/program_fixture.h"
#include "support/map_builder.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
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
    maps::extendedmapinfo& w = f.program().extendedMapInfo();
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
    maps::extendedmapinfo& w = f.program().extendedMapInfo();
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
    maps::extendedmapinfo& w = f.program().extendedMapInfo();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    EXPECT_EQ(valueBeside(w, "Sectors"), "65535");
    EXPECT_EQ(valueBeside(w, "Above Water Sectors"), "65535");
    EXPECT_EQ(valueBeside(w, "Sprites"), "40000");
    EXPECT_EQ(valueBeside(w, "Pistols"), "40000");
    w.Command1->click();
}

TEST(MapStatisticsWindow, TheScrollBarMovesTheFrames) {
    ProgramFixture f;
    maps::extendedmapinfo& w = f.program().extendedMapInfo();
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
