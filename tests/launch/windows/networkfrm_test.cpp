/*
 * Drives the connection window through its own controls and checks what it shows, what it keeps
 * and what NetworkToCommit writes from it into the COMMIT.DAT buffer. Every test, or every case of
 * a table, builds its own ProgramFixture, which supplies the settings, game files, prompts and the
 * running program. Some tests set widget values directly, while others go through openOnTab and
 * send real mouse and key events, which need a visible, active window. Anything that startup
 * should pick up, such as a setting or a removed game file, has to be prepared before startUp. The
 * buffer is compared line by line through commitLines.
 */
#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "core/windows/Program.h"
#include "launch/windows/Networkfrm.h"
#include "launch/windows/commit_steps.h"
#include "support/gui/program_fixture.h"
#include "support/gui/window_driving.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QListWidget>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using launch::Networkfrm;
using testsupport::ProgramFixture;

namespace {

// The lines of the COMMIT.DAT buffer.
QStringList commitLines(core::Program& p) {
    // Splitting lets callers match whole lines: QStringList::contains compares complete elements,
    // so "COMPORT = 2" would not be satisfied by "COMPORT = 20".
    return p.core().buffers.commitdatbuffer.text().split("\r\n");
}

// Starts the program and opens its connection window, shown and active, on tab `tab` as a
// person does; nullptr when the window never became active.
Networkfrm* openOnTab(ProgramFixture& f, int tab) {
    f.startUp();
    Networkfrm& net = f.program().window<launch::Networkfrm>();
    if (!testsupport::showActive(net))
        return nullptr;
    // The index is turned into its page first, because clickTab takes the page widget; the tests
    // here use 0 for network, 1 for serial, 2 for modem and 3 for the phone list.
    testsupport::clickTab(*net.DukeMatchtabs, net.DukeMatchtabs->widget(tab));
    return &net;
}

} // namespace

TEST(Networkfrm, StartUpOffersTheGameFoldersModemsWithoutChoosingOne) {
    ProgramFixture f;
    // Both strings differ from those the list entries carry, so the later checks can tell a kept
    // setting from one overwritten by a modem.
    f.settings.set("ModemSettings", "InitStr", "AT&F9");
    f.settings.set("ModemSettings", "HangupStr", "ATH9");
    f.startUp();
    Networkfrm& net = f.program().window<launch::Networkfrm>();

    ASSERT_GE(net.modemlist->count(), 3);
    EXPECT_EQ(net.modemlist->itemText(0), "Default String");
    EXPECT_EQ(net.modemlist->itemText(1), "Generic 14400 Modem");
    // A QComboBox makes its first entry current when an empty box is filled, so -1 holds only if
    // the selection is cleared again after loading.
    EXPECT_EQ(net.modemlist->currentIndex(), -1);
    EXPECT_EQ(net.ModemInit->text(), "AT&F9")
        << "the settings' strings stay until a modem is chosen";
    EXPECT_EQ(net.ModemHangup->text(), "ATH9");
    EXPECT_FALSE(net.isVisible());

    net.modemlist->setCurrentIndex(1);
    EXPECT_EQ(net.ModemInit->text(), "AT &F &C1 &D2");
    EXPECT_EQ(net.ModemHangup->text(), "ATZ H0");
    // Index 0 is tried as well because it is a real choice, distinct from the -1 of no choice.
    net.modemlist->setCurrentIndex(0);
    EXPECT_EQ(net.ModemInit->text(), "AT Z");
    EXPECT_EQ(net.ModemHangup->text(), "AT Z H0");
}

TEST(Networkfrm, ModemListIsEmptyWithoutModemPck) {
    ProgramFixture f;
    // Asserted, since the test would prove nothing if the file had not been there to remove.
    ASSERT_TRUE(QFile::remove(f.gameFile("modem.pck")));
    f.startUp();
    EXPECT_EQ(f.program().window<launch::Networkfrm>().modemlist->count(), 0);
    // The missing file is tolerated silently: the list is empty and the user is not asked or told
    // anything.
    EXPECT_TRUE(f.prompts.shown().isEmpty());
}

TEST(Networkfrm, PhoneListAddsPicksAndDeletes) {
    ProgramFixture f;
    Networkfrm& net = f.program().window<launch::Networkfrm>();

    net.Command1->click(); // nothing typed: nothing added
    EXPECT_EQ(net.PhoneList->count(), 0);
    net.ModemPhone->setText("555-0100");
    net.Command1->click();
    net.Command1->click(); // the same number twice is allowed
    net.ModemPhone->setText("555-0199");
    net.Command1->click();
    ASSERT_EQ(net.PhoneList->count(), 3);

    net.Command2->click(); // no entry selected: nothing removed
    EXPECT_EQ(net.PhoneList->count(), 3);

    // Making a row current copies its number into ModemPhone; the rows now hold 555-0100, 555-0100
    // and 555-0199.
    net.PhoneList->setCurrentRow(0);
    EXPECT_EQ(net.ModemPhone->text(), "555-0100");
    net.PhoneList->setCurrentRow(2);
    EXPECT_EQ(net.ModemPhone->text(), "555-0199");

    // Row 2 is current, so 555-0199 goes and the two equal numbers remain. QListWidget then makes
    // a neighbouring row current by itself, which must not copy 555-0100 over the number in
    // ModemPhone.
    net.Command2->click();
    ASSERT_EQ(net.PhoneList->count(), 2);
    EXPECT_EQ(net.PhoneList->item(1)->text(), "555-0100");
    EXPECT_EQ(net.ModemPhone->text(), "555-0199") << "deleting picks no other entry";
}

TEST(Networkfrm, FinishedAndTheCloseBoxOnlyPutTheWindowAway) {
    ProgramFixture f;
    core::Program& p = f.program();
    Networkfrm& net = p.window<launch::Networkfrm>();

    net.show();
    net.Command3->click();
    EXPECT_FALSE(net.isVisible());

    net.show();
    // Moved to the corner so that the centre check below can pass only if putting the window away
    // also recentres it.
    net.move(0, 0);
    net.NetworkConnect->setChecked(true);
    net.close();
    EXPECT_FALSE(net.isVisible());
    EXPECT_EQ(p.existing<Networkfrm>(), &net) << "the window and its settings live on";
    EXPECT_TRUE(net.NetworkConnect->isChecked());

    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint centre = net.frameGeometry().center();
    // Two pixels of slack absorb the rounding when odd and even sizes are halved.
    EXPECT_NEAR(centre.x(), area.center().x(), 2);
    EXPECT_NEAR(centre.y(), area.center().y(), 2);
}

TEST(Networkfrm, TheChosenKindsControlsReachTheCommitBuffer) {
    struct Case {
        const char* what;
        // A pointer to member lets the table name a button before any window exists; each case
        // applies it to its own window.
        QRadioButton* Networkfrm::*kind;
        QStringList expected;
        QStringList absent;
    };
    // All cases fill the same controls with different values per kind, so a line shows which group
    // it came from. With network chosen COMPORT is 2, neither the serial COM3 nor the modem COM4;
    // with serial chosen NUMPLAYERS is 2 although the network box says 4, and INITSTRING is "ATZ"
    // although ModemInit holds another string.
    const Case cases[] = {
        {"network",
         &Networkfrm::NetworkConnect,
         {"COMMTYPE = 3", "NUMPLAYERS = 4", "VECTOR = 0x61", "SOCKETNUMBER = 34889", "COMPORT = 2"},
         {"COMMTYPE = 1"}},
        {"serial",
         &Networkfrm::SerialConnect,
         {"COMMTYPE = 1", "COMPORT = 3", "PORTSPEED = 19200", "IRQNUMBER = 4",
          "UARTADDRESS = xO2E8", "INITSTRING = \"ATZ\"", "NUMPLAYERS = 2"},
         {}},
        {"modem",
         &Networkfrm::ModemConnect,
         {"COMMTYPE = 2", "COMPORT = 4", "PORTSPEED = 57600", "IRQNUMBER = 7",
          "UARTADDRESS = x03E8", "INITSTRING = \"AT&F\"", "HANGUPSTRING = \"ATH0\"",
          "PHONENUMBER = \"555-0100\"", "CONNECTTYPE = 1"},
         {"CONNECTTYPE = 0"}},
    };
    for (const Case& c : cases) {
        ProgramFixture f;
        f.startUp();
        core::Program& p = f.program();
        Networkfrm& net = p.window<launch::Networkfrm>();
        // The trailing blank here and in ModemInit must not reach the buffer: the expected lines
        // are NUMPLAYERS = 4 and INITSTRING = "AT&F".
        net.networknumplay->setCurrentText("4 ");
        net.networkvector->setCurrentText("0x61");
        net.SerialCOM->setCurrentText("COM3");
        net.SerialSpeed->setCurrentText("19200");
        net.SerialIRQ->setCurrentText("4");
        net.SerialAddress->setCurrentText("xO2E8");
        net.ModemCOM->setCurrentText("COM4");
        net.ModemSpeed->setCurrentText("57600");
        net.ModemIRQ->setCurrentText("7");
        net.ModemAddress->setCurrentText("x03E8");
        net.ModemInit->setText("AT&F ");
        net.ModemHangup->setText("ATH0");
        net.ModemPhone->setText("555-0100");
        net.ModemWait->setChecked(true);
        (net.*c.kind)->setChecked(true);

        QString error;
        EXPECT_TRUE(launch::NetworkToCommit(p, &error)) << error.toStdString();
        const QStringList lines = commitLines(p);
        for (const QString& line : c.expected)
            EXPECT_TRUE(lines.contains(line)) << c.what << ": " << line.toStdString();
        for (const QString& line : c.absent)
            EXPECT_FALSE(lines.contains(line)) << c.what << ": " << line.toStdString();
        // Each checked button counts as 1, so a sum of 1 means that choosing one kind released the
        // others.
        const int chosen = int(net.NetworkConnect->isChecked()) +
                           int(net.SerialConnect->isChecked()) + int(net.ModemConnect->isChecked());
        EXPECT_EQ(chosen, 1) << c.what << ": one connection kind at a time";
    }
}

// An address typed into "Address HEX" is the user's: a restart shows it and the launch
// writes it.
TEST(Networkfrm, ATypedAddressOutlivesARestartAndReachesTheCommitBuffer) {
    const struct {
        const char* what;
        int tab;
        QComboBox* Networkfrm::*address;
        QRadioButton* Networkfrm::*kind;
        // One address starts with x and the other with 0x; both are expected back exactly as
        // typed, without being normalised.
        const char* typed;
    } cases[] = {
        {"serial", 1, &Networkfrm::SerialAddress, &Networkfrm::SerialConnect, "x0300"},
        {"modem", 2, &Networkfrm::ModemAddress, &Networkfrm::ModemConnect, "0x2e8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramFixture f;
        Networkfrm* shown = openOnTab(f, c.tab);
        ASSERT_TRUE(shown);
        Networkfrm& net = *shown;
        QLineEdit* box = (net.*c.address)->lineEdit();
        QTest::mouseClick(box, Qt::LeftButton);
        // Selects the whole text, so that the typed address replaces the old one instead of being
        // inserted into it.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        testsupport::typeKeys(c.typed);
        QRadioButton* enabled = net.*c.kind;
        // Clicks near the left edge, where the indicator is, because the middle of a wide button
        // can lie beyond its label and miss.
        QTest::mouseClick(enabled, Qt::LeftButton, {}, QPoint(8, enabled->height() / 2));
        QTest::mouseClick(net.Command3, Qt::LeftButton);
        app::mainWindow(f.program()).close();

        f.restart();
        f.startUp();
        // The program and window are fetched again after the restart, so the address is read from
        // the new run and not from the earlier reference.
        core::Program& p = f.program();
        EXPECT_EQ(((p.window<launch::Networkfrm>()).*c.address)->currentText(), c.typed);
        QString error;
        ASSERT_TRUE(launch::NetworkToCommit(p, &error)) << error.toStdString();
        EXPECT_TRUE(commitLines(p).contains(QString("UARTADDRESS = ") + c.typed));
    }
}

// The pages are as tall as the tab with the most rows (Modem Setup) needs: no tab's list
// stretches them and leaves a blank area under every other tab; the phone list still shows
// several numbers.
TEST(Networkfrm, ThePagesFitTheTabWithTheMostRows) {
    ProgramFixture f;
    Networkfrm* shown = openOnTab(f, 2); // Modem Setup
    ASSERT_TRUE(shown);
    Networkfrm& net = *shown;
    QWidget* modemSetup = net.ModemConnect->parentWidget();
    ASSERT_TRUE(QTest::qWaitFor([&] { return modemSetup->isVisible(); }));
    QWidget* phone = net.PhoneList->parentWidget();
    // The phone page is brought to the front so that its list has been laid out when its viewport
    // is measured at the end.
    testsupport::clickTab(*net.DukeMatchtabs, phone);
    ASSERT_TRUE(QTest::qWaitFor([&] { return phone->isVisible(); }));
    int lowest = 0;
    for (QWidget* control : modemSetup->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        lowest = std::max(lowest, control->geometry().bottom());
    // QRect::bottom() is the last row inside the rectangle, hence the - 1: a page 300 high whose
    // lowest control ends at 289 has 10 blank rows.
    const int blank = modemSetup->height() - 1 - lowest;
    EXPECT_LE(blank, modemSetup->layout()->contentsMargins().bottom() + 4)
        << "a blank area of " << blank << " px under the rows";
    EXPECT_GE(net.PhoneList->viewport()->height(), 4 * net.PhoneList->fontMetrics().height());
}

// Text COMMIT.DAT cannot hold is refused as it is pasted or typed, naming the cause; the box
// keeps what it held, and the launch never meets it.
TEST(Networkfrm, TextCommitDatCannotHoldIsRefusedWhenPasted) {
    const struct {
        int tab;
        QLineEdit* Networkfrm::*box;
        // The second case adds QChar(1) separately because a hex escape in a literal would swallow
        // the digits 0100 that follow it.
        QString pasted;
        const char* cause;
    } cases[] = {
        {3, &Networkfrm::ModemPhone, "555\t0100", "control character (0x09)"},
        {3, &Networkfrm::ModemPhone, QString("555") + QChar(1) + "0100",
         "control character (0x01)"},
        {2, &Networkfrm::ModemInit, QString::fromUtf8("AT\u2603"), "\u2603"},
        {2, &Networkfrm::ModemHangup, QString(3000, 'A'),
         "characters long, and COMMIT reads at most 64"},
        {0, &Networkfrm::netsocketnum, "348\t89", "control character (0x09)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        ProgramFixture f;
        Networkfrm* shown = openOnTab(f, c.tab);
        ASSERT_TRUE(shown);
        Networkfrm& net = *shown;
        QLineEdit* box = net.*c.box;
        QTest::mouseClick(box, Qt::LeftButton);
        // The paste below goes to whichever widget has the focus, so it must be this box.
        ASSERT_EQ(QApplication::focusWidget(), box);
        const QString before = box->text();
        QApplication::clipboard()->setText(c.pasted);
        // Registered before the key press, since the message is expected while the paste is being
        // handled.
        f.prompts.expectMessage(Networkfrm::kTitle);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_TRUE(f.prompts.allAnswered());
        const QString said = f.prompts.shown().at(0).text;
        EXPECT_TRUE(said.contains(QString::fromUtf8(c.cause))) << said.toStdString();
        // The message must name only the cause that applies; none of these texts contains a double
        // quote.
        EXPECT_FALSE(said.contains("double quote")) << said.toStdString();
        EXPECT_EQ(box->text(), before);

        // Growth by exactly one character shows that the refusal left the box editable and its old
        // text unselected.
        testsupport::typeKeys("1"); // plain text is still taken
        EXPECT_EQ(box->text().size(), before.size() + 1);
        net.hide();
    }
}
