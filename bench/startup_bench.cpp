// Start-up benchmark: how long the program takes until its main window shows, against a bare
// Qt program that shows one QMainWindow, in paired runs (bare, then the program) and medians.
// Run through bench/startup.sh, which builds everything and prepares the program folder.
#include "platform/gui/startup_probe.h"
#include "support/addon_builder.h"
#include "support/map_builder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>

namespace {

struct Folders {
    const char* name;
    QString mapPath;   // empty: the demo folder
    QString addonPath; // empty: the demo add-ons
};

// What a start-up shows: the splash with animated messages (a new user's settings), neither,
// or the animated messages without the splash.
enum class Shows { Splash, Nothing, MessagesOnly };

struct Case {
    QString label;
    QString configHome;
    Shows shows;
    double limitMs;    // splash on: the start-up time to stay under (0: none)
    double limitRatio; // splash off: the ratio of medians to the bare window (0: none)
    QList<double> program, bare;
};

qint64 steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Milliseconds from launch until the process reports its window shown; nothing on failure.
std::optional<double> timeStartUp(const QString& exe, const QString& configHome) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
    env.insert(QStringLiteral("HOME"), configHome);
    env.insert(QStringLiteral("XDG_DATA_HOME"), configHome + QStringLiteral("/data"));
    env.insert(QString::fromLatin1(platform::kExitWhenShownVariable), QStringLiteral("1"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 launched = steadyNs();
    p.start(exe, {});
    if (!p.waitForFinished(120'000)) {
        p.kill();
        p.waitForFinished();
        return std::nullopt;
    }
    const QByteArray out = p.readAllStandardOutput();
    const qsizetype at = out.indexOf("shown-at ");
    if (at < 0)
        return std::nullopt;
    bool ok = false;
    const qint64 shown = out.mid(at + 9).split('\n').first().trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return (shown - launched) / 1e6;
}

double median(QList<double> v) {
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void makeMaps(const QString& folder, int count) {
    QDir().mkpath(folder);
    testsupport::MapFields fields;
    fields.sectorLowTags = {0, 0, 1, 2, 0, 0, 0, 0};
    fields.walls = 48;
    fields.spritePictures = {1405, 21, 22, 1680, 1680, 51, 53};
    const QByteArray bytes = testsupport::mapBytes(fields);
    for (int i = 0; i < count; ++i) {
        QFile f(folder + QStringLiteral("/MAP%1.MAP").arg(i, 4, 10, QLatin1Char('0')));
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }
}

void makeAddons(const QString& folder, int count) {
    for (int i = 0; i < count; ++i)
        testsupport::AddonBuilder(QStringLiteral("Bench Add-on %1").arg(i + 1))
            .description(QStringLiteral("One of the benchmark's add-ons."))
            .blockInsert(QStringLiteral("KEY"), QStringLiteral("// bench add-on %1").arg(i + 1))
            .writeTo(folder, QStringLiteral("BENCH%1").arg(i + 1, 2, 10, QLatin1Char('0')));
}

void writeSettings(const QString& configHome, const Folders& folders, Shows shows) {
    QSettings s(configHome + QStringLiteral("/Brennvale/BRENVAV1.ini"), QSettings::IniFormat);
    auto flag = [](bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); };
    s.setValue(QStringLiteral("Preferences/ShowSplash"), flag(shows == Shows::Splash));
    s.setValue(QStringLiteral("Preferences/showEMMess"), flag(shows != Shows::Nothing));
    if (!folders.mapPath.isEmpty())
        s.setValue(QStringLiteral("Paths/MapPath"), folders.mapPath);
    if (!folders.addonPath.isEmpty())
        s.setValue(QStringLiteral("Paths/AddonPath"), folders.addonPath);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: %s <program> <bare-window> [runs]\n", argv[0]);
        return 2;
    }
    const QString program = args[1], bare = args[2];
    const int runs = args.size() > 3 ? std::max(1, args[3].toInt()) : 7;

    QTemporaryDir work;
    const QString maps = work.filePath(QStringLiteral("maps1000"));
    const QString manyMaps = work.filePath(QStringLiteral("maps10000"));
    const QString addons = work.filePath(QStringLiteral("addons30"));
    makeMaps(maps, 1000);
    makeMaps(manyMaps, 10000);
    makeAddons(addons, 30);
    struct FolderCase {
        Folders folders;
        double ratioLimit; // splash off
    };
    const FolderCase folderSets[] = {{{"demo folder", {}, {}}, 1.5},
                                     {{"1,000 maps", maps, {}}, 2.5},
                                     {{"10,000 maps", manyMaps, {}}, 2.0},
                                     {{"30 add-ons", {}, addons}, 2.5},
                                     {{"1,000 maps + 30 add-ons", maps, addons}, 2.5}};

    // Splash on (with animated messages, as a new user has it): under 1 s on the demo folder,
    // under 1.5 s with add-ons. Splash and animated messages off: within the folder's ratio to
    // the bare window. Animated messages without the splash: measured, no target.
    QList<Case> cases;
    for (const FolderCase& fc : folderSets)
        for (const Shows shows : {Shows::Splash, Shows::Nothing, Shows::MessagesOnly}) {
            const Folders& f = fc.folders;
            const bool manyAddons = !f.addonPath.isEmpty();
            const char* what = shows == Shows::Splash    ? "splash on"
                               : shows == Shows::Nothing ? "splash off"
                                                         : "splash off, messages on";
            Case c{QStringLiteral("%1, %2").arg(QLatin1String(f.name), QLatin1String(what)),
                   work.filePath(QStringLiteral("config%1").arg(cases.size())),
                   shows,
                   shows == Shows::Splash ? (manyAddons ? 1500.0 : 1000.0) : 0,
                   shows == Shows::Nothing ? fc.ratioLimit : 0,
                   {},
                   {}};
            writeSettings(c.configHome, f, shows);
            cases.append(c);
        }

    // A first run of each case settles the program folder (the game's files it keeps) and the
    // disk cache; it is not counted.
    for (const Case& c : cases)
        if (!timeStartUp(program, c.configHome)) {
            std::fprintf(stderr, "%s: the program did not report its window\n",
                         qPrintable(c.label));
            return 1;
        }
    timeStartUp(bare, work.path());

    for (int r = 0; r < runs; ++r) {
        std::fprintf(stderr, "\rround %d of %d", r + 1, runs);
        for (Case& c : cases) {
            const auto b = timeStartUp(bare, work.path());
            const auto p = timeStartUp(program, c.configHome);
            if (!b || !p) {
                std::fprintf(stderr, "\n%s: a run did not report its window\n",
                             qPrintable(c.label));
                return 1;
            }
            c.bare << *b;
            c.program << *p;
        }
    }
    std::fprintf(stderr, "\n");

    std::printf("Start-up until the main window shows, %d paired runs (bare window, then the "
                "program)\n"
                "(splash on: splash and animated messages on, a new user's settings; "
                "splash off: both off)\n",
                runs);
    std::printf("%-40s %9s %9s  %-17s %6s  %s\n", "case", "program", "bare", "paired ratios",
                "ratio", "target");
    std::printf("%-40s %9s %9s  %-17s %6s\n", "", "median", "median", "min/median/max",
                "of medians");
    bool allMet = true;
    for (const Case& c : cases) {
        const double p = median(c.program), b = median(c.bare), ratio = p / b;
        QList<double> ratios;
        for (qsizetype i = 0; i < c.program.size(); ++i)
            ratios << c.program[i] / c.bare[i];
        std::sort(ratios.begin(), ratios.end());
        QString target = QStringLiteral("-");
        if (c.limitMs > 0 || c.limitRatio > 0) {
            const bool met = c.limitMs > 0 ? p < c.limitMs : ratio <= c.limitRatio;
            allMet &= met;
            target = (c.limitMs > 0 ? QStringLiteral("< %1 ms").arg(c.limitMs)
                                    : QStringLiteral("<= %1x").arg(c.limitRatio)) +
                     (met ? QStringLiteral(" met") : QStringLiteral(" MISSED"));
        }
        std::printf("%-40s %6.0f ms %6.0f ms  %4.1f/%4.1f/%4.1fx  %5.2fx  %s\n",
                    qPrintable(c.label), p, b, ratios.first(), median(ratios), ratios.last(), ratio,
                    qPrintable(target));
    }
    return allMet ? 0 : 3;
}
