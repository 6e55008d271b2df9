// Window benchmarks (not part of the test suite): "Refresh Lists" over a folder of 10,000 maps,
// and the CON Group Editor's search through every match of a 151 KB and a 1.5 MB script.
// Run through bench/startup.sh, under a virtual X server.
#include "app/BRENVAMain.h"
#include "congroups/windows/ConEditor.h"
#include "congroups/windows/ConTextBox.h"
#include "launch/windows/LaunchPage.h"
#include "support/gui/program_fixture.h"
#include "support/map_builder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void printSpread(const char* label, const QList<double>& v, const char* unit) {
    std::printf("%-44s min %7.1f  median %7.1f  max %7.1f %s\n", label,
                *std::min_element(v.begin(), v.end()), median(v),
                *std::max_element(v.begin(), v.end()), unit);
}

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// "Refresh Lists" with 10,000 maps in the map folder: process CPU time per click.
bool refreshLists(int runs) {
    testsupport::ProgramFixture f;
    const QByteArray map = testsupport::mapBytes(testsupport::MapFields{});
    for (int i = 0; i < 10000; ++i)
        f.root.write(QStringLiteral("maps/MAP%1.MAP").arg(i, 5, 10, QLatin1Char('0')), map);
    f.startUp();
    QPushButton* refresh = f.program().part<launch::LaunchPage>().Command15[0];
    refresh->click(); // settles the disk cache
    QList<double> cpu;
    for (int r = 0; r < runs; ++r) {
        const double before = processCpuMs();
        refresh->click();
        cpu << processCpuMs() - before;
    }
    // A third of the 180 ms of CPU the click took while every list read the folder itself.
    const double limit = 60;
    printSpread("Refresh Lists, 10,000 maps (CPU)", cpu, "ms");
    const bool met = median(cpu) <= limit;
    std::printf("%-44s median <= %.0f ms CPU %s\n", "", limit, met ? "met" : "MISSED");
    return met;
}

// A script of about `kb` kilobytes with a match of "spawn" every 1,560 bytes or so.
QString script(int kb) {
    const QString block =
        QStringLiteral("// a comment line that fills the script as real scripts are filled\r\n"
                       "define SOMETHINGLONG 1234\r\n"
                       "actor LIZTROOP LIZTROOPSTRENGTH\r\n"
                       "  ifai AILIZGETENEMY { ifcanshoottarget { move TROOPWALKVELS } }\r\n"
                       "  ifpdistl 1024 { sound PRED_RECOG } else { ifrnd 16 { quote 12 } }\r\n");
    QString text;
    int blocks = 0;
    while (text.size() < kb * 1024) {
        text += block;
        if (++blocks % 5 == 0)
            text += QStringLiteral("  spawn EXPLOSION2\r\n");
    }
    return text;
}

// Every "Find from Current" through the script, in wall time; the number of matches found.
std::pair<double, int> findThroughAll(congroups::ConEditor& e, const QString& text) {
    e.currentPane()->setText(text);
    e.cmbSearch->setEditText(QStringLiteral("spawn"));
    QElapsedTimer t;
    t.start();
    e.Command1->click();
    int found = 0, last = -1;
    while (e.currentPane()->SelStart() > last) {
        last = e.currentPane()->SelStart();
        ++found;
        e.Command2->click();
    }
    return {t.nsecsElapsed() / 1e6, found};
}

bool conEditorFind(int runs) {
    testsupport::ProgramFixture f;
    core::CoreState& c = f.program().core();
    c.paths.CONPath = f.root.makeFolder(QStringLiteral("con"));
    c.paths.Duke3DPath = f.gameFolder();
    c.PifsPath = f.programFolder() + QStringLiteral("/Pifs");
    congroups::ConEditor& e = f.program().window<congroups::ConEditor>();
    e.beep = [] {};
    // The search works on a group's panes: a new group from the templates.
    f.prompts.expectInput(QStringLiteral("bnch"));
    e.NewConGroup();
    e.show();
    QList<double> small, large;
    int smallMatches = 0, largeMatches = 0;
    const QString smallText = script(151), largeText = script(1510);
    for (int r = 0; r < runs; ++r) {
        const auto [s, sm] = findThroughAll(e, smallText);
        const auto [l, lm] = findThroughAll(e, largeText);
        small << s;
        large << l;
        smallMatches = sm;
        largeMatches = lm;
    }
    e.hide();
    std::printf("CON editor, Find through every match:\n");
    printSpread(qPrintable(QStringLiteral("  151 KB, %1 matches").arg(smallMatches)), small, "ms");
    printSpread(qPrintable(QStringLiteral("  1.5 MB, %1 matches").arg(largeMatches)), large, "ms");
    QList<double> ratios;
    for (int r = 0; r < runs; ++r)
        ratios << large[r] / small[r];
    printSpread("  ratio 1.5 MB / 151 KB, per run", ratios, "x");
    const double ratio = median(large) / median(small);
    const bool met = ratio <= 15;
    std::printf("  ratio of medians %.1fx, target <= 15x %s\n", ratio, met ? "met" : "MISSED");
    return met;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 7;
    const bool refreshMet = refreshLists(runs);
    std::printf("\n");
    const bool findMet = conEditorFind(runs);
    return refreshMet && findMet ? 0 : 3;
}
