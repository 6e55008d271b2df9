#include "platform/gui/qt_prompts.h"
#include "support/gui/window_driving.h"
#include "support/temp_folders.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <functional>
#include <gtest/gtest.h>

using platform::QtPrompts;

namespace {

// The dialog's detail list, once it lists the folder's entries.
QTreeView* loadedList(QDialog& dialog) {
    auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    const bool loaded =
        list && QTest::qWaitFor([list] {
            return list->isVisible() && list->model()->rowCount(list->rootIndex()) > 0;
        });
    return loaded ? list : nullptr;
}

// Whether the detail list's Size, Type and Date columns are each as wide as their entries.
bool columnsShowTheirEntries(const QTreeView* list) {
    for (int column = 1; column <= 3; ++column)
        if (list->header()->sectionSize(column) <
            static_cast<const QAbstractItemView*>(list)->sizeHintForColumn(column))
            return false;
    return true;
}

} // namespace

// Every chooser opens its dialog wide enough for its Size, Type and Date columns to show whole,
// and at the size the user last gave one of them.
TEST(FileDialogs, ShowTheirColumnsWholeAndKeepTheSizeTheUserGave) {
    testsupport::TempFolder folder;
    folder.write("LONGNAMEDGROUP.CGP", QByteArray(326, 'x'));
    folder.makeFolder("a folder with a long name");
    QtPrompts prompts;
    const std::function<void()> open[] = {
        [&] { prompts.openFile("CON Editor Load", folder.path(), "Con Group Files (*.CGP)"); },
        [&] { prompts.saveFile("Save", folder.path(), "All files (*)"); },
        [&] { prompts.chooseFolder("Select a folder", folder.path()); },
    };
    QSize given;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        bool checked = false;
        testsupport::onNextDialog(nullptr, [&](QDialog& dialog) {
            if (given.isValid()) {
                EXPECT_EQ(dialog.size(), given) << "the size the user gave the last one";
            }
            QTreeView* list = loadedList(dialog);
            if (!list) {
                ADD_FAILURE() << "the dialog never listed the folder";
            } else {
                // The widths follow the listing.
                EXPECT_TRUE(QTest::qWaitFor([list] { return columnsShowTheirEntries(list); }))
                    << "the Size, Type or Date column is cut";
                EXPECT_LE(list->header()->length(), list->viewport()->width())
                    << "the columns fit the dialog";
                checked = true;
            }
            given = dialog.size() + QSize(37 * (i + 1), 11);
            dialog.resize(given);
            dialog.reject();
        });
        open[i]();
        EXPECT_TRUE(checked);
    }
}

// An input box is wide enough for its whole title beside the title bar's icon and buttons,
// however short the question under it.
TEST(InputBoxes, ShowTheirWholeTitle) {
    QWidget owner;
    ASSERT_TRUE(testsupport::showActive(owner));
    QtPrompts prompts;
    for (const QString& title : {QStringLiteral("Directory Name"),
                                 QStringLiteral("Enter a Con Group Descriptor for the new one")}) {
        SCOPED_TRACE(title.toStdString());
        int width = 0;
        int needed = 0;
        testsupport::onNextDialog(&owner, [&](QDialog& box) {
            const QFontMetrics metrics(box.font());
            width = box.width();
            // The title, the window icon and three title-bar buttons, each about two lines wide.
            needed = metrics.horizontalAdvance(title) + 8 * metrics.height();
            testsupport::typeKeys("x");
            testsupport::pressKey(Qt::Key_Return);
        });
        EXPECT_EQ(prompts.inputText(title, "Name?", {}), QString("x"));
        EXPECT_GE(width, needed);
    }
}

// A dialog that opens on an empty folder fits its columns to the folders the user goes to next:
// up to the game folder, then by name to another one.
TEST(FileDialogs, FitTheirColumnsToTheFolderTheUserGoesTo) {
    testsupport::TempFolder root;
    root.makeFolder("game");
    const QString empty = root.makeFolder("game/sessions");
    root.write("game/DUKE3D-NETWORK-EVENING.CFG", QByteArray(5326, 'x'));
    root.write("game/a.cfg", "x");
    const QString other = root.makeFolder("configurations with a long name");
    root.write("configurations with a long name/b.cfg", QByteArray(1234567, 'x'));
    QtPrompts prompts;
    bool checked = false;
    testsupport::onNextDialog(nullptr, [&](QDialog& dialog) {
        auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        auto* up = dialog.findChild<QToolButton*>(QStringLiteral("toParentButton"));
        if (!list || !name || !up) {
            ADD_FAILURE() << "no detail list, file name box or parent folder button";
            dialog.reject();
            return;
        }
        const QHeaderView* header = list->header();
        // Each column as wide as its entries, and all of them inside the list.
        const auto whole = [list, header] {
            return columnsShowTheirEntries(list) && header->length() <= list->viewport()->width();
        };
        const auto shows = [list](int rows) {
            return QTest::qWaitFor(
                [list, rows] { return list->model()->rowCount(list->rootIndex()) == rows; });
        };
        EXPECT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
        // The empty folder is listed: the dialog's model has read it.
        auto* model = qobject_cast<QFileSystemModel*>(list->model());
        ASSERT_NE(model, nullptr);
        QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return model->filePath(list->rootIndex()) == empty &&
                   (!loaded.isEmpty() || !model->canFetchMore(list->rootIndex()));
        }));

        QTest::mouseClick(up, Qt::LeftButton);
        EXPECT_TRUE(shows(3)) << "the game folder was never listed";
        EXPECT_TRUE(QTest::qWaitFor(whole)) << "cut in the game folder";

        name->setFocus();
        QTest::keyClicks(name, other);
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_TRUE(shows(1)) << "the other folder was never listed";
        EXPECT_TRUE(QTest::qWaitFor(whole)) << "cut in the other folder";
        checked = true;
        dialog.reject();
    });
    prompts.openFile("Load Configuration", empty, "Configuration files (*.cfg *.CFG)");
    EXPECT_TRUE(checked);
}
