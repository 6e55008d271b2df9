/*
 * Tests the helpers that other window tests use to pick entries and click rows: they must do the
 * step, or report a failure that names the widget.
 */
#include "support/gui/window_driving.h"

#include <QComboBox>
#include <QListWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace testsupport;

// The steps a window test takes fail the test when they cannot be done.
TEST(WindowDriving, AStepThatCannotBeDoneFailsTheTest) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* list = new QComboBox;
    list->setObjectName("Combo1");
    list->addItems({"Sound Blaster", "General Midi", "Gravis Ultra Souind"});
    auto* rows = new QListWidget;
    rows->setObjectName("List1");
    rows->addItems({"one", "two"});
    layout->addWidget(list);
    layout->addWidget(rows);
    ASSERT_TRUE(showActive(window));

    chooseEntry(*list, "Gravis Ultra Souind");
    EXPECT_EQ(list->currentText(), "Gravis Ultra Souind");
    chooseEntry(*list, "Sound Blaster");
    EXPECT_EQ(list->currentText(), "Sound Blaster") << "the first entry, a second time";

    // The macro passes only if the step reports exactly one non-fatal failure containing this
    // text.
    EXPECT_NONFATAL_FAILURE(chooseEntry(*list, "Roland"), "Combo1 has no entry Roland");
    // Rows count from 0, so 2 is the first one past the end.
    EXPECT_NONFATAL_FAILURE(clickRow(rows, 2), "List1 shows no row 2");
    // A disabled box ignores the click that would open its list.
    list->setEnabled(false);
    EXPECT_NONFATAL_FAILURE(chooseEntry(*list, "General Midi"),
                            "the drop-down of Combo1 never opened");
    EXPECT_EQ(list->currentText(), "Sound Blaster");
}
