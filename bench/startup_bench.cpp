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

struct Case {
    QString label;
    QString configHome;
    bool splash;
    double limitMs;    // splash on: the start-up time to stay under
    double limitRatio; // splash off: the ratio to the bare window to stay within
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

void writeSettings(const QString& configHome, const Folders& folders, bool splash) {
    QSettings s(configHome + QStringLiteral("/Brennvale/BRENVAV1.ini"), QSettings::IniFormat);
    const QString on = splash ? QStringLiteral("1") : QStringLiteral("0");
    s.setValue(QStringLiteral("Preferences/ShowSplash"), on);
    s.setValue(QStringLiteral("Preferences/showEMMess"), on);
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
    const QString addons = work.filePath(QStringLiteral("addons30"));
    makeMaps(maps, 1000);
    makeAddons(addons, 30);
    const Folders folderSets[] = {{"demo folder", {}, {}},
                                  {"1,000 maps", maps, {}},
                                  {"30 add-ons", {}, addons},
                                  {"1,000 maps + 30 add-ons", maps, addons}};

    // Splash on (with animated messages, as a new user has it): under 1 s on the demo folder,
    // under 1.5 s with add-ons. Splash and animated messages off: within 2.5x the bare window.
    QList<Case> cases;
    for (const Folders& f : folderSets)
        for (const bool splash : {true, false}) {
            const bool manyAddons = !f.addonPath.isEmpty();
            Case c{QStringLiteral("%1, splash %2").arg(QLatin1String(f.name),
                                                       splash ? "on" : "off"),
                   work.filePath(QStringLiteral("config%1").arg(cases.size())), splash,
                   splash ? (manyAddons ? 1500.0 : 1000.0) : 0, splash ? 0 : 2.5, {}, {}};
            writeSettings(c.configHome, f, splash);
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

    std::printf("Start-up until the main window shows, median of %d paired runs\n"
                "(splash on: splash and animated messages on, a new user's settings; "
                "splash off: both off)\n",
                runs);
    std::printf("%-38s %10s %10s %7s  %s\n", "case", "program", "bare", "ratio", "target");
    bool allMet = true;
    for (const Case& c : cases) {
        const double p = median(c.program), b = median(c.bare), ratio = p / b;
        const bool met = c.splash ? p < c.limitMs : ratio <= c.limitRatio;
        allMet &= met;
        const QString target = c.splash ? QStringLiteral("< %1 ms").arg(c.limitMs)
                                        : QStringLiteral("<= %1x").arg(c.limitRatio);
        std::printf("%-38s %7.0f ms %7.0f ms %6.1fx  %s %s\n", qPrintable(c.label), p, b, ratio,
                    qPrintable(target), met ? "met" : "MISSED");
    }
    return allMet ? 0 : 3;
}
