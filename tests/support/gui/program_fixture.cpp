#include "support/gui/program_fixture.h"

#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "core/data_folder.h"
#include "platform/gui/qt_prompts.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace testsupport {

bool RecordingStarter::start(const platform::LaunchRequest& request, QString* error) {
    if (onStart)
        onStart();
    requests << request;
    if (!succeed && error)
        *error = failure;
    // A game already running stays running when a later start fails; only endGame clears the flag.
    m_running = m_running || (succeed && stayRunning);
    return succeed;
}

// With nothing running, ended is called at once, before whenEnded returns.
void RecordingStarter::whenEnded(std::function<void()> ended) {
    if (m_running)
        m_whenEnded << std::move(ended);
    else
        ended();
}

void RecordingStarter::endGame(const std::function<void()>& quit) {
    if (quit)
        quit();
    m_running = false;
    // The list is emptied before the callbacks run, so one that starts a game and calls whenEnded
    // again adds to the new list, not to the one being walked.
    const QList<std::function<void()>> waiting = std::exchange(m_whenEnded, {});
    for (const auto& ended : waiting)
        ended();
}

bool RecordingStarter::check(const platform::LaunchRequest& request, QString* error) {
    return !checker || checker(request, error);
}

static void copyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    // Only files are visited, so empty folders are not copied. mkpath comes first because
    // QFile::copy creates no folders.
    while (it.hasNext()) {
        const QString src = it.next();
        const QString dst = to + QLatin1Char('/') + QDir(from).relativeFilePath(src);
        QDir().mkpath(QFileInfo(dst).path());
        QFile::copy(src, dst);
    }
}

ProgramFixture::ProgramFixture() {
    copyTree(sourceDataFolder(), programFolder());
    // The data folder as the first start leaves it.
    core::prepareDataFolder(programFolder(), dataFolder());
    // Tests work on their own game folder beside the program folder.
    copyTree(sourceDataFolder() + QStringLiteral("/demo/game"), gameFolder());
    root.makeFolder(QStringLiteral("maps"));
    for (const char* name :
         {"Duke3DPath", "MapPath", "RTSPath", "CONPath", "SessionPath", "AddonPath"}) {
        const QString n = QLatin1String(name);
        QString folder = n == QLatin1String("Duke3DPath") ? gameFolder()
                         : n == QLatin1String("MapPath")
                             ? mapFolder()
                             : dataFolder() + QStringLiteral("/demo/") +
                                   (n == QLatin1String("RTSPath")       ? "rts"
                                    : n == QLatin1String("CONPath")     ? "con"
                                    : n == QLatin1String("SessionPath") ? "sessions"
                                                                        : "addons");
        settings.set(QStringLiteral("Paths"), n, folder);
    }
    restart();
}

ProgramFixture::~ProgramFixture() = default;

QString ProgramFixture::programFolder() const {
    return root.file(QStringLiteral("program"));
}
QString ProgramFixture::dataFolder() const {
    return root.file(QStringLiteral("data"));
}
QString ProgramFixture::gameFolder() const {
    return root.file(QStringLiteral("game"));
}
QString ProgramFixture::mapFolder() const {
    return root.file(QStringLiteral("maps"));
}
QString ProgramFixture::gameFile(const QString& name) const {
    return gameFolder() + QLatin1Char('/') + name;
}

void ProgramFixture::restart() {
    restartOver(prompts);
}

void ProgramFixture::restartWithRealBoxes() {
    // The current Program may have been built over the previous m_realBoxes, so it must go before
    // they are replaced.
    m_program.reset();
    m_realBoxes = std::make_unique<platform::QtPrompts>();
    restartOver(*m_realBoxes);
}

void ProgramFixture::restartOver(platform::Prompts& boxes) {
    // Without this reset, make_unique would build the new Program while the old one still existed
    // over the same folders and store.
    m_program.reset();
    m_program = std::make_unique<core::Program>(
        programFolder(), dataFolder(),
        core::Services{settings, boxes, starter, help, sequencer, kCaptionTimeScale});
    // Throwing hands control and the exit code back to the test instead of ending the test binary.
    m_program->setEndHandler([](int code) { throw core::ProgramEnded{code}; });
    app::composeProgram(*m_program);
}

void ProgramFixture::startUp() {
    app::mainWindow(*m_program).Form_Load();
}

} // namespace testsupport
