/*
 * Runs the file, folder and drive list boxes against real folders in a temporary directory, and
 * checks both what they list and which change signals they send. Signal spies are attached before
 * the action under test, so a count tells a real change from a repeated or refused one. Selection
 * and path getters are read after the setters to show what a refusal leaves as it was. The later
 * tests put the boxes in a shown window, because scrolling and icons can only be judged there.
 */
#include "platform/gui/character_width_combo.h"
#include "platform/gui/list_boxes.h"
#include "support/temp_folders.h"

#include <QComboBox>
#include <QFile>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace platform;
using testsupport::TempFolder;

// Names are matched without regard to case, for the folder and for the pattern, while the box
// reports the spelling found on disk. A refused path must leave folder, selection and signal count
// as they were.
TEST(FileListBox, ListsTheFolderByPatternAndNotifiesRealChangesOnly) {
    TempFolder t;
    t.write("maps/b.map", "");
    t.write("maps/A.MAP", "");
    t.write("maps/notes.txt", "");
    // A folder whose name fits the pattern; it must stay out of the list, which is why two entries
    // are expected and not three.
    t.makeFolder("maps/sub.map");
    t.write("other/C.MAP", "");

    FileListBox list;
    list.setPattern("*.MAP");
    QSignalSpy path(&list, &FileListBox::PathChange);
    QSignalSpy click(&list, &FileListBox::Click);

    ASSERT_TRUE(list.setPath(t.file("MAPS")));
    EXPECT_EQ(list.Path(), t.file("maps")) << "the folder's own spelling";
    EXPECT_EQ(list.property("Path").toString(), t.file("maps"));
    ASSERT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.List(0), "A.MAP");
    EXPECT_EQ(list.List(1), "b.map");
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.FileName(), "");
    EXPECT_EQ(path.count(), 1);

    list.setListIndex(1);
    EXPECT_EQ(list.FileName(), "b.map");
    EXPECT_EQ(list.property("FileName").toString(), "b.map");
    EXPECT_EQ(click.count(), 1);

    // The same folder again is only a re-read; a missing folder changes nothing.
    EXPECT_TRUE(list.setPath(t.file("maps")));
    EXPECT_FALSE(list.setPath(t.file("gone")));
    EXPECT_EQ(path.count(), 1);
    EXPECT_EQ(list.FileName(), "b.map");

    // Two patterns joined by a semicolon: A.MAP and b.map fit the first, notes.txt the second,
    // which makes three.
    list.setPattern("*.map;*.TXT");
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.FileName(), "") << "a new pattern starts without a selection";

    ASSERT_TRUE(list.setPath(t.file("other")));
    EXPECT_EQ(path.count(), 2);
    EXPECT_EQ(list.ListCount(), 1);
}

TEST(FileListBox, RefreshKeepsTheSelectionWhileTheFileIsThere) {
    TempFolder t;
    t.write("rts/ONE.RTS", "");
    t.write("rts/TWO.RTS", "");
    FileListBox list;
    list.setPattern("*.RTS");
    list.setPath(t.file("rts"));
    // Row 1 is TWO.RTS, as the names are sorted.
    list.setListIndex(1);

    // The new name sorts first and pushes TWO.RTS from row 1 to row 2, so the selection has to
    // follow the name; a kept row number would now select ONE.RTS.
    t.write("rts/AAA.RTS", "");
    list.Refresh();
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.FileName(), "TWO.RTS");

    // With its file gone the selection is cleared and does not pass to a neighbouring row.
    QFile::remove(t.file("rts/TWO.RTS"));
    list.Refresh();
    EXPECT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.FileName(), "");
    EXPECT_EQ(list.ListIndex(), -1);
}

// Indexes from 0 count the sub folders, -1 is the open folder and -2 its parent. Plain files are
// neither listed nor accepted as a path.
TEST(DirListBox, OpensFoldersAndListsTheirSubFolders) {
    TempFolder t;
    t.makeFolder("base/zeta");
    t.makeFolder("base/Alpha");
    t.write("base/file.txt", "");

    DirListBox dir;
    QSignalSpy change(&dir, &DirListBox::Change);
    ASSERT_TRUE(dir.setPath(t.file("BASE")));
    EXPECT_EQ(dir.Path(), t.file("base"));
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(dir.ListIndex(), -1) << "the open folder";
    EXPECT_EQ(dir.List(-1), t.file("base"));
    EXPECT_EQ(dir.List(-2), t.path());
    ASSERT_EQ(dir.ListCount(), 2);
    EXPECT_EQ(dir.List(0), t.file("base/Alpha"));
    EXPECT_EQ(dir.List(1), t.file("base/zeta"));

    EXPECT_TRUE(dir.setPath(t.file("base")));
    EXPECT_FALSE(dir.setPath(t.file("base/file.txt")));
    EXPECT_FALSE(dir.setPath(t.file("missing")));
    EXPECT_EQ(change.count(), 1);
    EXPECT_EQ(dir.Path(), t.file("base"));

    t.makeFolder("base/Middle");
    dir.Refresh();
    EXPECT_EQ(dir.ListCount(), 3);
    EXPECT_EQ(dir.List(1), t.file("base/Middle"));
}

TEST(DirListBox, ADriveOpensItsLastFolderAndTheSameDriveStays) {
    TempFolder t;
    t.makeFolder("one/two");
    DirListBox dir;
    dir.setPath(t.file("one/two"));
    // Attached after the first setPath, so the count covers only what choosing the drive does.
    QSignalSpy change(&dir, &DirListBox::Change);

    const QString drive = volumeOf(t.path());
    EXPECT_TRUE(dir.setPathToDrive(drive));
    EXPECT_EQ(dir.Path(), t.file("one/two"));
    EXPECT_EQ(change.count(), 0);
    EXPECT_FALSE(dir.setPathToDrive(t.file("no such drive")));
}

TEST(DriveListBox, TakesTheDriveThatHoldsAPath) {
    TempFolder t;
    DriveListBox drives;
    EXPECT_TRUE(volumeRoots().contains("/"));
    EXPECT_TRUE(volumeRoots().contains(volumeOf(t.path())));

    // Starting from the root gives a known state: if the temporary folder lies on the root volume
    // the next call changes nothing and sends no signal, otherwise it sends one.
    ASSERT_TRUE(drives.setDrive("/"));
    QSignalSpy change(&drives, &DriveListBox::Change);
    ASSERT_TRUE(drives.setDrive(t.path()));
    EXPECT_EQ(drives.Drive(), volumeOf(t.path()));
    EXPECT_EQ(change.count(), drives.Drive() == "/" ? 0 : 1);

    const int before = change.count();
    // None of these folders exists, yet the path still leads to the drive that would hold it.
    EXPECT_TRUE(drives.setDrive(t.file("a/b/c")));
    EXPECT_EQ(change.count(), before) << "same drive, no change";
    EXPECT_FALSE(drives.setDrive("  "));
}

// As wide as its characters and an icon, as Qt's own policy for that makes a box, however long
// what it lists; the drive box is eight characters wide.
TEST(CharacterWidthComboBox, IsAsWideAsItsCharactersWhateverItLists) {
    for (const int characters : {8, 13}) {
        CharacterWidthComboBox box(nullptr, characters);
        QComboBox reference;
        reference.setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        reference.setMinimumContentsLength(characters);
        // Sixty wide letters exceed both 8 and 13 characters, so a box that sized itself to its
        // entries would differ from the reference.
        for (QComboBox* b : {static_cast<QComboBox*>(&box), &reference})
            b->addItem(QString(60, QLatin1Char('W')));
        EXPECT_EQ(box.sizeHint(), reference.sizeHint()) << characters;
        EXPECT_EQ(box.minimumSizeHint(), reference.minimumSizeHint()) << characters;
    }
    DriveListBox drives;
    EXPECT_EQ(drives.sizeHint(), CharacterWidthComboBox(nullptr, 8).sizeHint());
}

// A folder list filled while hidden shows its open folder in its middle when it is seen.
TEST(DirListBox, AListFilledWhileHiddenShowsItsOpenFolderWhenSeen) {
    TempFolder t;
    t.makeFolder("a/b/c/d/e/f/g/h/open");
    // With the ancestors above it, this is far more than 150 pixels of rows can show, so the open
    // folder is only visible if the list scrolls to it.
    for (int i = 0; i < 30; ++i)
        t.makeFolder(QStringLiteral("a/b/c/d/e/f/g/h/open/sub%1").arg(i, 2, 10, QLatin1Char('0')));
    QWidget window;
    auto* dir = new DirListBox(&window);
    dir->setGeometry(0, 0, 200, 150);
    window.resize(220, 170);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    dir->hide(); // as on a page not in front
    ASSERT_TRUE(dir->setPath(t.file("a/b/c/d/e/f/g/h/open")));
    dir->show();
    // Lets the events queued by showing the list run before the row is measured.
    QCoreApplication::processEvents();
    const QRect row = dir->visualItemRect(dir->currentItem());
    const QRect view = dir->viewport()->rect();
    EXPECT_TRUE(row.top() >= view.top() && row.bottom() <= view.bottom())
        << "open folder at " << row.y();
    // One row of tolerance, so the row need not sit on the exact middle pixel.
    EXPECT_LE(std::abs(row.center().y() - view.center().y()), row.height())
        << "in the middle of the list";
}

// The style's icons: a drive on each drive, an open folder on the open folder and its
// ancestors, a closed one on each sub folder; there whenever the lists are seen, refilled too.
TEST(ListBoxIcons, ShowTheStylesDriveAndFolderIcons) {
    TempFolder t;
    t.makeFolder("base/inner/deep");
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* drives = new DriveListBox;
    auto* dir = new DirListBox;
    layout->addWidget(drives);
    layout->addWidget(dir);
    ASSERT_TRUE(dir->setPath(t.file("base")));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // QIcon has no equality operator, so icons are compared as rendered 16 pixel images.
    const auto image = [](const QIcon& icon) { return icon.pixmap(16).toImage(); };
    const QImage drive = image(window.style()->standardIcon(QStyle::SP_DriveHDIcon));
    const QImage open = image(window.style()->standardIcon(QStyle::SP_DirOpenIcon));
    const QImage closed = image(window.style()->standardIcon(QStyle::SP_DirClosedIcon));
    // Without these two checks, empty or identical style icons would let the comparisons below
    // pass whatever the lists show.
    ASSERT_FALSE(drive.isNull());
    ASSERT_NE(open, closed);
    const auto expectFolderIcons = [&](const char* when) {
        // Rows run from the outermost ancestor down to the open folder, which is the current row;
        // the rows after it are its sub folders.
        for (int row = 0; row < dir->count(); ++row)
            EXPECT_EQ(image(dir->item(row)->icon()), row <= dir->currentRow() ? open : closed)
                << when << ", row " << row;
    };

    ASSERT_GT(drives->count(), 0);
    for (int i = 0; i < drives->count(); ++i)
        EXPECT_EQ(image(drives->itemIcon(i)), drive) << "drive " << i;
    expectFolderIcons("shown");
    ASSERT_TRUE(dir->setPath(t.file("base/inner")));
    expectFolderIcons("opened a sub folder");
    drives->Refresh();
    EXPECT_EQ(image(drives->itemIcon(0)), drive) << "drives read again";
}
