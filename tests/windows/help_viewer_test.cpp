#include "launch/cleanup.h"
#include "platform/gui/text_help_viewer.h"
#include "support/temp_folders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

using platform::TextHelpViewer;

TEST(HelpViewer, OpensTheHtmlPageOfEachHelpFileIgnoringCase) {
    testsupport::TempFolder folder;
    folder.write(
        "brenva.html",
        "<html><head><title>Main</title></head><body>main <a name=\"x\">x</a></body></html>");
    folder.write("launch.html",
                 "<html><head><title>Launch</title></head><body>launch</body></html>");
    TextHelpViewer viewer(folder.path());

    viewer.showHelp("BRENVA.HLP");
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_TRUE(viewer.window()->currentSource().path().endsWith("brenva.html"));
    EXPECT_TRUE(viewer.window()->browser()->toPlainText().contains("main"));

    viewer.showHelp("BRENVA.HLP", "launch");
    EXPECT_TRUE(viewer.window()->currentSource().path().endsWith("launch.html"));

    viewer.showHelp("BRENVA.HLP", "x");
    EXPECT_EQ(viewer.window()->currentSource().fragment(), "x");

    // A help file that is not installed says so in the window instead of failing silently.
    viewer.showHelp("BUILDHELP.HLP");
    EXPECT_TRUE(viewer.window()->browser()->toPlainText().contains("BUILDHELP.HLP"));
    viewer.window()->close();
}

TEST(HelpViewer, ShippedHelpHasBothFilesAndNoBrokenLinks) {
    const QDir help(testsupport::builtProgramFolder() + "/help");
    TextHelpViewer viewer(help.path());
    EXPECT_FALSE(viewer.pageFor("BRENVA.HLP").isEmpty());
    EXPECT_FALSE(viewer.pageFor("BUILDHELP.HLP").isEmpty());

    const QRegularExpression link(R"(href="([^"#]+)(#[^"]*)?")");
    const QStringList pages = help.entryList({"*.html"});
    ASSERT_GE(pages.size(), 2);
    for (const QString& page : pages) {
        QFile file(help.filePath(page));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_TRUE(text.contains("<title>")) << qPrintable(page);
        for (auto m = link.globalMatch(text); m.hasNext();) {
            const QString target = m.next().captured(1);
            if (target.contains(':'))
                continue; // an outside address
            EXPECT_TRUE(help.exists(target))
                << qPrintable(page) << " links to missing " << qPrintable(target);
        }
    }
}

// The help window opens whole on the screen and centred on it, as the program's windows do,
// and opens there again after the user closed it.
TEST(HelpViewer, OpensCentredOnTheScreen) {
    const QDir help(testsupport::builtProgramFolder() + "/help");
    TextHelpViewer viewer(help.path());
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        viewer.showHelp("BRENVA.HLP");
        platform::HelpWindow* w = viewer.window();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        const QRect area = w->screen()->availableGeometry();
        const QRect frame = w->frameGeometry();
        EXPECT_TRUE(area.contains(frame)) << "the window lies off the screen";
        EXPECT_LE(qAbs(frame.center().x() - area.center().x()), 1);
        EXPECT_LE(qAbs(frame.center().y() - area.center().y()), 1);
        // The user moves it off the middle and closes it.
        w->move(area.topLeft());
        w->close();
    }
}

// The help describes what the program does: the files the restore copies back, lists that follow
// a new folder at once, and where the launchers a player edits are.
TEST(HelpViewer, ShippedHelpSaysWhatTheProgramDoes) {
    const QDir help(testsupport::builtProgramFolder() + "/help");
    auto page = [&](const char* name) {
        QFile file(help.filePath(QLatin1String(name)));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).simplified()
                                              : QString();
    };
    const QString cleanup = page("cleanup.html");
    for (const QString& name : launch::originalConfigurationNames())
        EXPECT_TRUE(cleanup.contains(name, Qt::CaseInsensitive)) << qPrintable(name);
    EXPECT_FALSE(page("preferences.html").contains("next start")) << "the lists move at once";
    const QString launchHelp = page("launch.html");
    EXPECT_TRUE(launchHelp.contains("~/.local/share/Brennvale/Pifs"));
    EXPECT_TRUE(launchHelp.contains("serial1=")) << "what serial and modem games need of DOSBox";
}
