/*
 * Drives the maps page of a started program against real files in a temporary map folder, and
 * checks what the page, the launch page's map lists and the side windows show or write. Each test
 * builds a fresh MapsStarted, selects a map through pick() or a real click, triggers a button,
 * menu action or list signal, then reads back widgets, files and recorders. Message boxes, file
 * choosers and name inputs are scripted through the fixture's prompts before the action that
 * raises them. Files written after start-up under a new name need a list refresh before they can
 * be selected.
 */
#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "core/file_limits.h"
#include "core/windows/BrenvaMovefrm.h"
#include "launch/launch_state.h"
#include "launch/windows/LaunchPage.h"
#include "maps/map_companions.h"
#include "maps/maps_state.h"
#include "maps/windows/MapsPage.h"
#include "maps/windows/ViewMapTextFrm.h"
#include "maps/windows/extendedmapinfo.h"
#include "platform/dosfs.h"
#include "platform/file_names.h"
#include "setupfile/windows/GameSettingsTab.h"
#include "support/file_size_limit.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"
#include "support/huge_file.h"
#include "support/locked_folder.h"
#include "support/map_builder.h"
#include "support/raw_names.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <QTest>
#include <QtEndian>
#include <gtest/gtest.h>

using maps::MapsPage;
using platform::FileListBox;
using testsupport::mapBytes;
using testsupport::MapFields;
using testsupport::ProgramFixture;

namespace {

// A started program whose map folder holds CITY.MAP (with description, music and a tile file)
// and DOCKS.MAP (nothing beside it). The map editor, the music player and the context menus
// are recorded instead of shown.
struct MapsStarted {
    // The maps and their companions are on disk before startUp(), so tests can select them without
    // refreshing. The hooks are set afterwards, on the parts of the running program. They capture
    // this, so the object has to stay where it was built; the tests keep it as a local variable.
    MapsStarted() {
        MapFields city;
        // These sizes come back in the statistics: three tags make 3 sectors, 12 walls, and seven
        // pictures make 7 sprites. The companions are written as "city" beside "CITY.MAP", so
        // finding them has to ignore letter case.
        city.sectorLowTags = {1, 16, 19};
        city.walls = 12;
        city.spritePictures = {1680, 1700, 26, 47, 1348, 100, 21};
        f.root.write("maps/CITY.MAP", mapBytes(city));
        f.root.write("maps/city.TXT", "City by night\r\nSecond line\r\n");
        f.root.write("maps/city.mid", "music");
        f.root.write("maps/CITY.00A", "tiles");
        MapFields docks;
        docks.sectorLowTags = {2};
        docks.walls = 3;
        f.root.write("maps/DOCKS.MAP", mapBytes(docks));
        f.startUp();
        page().launchMapEditor = [this](const QString& path) { edited << path; };
        page().playMapMusic = [this](const QString& path) { played << path; };
        auto record = [this](QMenu& menu, const QPoint&) { opened << menu.objectName(); };
        page().openMenu = record;
        lp().openMenu = record;
    }
    MapsPage& page() { return f.program().part<maps::MapsPage>(); }
    launch::LaunchPage& lp() { return f.program().part<launch::LaunchPage>(); }
    QString map(const QString& name) const { return f.mapFolder() + "/" + name; }
    // The path is resolved before opening, so asking for "CITY.TXT" also reads a file stored as
    // "city.TXT". A file that cannot be opened gives "(missing)", which keeps it apart from an
    // empty one.
    QByteArray read(const QString& path) {
        QFile file(platform::dosfs::resolve(path));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // Selects a map by name in a list, as a click with the left button does.
    void pick(FileListBox* list, const QString& name) {
        // A name the list lacks leaves the selection as it was, and the check below then reports
        // it.
        for (int i = 0; i < list->ListCount(); ++i)
            if (list->List(i) == name)
                list->setListIndex(i);
        // A failed ASSERT in a helper ends only the helper: the test records the failure and
        // carries on after pick().
        ASSERT_EQ(list->FileName(), name);
        // The release is emitted by hand because setting the index stands only for the selection;
        // the page's reaction to a click hangs on this signal. Right-button tests emit their own
        // second release afterwards.
        emit list->MouseUp(Qt::LeftButton, QPoint());
    }
    void pick(const QString& name) { pick(page().FileListMap, name); }

    ProgramFixture f;
    QStringList edited, played, opened;
};

// Builds a tile file with a 16-byte header of four little-endian numbers and 64 filler bytes. The
// last tile is inclusive: artFile(2304) covers 2304 to 2559, which is 256 tiles.
QByteArray artFile(std::int32_t firstTile) {
    QByteArray bytes(16 + 64, 'p');
    qToLittleEndian<std::int32_t>(1, bytes.data());
    qToLittleEndian<std::int32_t>(256, bytes.data() + 4);
    qToLittleEndian<std::int32_t>(firstTile, bytes.data() + 8);
    qToLittleEndian<std::int32_t>(firstTile + 255, bytes.data() + 12);
    return bytes;
}

} // namespace

// Covers the three ways the selection can change here: a mouse release, a key release and a change
// of folder. Editing is switched on again before the second and third, so that each has something
// to end.
TEST(MapsPage, ChoosingAMapShowsItsDescriptionReadOnly) {
    MapsStarted s;
    MapsPage& p = s.page();
    EXPECT_EQ(p.FileListMap->Path(), s.f.mapFolder());
    EXPECT_TRUE(p.txtBoxMaptxt->isReadOnly());

    s.pick("CITY.MAP");
    // The file's CR LF line ends become single line feeds in the box.
    EXPECT_EQ(p.txtBoxMaptxt->toPlainText(), "City by night\nSecond line\n");
    p.Command16->click();
    EXPECT_FALSE(p.txtBoxMaptxt->isReadOnly());

    // A key released in the list shows the newly selected map and ends editing.
    p.FileListMap->setListIndex(1);
    emit p.FileListMap->KeyUp(Qt::Key_Down);
    EXPECT_EQ(p.txtBoxMaptxt->toPlainText(), "Text file does not exist for : DOCKS.MAP");
    EXPECT_TRUE(p.txtBoxMaptxt->isReadOnly());

    // A folder change ends editing too.
    p.Command16->click();
    s.f.root.makeFolder("maps/sub");
    // The folder was made after the directory list was read, so the list is refreshed before the
    // new path is set.
    p.DirListMAP->Refresh();
    p.DirListMAP->setPath(s.map("sub"));
    EXPECT_EQ(p.FileListMap->ListCount(), 0);
    EXPECT_TRUE(p.txtBoxMaptxt->isReadOnly());
    EXPECT_TRUE(s.f.prompts.shown().isEmpty());
}

// Choosing maps with the mouse and the arrow keys finds each description in the listing the
// page holds: no folder is read again, whatever the letter case of the description.
TEST(MapsPage, ChoosingAMapReadsNoFolder) {
    MapsStarted s;
    // The names are zero-padded, M000 to M299, so they sort in number order after CITY.MAP and
    // DOCKS.MAP. That order is what the arrow keys walk through below.
    for (int i = 0; i < 300; ++i)
        s.f.root.write(QStringLiteral("maps/M%1.MAP").arg(i, 3, 10, QLatin1Char('0')), "m");
    s.f.root.write("maps/M001.txt", "first");
    s.f.root.write("maps/m002.TXT", "second");
    MapsPage& p = s.page();
    app::BRENVAMain& main = app::mainWindow(s.f.program());
    // Real clicks and key presses need the page to be shown in an active window; the emitted
    // signals used elsewhere do not.
    main.showPage(app::BRENVAMain::MapsPageIndex);
    ASSERT_TRUE(testsupport::showActive(main));
    p.Command15->click(); // "Refresh Lists" reads the folder once
    // The 300 written maps plus CITY.MAP and DOCKS.MAP; the two text files are not listed.
    ASSERT_EQ(p.FileListMap->ListCount(), 302);

    // The count is taken after the refresh, so a folder read by the click or by one of the five
    // key presses makes the final comparison fail.
    const quint64 before = platform::dosfs::folderListingCount();
    testsupport::clickRow(p.FileListMap, 0);
    EXPECT_EQ(p.txtBoxMaptxt->toPlainText(), "City by night\nSecond line\n");
    ASSERT_EQ(QApplication::focusWidget(), p.FileListMap);
    // Five presses of Down from row 0 reach DOCKS, M000, M001, M002 and M003. The two with a
    // description differ from their maps in the letter case of the extension or of the whole name.
    const QStringList expected = {"Text file does not exist for : DOCKS.MAP",
                                  "Text file does not exist for : M000.MAP", "first", "second",
                                  "Text file does not exist for : M003.MAP"};
    for (const QString& text : expected) {
        testsupport::pressKey(Qt::Key_Down);
        EXPECT_EQ(p.txtBoxMaptxt->toPlainText(), text) << p.FileListMap->FileName().toStdString();
    }
    EXPECT_EQ(platform::dosfs::folderListingCount(), before);
}

// The description and the statistics shown are the selected map's: a folder change or a map
// moved away takes them off the page; descriptions keep their text pictures in a fixed font.
TEST(MapsPage, WhatThePageShowsFollowsTheList) {
    MapsStarted s;
    MapsPage& p = s.page();
    EXPECT_TRUE(QFontInfo(p.txtBoxMaptxt->font()).fixedPitch());
    app::BRENVAMain& main = app::mainWindow(s.f.program());
    main.showPage(app::BRENVAMain::MapsPageIndex);
    ASSERT_TRUE(testsupport::showActive(main));
    // Samples the description, the sector count, the map's name and the size in K: enough to tell
    // whether the text box and the statistics panel were emptied together.
    const auto shown = [&p] {
        return QStringList{p.txtBoxMaptxt->toPlainText(), p.Text2->text(), p.Text5->text(),
                           p.Text7->text()};
    };
    const QStringList empty = {"", "", "", ""};

    testsupport::clickRow(p.FileListMap, 1);
    ASSERT_EQ(p.FileListMap->FileName(), "DOCKS.MAP");
    p.Command22->click();
    ASSERT_EQ(p.Text5->text(), "DOCKS.MAP");
    // Moved away, and the lists refreshed.
    s.f.root.makeFolder("away");
    // The file is moved behind the page's back, so the page can learn of it only through the
    // refresh that follows.
    ASSERT_TRUE(QFile::rename(s.map("DOCKS.MAP"), s.f.root.file("away/DOCKS.MAP")));
    p.Command15->click();
    EXPECT_EQ(p.FileListMap->ListIndex(), -1);
    EXPECT_EQ(shown(), empty);

    // With DOCKS.MAP gone, CITY.MAP is the only row left.
    testsupport::clickRow(p.FileListMap, 0);
    ASSERT_EQ(p.FileListMap->FileName(), "CITY.MAP");
    p.Command22->click();
    EXPECT_EQ(shown()[0], "City by night\nSecond line\n");
    // Refreshed with the map still there, everything stays.
    const QStringList city = shown();
    p.Command15->click();
    EXPECT_EQ(shown(), city);
    // Another folder.
    s.f.root.makeFolder("maps/sub");
    p.DirListMAP->Refresh();
    p.DirListMAP->setPath(s.map("sub"));
    EXPECT_EQ(shown(), empty);
    EXPECT_TRUE(s.f.prompts.shown().isEmpty());
}

// Follows a description through editing: unlock the box, fill it from the template, replace the
// text and save. Saving leaves the box editable, unlike choosing another map.
TEST(MapsPage, DescriptionsAreSavedAsDosTextAndTheTemplateFillsTheBox) {
    MapsStarted s;
    MapsPage& p = s.page();
    s.pick("CITY.MAP");
    p.Command16->click();
    p.Command17->click();
    const QByteArray templ = s.read(s.f.programFolder() + "/MapText.Txt");
    // An empty or missing template would make the next comparison prove little, so the test stops
    // here if nothing was read.
    ASSERT_FALSE(templ.isEmpty());
    EXPECT_EQ(p.txtBoxMaptxt->toPlainText(), maps::descriptionText(templ));
    EXPECT_FALSE(p.txtBoxMaptxt->isReadOnly());

    p.txtBoxMaptxt->setPlainText("Title : City\nAuthor : me");
    p.Command18->click();
    // The text typed had one bare line feed and no line end after its last line; the saved file
    // has CR LF after both lines.
    EXPECT_EQ(s.read(s.map("CITY.TXT")), "Title : City\r\nAuthor : me\r\n");
    EXPECT_EQ(platform::dosfs::list(s.f.mapFolder(), "*.txt"), QStringList{"city.TXT"})
        << "the existing file is replaced, not twinned";
    EXPECT_FALSE(p.txtBoxMaptxt->isReadOnly());
    EXPECT_TRUE(s.f.prompts.shown().isEmpty());
}

// Makes reading and writing fail in turn. A missing template leaves the box's text alone, and a
// description that cannot be saved is reported with the map's name.
TEST(MapsPage, DescriptionFailuresAreReported) {
    MapsStarted s;
    MapsPage& p = s.page();
    s.pick("DOCKS.MAP");
    const QString before = p.txtBoxMaptxt->toPlainText();

    QFile::remove(s.f.programFolder() + "/MapText.Txt");
    s.f.prompts.expectMessage("Fresh Template");
    p.Command17->click();
    EXPECT_EQ(p.txtBoxMaptxt->toPlainText(), before);
    EXPECT_TRUE(s.f.prompts.shown().last().text.contains("MapText.Txt"));

    // A folder where the description belongs cannot be written over.
    s.f.root.makeFolder("maps/DOCKS.txt");
    s.f.prompts.expectMessage("Save Desc.");
    p.Command18->click();
    EXPECT_TRUE(s.f.prompts.shown().last().text.contains("DOCKS.MAP"));
    EXPECT_TRUE(s.f.prompts.allAnswered());
}

// Maps whose names differ only in letter case would share one description: saving one is
// refused, naming the other, whatever order the folder lists them in.
TEST(MapsPage, CaseTwinsDoNotShareADescription) {
    // The pair can exist only on a file system that tells letter case apart. Each order gets its
    // own MapsStarted below, so the two files are created in a fresh folder both times.
    const QStringList orders[] = {{"TWIN.MAP", "twin.map"}, {"twin.map", "TWIN.MAP"}};
    for (const QStringList& order : orders) {
        SCOPED_TRACE(order.join(" then ").toStdString());
        MapsStarted s;
        MapsPage& p = s.page();
        for (const QString& name : order)
            s.f.root.write("maps/" + name, mapBytes({}));
        s.f.root.write("maps/twin.txt", "the lower one's");
        p.FileListMap->Refresh();
        for (const QString& chosen : order) {
            s.pick(chosen);
            p.Command16->click();
            p.txtBoxMaptxt->setPlainText("replaced");
            s.f.prompts.expectMessage("Save Desc.");
            p.Command18->click();
            ASSERT_TRUE(s.f.prompts.allAnswered());
            const QString text = s.f.prompts.shown().last().text;
            // The index picks the twin that was not chosen: with order[0] selected the message has
            // to contain order[1], and the other way round.
            EXPECT_TRUE(text.contains(order[chosen == order[0] ? 1 : 0])) << text.toStdString();
            EXPECT_EQ(s.read(s.map("twin.txt")), "the lower one's");
        }
    }
}

// A map whose name holds a byte that is no UTF-8 is listed, described, counted and its
// description saved under its own name.
TEST(MapsPage, AMapNamedInBytesThatAreNotUtf8IsHandledAsItsBytes) {
    MapsStarted s;
    MapsPage& p = s.page();
    MapFields cafe;
    cafe.walls = 5;
    const QByteArray maps = QFile::encodeName(s.f.mapFolder());
    // The guards are declared after s, so they are destroyed before the fixture and its folder.
    const testsupport::RemovedAtEnd removed[] = {{maps + "/caf\xE9.map"}, {maps + "/caf\xE9.txt"}};
    ASSERT_TRUE(testsupport::writeRaw(maps + "/caf\xE9.map", mapBytes(cafe)));
    ASSERT_TRUE(testsupport::writeRaw(maps + "/caf\xE9.txt", "Caf\xE9 by day\r\n"));
    p.FileListMap->Refresh();
    // The list shows the decoded form of the raw bytes, so the name to look for goes through the
    // same decoding. Saving has to turn it back into exactly these bytes.
    const QString name = platform::decodeFileName("caf\xE9.map");
    s.pick(name);
    // The byte E9 in the description reads as the Latin-1 letter é. UTF-8 decoding would not give
    // that, since the byte starts no valid sequence here.
    EXPECT_EQ(p.txtBoxMaptxt->toPlainText(), QString::fromLatin1("Caf\xE9 by day\n"));
    p.Command22->click();
    EXPECT_EQ(p.Text3->text(), " 5");
    EXPECT_EQ(p.Text5->text(), name);
    EXPECT_FALSE(p.Text6->text().isEmpty());

    p.Command16->click();
    p.txtBoxMaptxt->setPlainText("Saved");
    p.Command18->click();
    EXPECT_EQ(testsupport::readRaw(maps + "/caf\xE9.txt"), "Saved\r\n");
    // CITY.MAP, DOCKS.MAP and the map named in raw bytes make three.
    EXPECT_EQ(p.FileListMap->ListCount(), 3) << "no new file under another name";
    EXPECT_TRUE(s.f.prompts.shown().isEmpty());
}

// Reads one map through each statistics button. Command22 fills only the panel, while Command23
// fills it and shows the window as well. The counts carry a leading space, which the expected
// texts have to include.
TEST(MapsPage, StatisticsFillThePanel) {
    MapsStarted s;
    MapsPage& p = s.page();
    s.pick("CITY.MAP");
    p.Command22->click();
    EXPECT_EQ(p.Text2->text(), " 3");
    EXPECT_EQ(p.Text3->text(), " 12");
    EXPECT_EQ(p.Text4->text(), " 7");
    EXPECT_EQ(p.Text5->text(), "CITY.MAP");
    EXPECT_EQ(p.Text7->text(), " 0 K");
    EXPECT_FALSE(p.Text6->text().isEmpty());
    EXPECT_EQ(p.Text5->palette().color(QPalette::Text), QColor(0, 0, 255)) << "it has music";
    // existing() looks the window up without creating it, whereas window() would create it and
    // spoil this check.
    EXPECT_EQ(s.f.program().existing<maps::extendedmapinfo>(), nullptr);

    // A bigger map, read through " Extended Info.", which also shows the window.
    MapFields big;
    big.walls = 400;
    // DOCKS.MAP is already in the list, so no refresh is needed: the statistics come from the file
    // as it is when the button is pressed.
    s.f.root.write("maps/DOCKS.MAP", mapBytes(big));
    s.pick("DOCKS.MAP");
    p.Command23->click();
    EXPECT_EQ(p.Text3->text(), " 400");
    EXPECT_EQ(p.Text7->text(), " 12 K");
    // Black again, because DOCKS.MAP has no music; the blue set for CITY.MAP must not linger.
    EXPECT_EQ(p.Text5->palette().color(QPalette::Text), QColor(0, 0, 0));
    maps::extendedmapinfo* window = s.f.program().existing<maps::extendedmapinfo>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Label1->text(), "DOCKS.MAP");
    EXPECT_TRUE(s.f.prompts.shown().isEmpty());
}

// The file date and time show whole in the shown page, read by a person's clicks.
TEST(MapsPage, TheFileDateShowsWhole) {
    MapsStarted s;
    app::BRENVAMain& main = app::mainWindow(s.f.program());
    ASSERT_TRUE(testsupport::showActive(main));
    QTest::mouseClick(main.TabStrip1, Qt::LeftButton, {}, main.TabStrip1->tabRect(3).center());
    MapsPage& p = s.page();
    ASSERT_TRUE(p.isVisible());
    for (int i = 0; i < p.FileListMap->ListCount(); ++i)
        if (p.FileListMap->List(i) == "CITY.MAP")
            testsupport::clickRow(p.FileListMap, i);
    QTest::mouseClick(p.Command22, Qt::LeftButton);
    ASSERT_EQ(p.Text5->text(), "CITY.MAP");
    const QString date = p.Text6->text();
    // The map was written moments ago, so its date falls in the current year. Only the last two
    // digits are looked for, which accepts a short or a long year.
    EXPECT_TRUE(date.contains(QString::number(QDate::currentDate().year() % 100)));
    const int needed = p.Text6->fontMetrics().horizontalAdvance(date);
    // Measures the text in the box's own font and keeps 8 pixels of the width free, so a date that
    // would be cut off fails here.
    EXPECT_LE(needed, p.Text6->width() - 8) << date.toStdString();
    main.hide();
}

TEST(MapsPage, ADamagedMapIsReportedAndChangesNothing) {
    MapsStarted s;
    MapsPage& p = s.page();
    s.pick("CITY.MAP");
    p.Command22->click();
    // A copy, not a reference: it holds CITY.MAP's counts for comparison after the two failed
    // reads.
    const maps::MapStatistics before = s.f.program().share<maps::MapsState>().MapStatistics;

    MapFields f;
    f.spritePictures = {21, 22, 23};
    // The counts in the file still announce three sprites, but the last 10 bytes are gone, so the
    // final record is incomplete.
    s.f.root.write("maps/DOCKS.MAP", mapBytes(f).chopped(10));
    s.pick("DOCKS.MAP");
    // Two boxes are expected, one for each button pressed below.
    s.f.prompts.expectMessage("Map Statistics").expectMessage("Map Statistics");
    p.Command22->click();
    p.Command23->click();
    EXPECT_TRUE(s.f.prompts.allAnswered());
    EXPECT_TRUE(s.f.prompts.shown().last().text.contains("DOCKS.MAP"));
    EXPECT_TRUE(s.f.prompts.shown().last().text.contains("damaged"));
    EXPECT_EQ(s.f.program().share<maps::MapsState>().MapStatistics, before);
    EXPECT_EQ(p.Text5->text(), "") << "CITY.MAP's statistics left with its selection";
    EXPECT_EQ(s.f.program().existing<maps::extendedmapinfo>(), nullptr);
}

// The right-button release is what opens the menu. The left-button release inside pick() opens
// none, which is why a single entry is recorded after the first selection.
TEST(MapsPage, TheMenuOpensOnTheSelectionWithItsMusic) {
    MapsStarted s;
    MapsPage& p = s.page();
    emit p.FileListMap->MouseUp(Qt::RightButton, QPoint());
    EXPECT_TRUE(s.opened.isEmpty()) << "no selection, no menu";

    s.pick("CITY.MAP");
    emit p.FileListMap->MouseUp(Qt::RightButton, QPoint());
    EXPECT_EQ(s.opened, QStringList{"popupMap"});
    EXPECT_TRUE(p.popupmidi->isVisible() && p.Popupasssep->isVisible());
    // The file on disk is "city.mid"; the caption takes the map's own spelling with ".mid" added.
    EXPECT_EQ(p.popupmidi->text(), "CITY.mid");

    s.pick("DOCKS.MAP");
    emit p.FileListMap->MouseUp(Qt::RightButton, QPoint());
    EXPECT_FALSE(p.popupmidi->isVisible() || p.Popupasssep->isVisible());
}

TEST(MapsPage, DeleteTakesTheMapAndEverythingNamedAfterIt) {
    MapsStarted s;
    // CITYSIDE.MAP begins with the same letters and has to survive, so matching on "CITY" without
    // the dot would delete too much. The second tile file shows that more than one block number
    // goes.
    s.f.root.write("maps/CITYSIDE.MAP", "another map");
    s.f.root.write("maps/CITY.09A", "more tiles");
    MapsPage& p = s.page();
    launch::LaunchPage& lp = s.lp();
    p.Command15->click();
    ASSERT_EQ(lp.FileListMAPsp[1]->ListCount(), 3);

    s.pick("CITY.MAP");
    p.popupDeletemap->trigger();
    EXPECT_EQ(platform::dosfs::list(s.f.mapFolder(), "*"),
              (QStringList{"CITYSIDE.MAP", "DOCKS.MAP"}));
    // The page's own list and the three map lists of the launch page are brought up to date by the
    // deletion itself; the test refreshes none of them.
    for (FileListBox* list :
         {p.FileListMap, lp.FileListMAPsp[0], lp.FileListMAPsp[1], lp.FileListMAPdm})
        EXPECT_EQ(list->ListCount(), 2) << list->objectName().toStdString();
    EXPECT_TRUE(s.f.prompts.shown().isEmpty()) << "nothing is asked";
}

// A folder that refuses deletes: the box names each file that stayed and the reason.
TEST(MapsPage, FailedDeletesSayWhichFileAndWhy) {
    // The actions are found by object name. Deleting the map tries four files and has to report
    // the four that stayed, while removing the association concerns only the music.
    const struct {
        const char* action;
        const char* title;
        QStringList stayed;
    } cases[] = {
        {"popupDeletemap", "Delete Map", {"CITY.MAP", "city.TXT", "city.mid", "CITY.00A"}},
        {"popupremoveass", "Remove Association", {"city.mid"}},
    };
    for (const auto& c : cases) {
        MapsStarted s;
        s.pick("CITY.MAP");
        s.f.prompts.expectMessage(c.title);
        {
            // The lock ends with this block, before the files are checked and before the fixture
            // goes away.
            const testsupport::LockedFolder locked(s.f.mapFolder());
            s.page().findChild<QAction*>(c.action)->trigger();
        }
        ASSERT_TRUE(s.f.prompts.allAnswered()) << c.action;
        const QString said = s.f.prompts.shown()[0].text;
        for (const QString& name : c.stayed) {
            EXPECT_TRUE(said.contains(s.map(name))) << said.toStdString();
            EXPECT_TRUE(QFile::exists(s.map(name))) << name.toStdString();
        }
        EXPECT_TRUE(said.contains("Permission denied")) << said.toStdString();
    }
}

// Starts from the launch page's own folder, which differs from the map folder. The dialog has to
// take the source from that list and offer the map folder as the destination.
TEST(MapsPage, MoveOpensTheMoveDialogOnTheMap) {
    MapsStarted s;
    s.f.root.makeFolder("elsewhere");
    s.lp().DirListMapDM->setPath(s.f.root.file("elsewhere"));
    s.f.root.write("elsewhere/FAR.MAP", "map");
    s.lp().FileListMAPdm->Refresh();
    s.pick(s.lp().FileListMAPdm, "FAR.MAP");
    s.lp().popupMoveMapdm->trigger();
    core::BrenvaMovefrm& move = s.f.program().window<core::BrenvaMovefrm>();
    EXPECT_EQ(move.frompath, s.f.root.file("elsewhere"));
    EXPECT_EQ(move.topath, s.f.mapFolder());
    EXPECT_EQ(move.fromfilename, "FAR.MAP");
    EXPECT_EQ(move.windowTitle(), "Move - FAR.MAP");
    EXPECT_TRUE(move.isVisible());
    move.hide();
}

TEST(MapsPage, AssociatingCopiesMusicAndArtBesideTheMap) {
    MapsStarted s;
    const QString song = s.f.root.write("music/SONG.MID", "a song");
    const QString art = s.f.root.write("art/TILES009.ART", artFile(2304));
    const QString art2 = s.f.root.write("art/OTHER.art", artFile(2400));
    const QString shortArt = s.f.root.write("art/SHORT.ART", "tiny");
    const QString text = s.f.root.write("art/NOTES.TXT", "notes");
    s.pick("DOCKS.MAP");
    QAction* associate = s.page().munAssociate3;

    // The answers are used in order, one file chooser for each trigger: the song, then the two
    // tile files.
    s.f.prompts.expectOpenFile(song).expectOpenFile(art).expectOpenFile(art2);
    associate->trigger();
    associate->trigger();
    associate->trigger();
    EXPECT_EQ(s.read(s.map("DOCKS.MID")), "a song");
    EXPECT_TRUE(QFile::exists(song)) << "the chosen file stays where it was";
    // The extension comes from the first tile divided by 256, fraction dropped: 2304 / 256 is 9,
    // and 2400 / 256 is 9.375, also 9. Both files therefore become DOCKS.09A, and the later one is
    // kept.
    EXPECT_EQ(s.read(s.map("DOCKS.09A")), artFile(2400)) << "the same tile block replaces";

    const QStringList before = platform::dosfs::list(s.f.mapFolder());
    // Three choices that copy nothing: a tile file of 4 bytes, shorter than its header, which is
    // reported; a text file, ignored without a message; and a cancelled chooser.
    s.f.prompts.expectOpenFile(shortArt).expectMessage("Associate Music or Art File");
    s.f.prompts.expectOpenFile(text).expectOpenFile(std::nullopt);
    associate->trigger();
    associate->trigger();
    associate->trigger();
    EXPECT_EQ(platform::dosfs::list(s.f.mapFolder()), before);
    EXPECT_TRUE(s.f.prompts.allAnswered());
}

TEST(MapsPage, TheMapEditorOpensOnTheChosenOrANewMap) {
    MapsStarted s;
    MapsPage& p = s.page();
    p.Command1->click();
    EXPECT_TRUE(s.edited.isEmpty()) << "no selection";
    s.pick("CITY.MAP");
    p.Command1->click();
    p.popupEditMap->trigger();
    s.pick(s.lp().FileListMAPdm, "DOCKS.MAP");
    s.lp().popupEditMapdm->trigger();

    // A name without an extension gets ".MAP" and one that has it is kept as typed. An empty
    // answer and a cancelled box do nothing, and a name that leads out of the folder is refused
    // with a message. Only the first two of the five clicks open the editor.
    s.f.prompts.expectInput(QString("mymap")).expectInput(QString("MyMap.map"));
    s.f.prompts.expectInput(QString()).expectInput(std::nullopt);
    s.f.prompts.expectInput(QString("../outside")).expectMessage("New Map Name");
    for (int i = 0; i < 5; ++i)
        p.Command25->click();
    EXPECT_EQ(s.edited, (QStringList{s.map("CITY.MAP"), s.map("CITY.MAP"), s.map("DOCKS.MAP"),
                                     s.map("mymap.MAP"), s.map("MyMap.map")}));
    EXPECT_TRUE(s.f.prompts.allAnswered());
}

TEST(MapsPage, QuickLaunchWritesTheSetupFileThenStartsTheMap) {
    MapsStarted s;
    MapsPage& p = s.page();
    launch::LaunchPage& lp = s.lp();
    launch::LaunchState& state = s.f.program().share<launch::LaunchState>();
    // The DukeMatch panel's RTS choice goes into the setup file.
    s.pick(lp.FileListRTSdm, "DEMO.RTS");
    ASSERT_TRUE(lp.chkboxLoadRTSdm->isChecked());
    // With the file gone, finding it again proves that the click wrote it.
    QFile::remove(s.f.gameFile("DUKE3D.CFG"));

    // No map is selected on the page yet: the setup file is written all the same, and only the
    // start is skipped.
    p.Command11->click();
    EXPECT_TRUE(s.read(s.f.gameFile("DUKE3D.CFG")).contains("DEMO.RTS"));
    EXPECT_TRUE(state.flags.CfgWritten);
    EXPECT_TRUE(s.f.starter.requests.isEmpty()) << "without a map nothing starts";

    s.pick("CITY.MAP");
    s.f.program().part<setupfile::GameSettingsTab>().MIDIusermap->setChecked(true);
    // The flag picks the launcher file: false gives sprDOS.PIF, true gives spvDOS.PIF. The button
    // and the menu action each start once, so both routes are covered.
    state.QSDOSVMode = false;
    p.Command11->click();
    state.QSDOSVMode = true;
    p.mnuquicklaunch->trigger();
    ASSERT_EQ(s.f.starter.requests.size(), 2);
    EXPECT_EQ(s.f.starter.requests[0].launcherFile, s.f.program().core().PifsPath + "/sprDOS.PIF");
    EXPECT_EQ(s.f.starter.requests[1].launcherFile, s.f.program().core().PifsPath + "/spvDOS.PIF");
    EXPECT_EQ(s.f.starter.requests[0].commandLine, "-map " + s.map("CITY.MAP"));
    // Before the start, CITY.00A is copied to the game folder as tiles000.art, and the map's music
    // as dethtoll.mid.
    EXPECT_EQ(s.read(s.f.gameFile("tiles000.art")), "tiles");
    EXPECT_EQ(s.read(s.f.gameFile("dethtoll.mid")), "music") << "the map's own music plays";

    s.f.starter.succeed = false;
    s.f.prompts.expectMessage("Quick Launch");
    p.mnuquicklaunch->trigger();
    EXPECT_TRUE(s.f.prompts.allAnswered());
}

// A disk that takes less than the whole setup file: it stays as it was and the game waits.
TEST(MapsPage, QuickLaunchOnAFullDiskKeepsTheSetupFileAndStartsNothing) {
    MapsStarted s;
    MapsPage& p = s.page();
    s.pick("CITY.MAP");
    const QByteArray cfg = s.read(s.f.gameFile("DUKE3D.CFG"));
    // The file has to be larger than the limit set below, or the write would fit and nothing would
    // fail.
    ASSERT_GT(cfg.size(), 4096);
    s.f.prompts.expectMessage("Quick Launch");
    {
        // The limit lasts only for the click, so the checks afterwards run without it.
        const testsupport::FileSizeLimit limit(4096);
        p.Command11->click();
    }
    EXPECT_EQ(s.read(s.f.gameFile("DUKE3D.CFG")), cfg);
    ASSERT_EQ(s.f.prompts.shown().size(), 1);
    EXPECT_TRUE(s.f.prompts.shown()[0].text.contains("DUKE3D.CFG"));
    EXPECT_TRUE(s.f.starter.requests.isEmpty());
    EXPECT_FALSE(s.f.program().share<launch::LaunchState>().flags.CfgWritten);
}

TEST(MapsPage, DoubleClickStartsTheMapWithoutWritingTheSetupFile) {
    MapsStarted s;
    MapsPage& p = s.page();
    launch::LaunchState& state = s.f.program().share<launch::LaunchState>();
    QFile::remove(s.f.gameFile("DUKE3D.CFG"));
    emit p.FileListMap->DblClick();
    EXPECT_TRUE(s.f.starter.requests.isEmpty());

    s.pick("DOCKS.MAP");
    // The two flags are set to opposite values to show that SPDOSVMode decides here: true starts
    // the virtual DOS launcher although QSDOSVMode is false.
    state.SPDOSVMode = true;
    state.QSDOSVMode = false;
    emit p.FileListMap->DblClick();
    state.SPDOSVMode = false;
    emit p.FileListMap->DblClick();
    ASSERT_EQ(s.f.starter.requests.size(), 2);
    EXPECT_TRUE(s.f.starter.requests[0].launcherFile.endsWith("/DUKESTARTVirtualDOS.PIF"));
    EXPECT_TRUE(s.f.starter.requests[1].launcherFile.endsWith("/DUKESTARTRealDOS.PIF"));
    EXPECT_EQ(s.f.starter.requests[1].commandLine, "-map " + s.map("DOCKS.MAP"));
    EXPECT_FALSE(QFile::exists(s.f.gameFile("DUKE3D.CFG")));
}

TEST(MapsPage, TheSinglePlayerMenuWorksOnTheListThatOpenedIt) {
    MapsStarted s;
    launch::LaunchPage& lp = s.lp();
    // The other list holds a different selection, so an action that used the wrong list would
    // start, play or edit DOCKS.MAP.
    s.pick(lp.FileListMAPsp[0], "DOCKS.MAP");
    s.pick(lp.FileListMAPsp[1], "CITY.MAP");
    emit lp.FileListMAPsp[1]->MouseUp(Qt::RightButton, QPoint());
    ASSERT_EQ(s.opened, QStringList{"popupmapsp"});
    EXPECT_TRUE(lp.popupmidisp->isVisible());

    lp.mnuquicklaunch1->trigger();
    lp.popupplaymidisp->trigger();
    lp.popupEditMapsp->trigger();
    ASSERT_EQ(s.f.starter.requests.size(), 1);
    EXPECT_EQ(s.f.starter.requests[0].commandLine, "-map " + s.map("CITY.MAP"));
    EXPECT_EQ(s.played, QStringList{s.map("CITY.mid")});
    EXPECT_EQ(s.edited, QStringList{s.map("CITY.MAP")});

    lp.popupremovemidisp->trigger();
    EXPECT_FALSE(maps::MapHasMusic(s.f.mapFolder(), "CITY.MAP"));
    EXPECT_TRUE(s.f.prompts.shown().isEmpty());
}

TEST(MapsPage, TheViewerShowsTheChoosersMapDescription) {
    MapsStarted s;
    launch::LaunchPage& lp = s.lp();
    s.pick(lp.FileListMAPdm, "CITY.MAP");
    lp.popupViewTextInfoMapdm->trigger();
    maps::ViewMapTextFrm& viewer = s.f.program().window<maps::ViewMapTextFrm>();
    EXPECT_TRUE(viewer.isVisible());
    EXPECT_EQ(viewer.windowTitle(), "Viewing ");
    EXPECT_EQ(viewer.txtboxMapTxt->toPlainText(), "City by night\nSecond line\n");

    s.pick(lp.FileListMAPdm, "DOCKS.MAP");
    lp.popupViewTextInfoMapdm->trigger();
    EXPECT_EQ(viewer.txtboxMapTxt->toPlainText(), "Text file does not exist for : DOCKS.MAP");
    viewer.mnuclose->trigger();
    EXPECT_FALSE(viewer.isVisible());
    // The same address after closing means the window was kept for the next use.
    EXPECT_EQ(&s.f.program().window<maps::ViewMapTextFrm>(), &viewer) << "hidden, not destroyed";
}

// Both description boxes say why a description far larger than any real one is not shown.
TEST(MapsPage, ADescriptionFarTooLargeIsNotRead) {
    MapsStarted s;
    // 60 << 20 is 62,914,560 bytes. The message has to name the file, this size and the bound.
    ASSERT_TRUE(testsupport::makeHuge(s.map("city.TXT"), 60 << 20));
    s.pick("CITY.MAP");
    const QString page = s.page().txtBoxMaptxt->toPlainText();
    EXPECT_TRUE(testsupport::namesFileSizeAndBound(page, s.map("city.TXT"), 60 << 20,
                                                   core::limits::kMapDescription))
        << page.left(200).toStdString();

    s.pick(s.lp().FileListMAPdm, "CITY.MAP");
    s.lp().popupViewTextInfoMapdm->trigger();
    const QString viewer = s.f.program().window<maps::ViewMapTextFrm>().txtboxMapTxt->toPlainText();
    EXPECT_EQ(viewer, page);
}

// The launch page's menu fills the window only, so the panel stays empty although the same map
// folder is in use. The page's own menu action fills both.
TEST(MapsPage, ChooserStatisticsShowTheWindowButLeaveThePanel) {
    MapsStarted s;
    s.pick(s.lp().FileListMAPdm, "CITY.MAP");
    s.lp().popupStatisticsMapdm->trigger();
    maps::extendedmapinfo* window = s.f.program().existing<maps::extendedmapinfo>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Label1->text(), "CITY.MAP");
    EXPECT_TRUE(s.page().Text5->text().isEmpty());

    s.pick("DOCKS.MAP");
    s.page().popupStatisticsMap->trigger();
    EXPECT_EQ(window->Label1->text(), "DOCKS.MAP");
    EXPECT_EQ(s.page().Text5->text(), "DOCKS.MAP") << "the page's own menu fills the panel";
}
