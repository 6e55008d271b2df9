#pragma once

#include "core/windows/Program.h"
#include "platform/help_viewer.h"
#include "platform/program_starter.h"
#include "platform/settings_store.h"
#include "support/fake_sequencer.h"
#include "support/scripted_prompts.h"
#include "support/temp_folders.h"

#include <QList>
#include <functional>
#include <memory>

namespace testsupport {

// Records every launch instead of starting anything.
class RecordingStarter : public platform::ProgramStarter {
  public:
    bool start(const platform::LaunchRequest& request, QString* error) override;
    // Asks checker when set (a real starter's check, say); otherwise every launcher may start.
    bool check(const platform::LaunchRequest& request, QString* error) override;
    std::function<bool(const platform::LaunchRequest&, QString*)> checker;
    bool running() const override { return m_running; }
    void whenEnded(std::function<void()> ended) override;
    // With stayRunning, what start started runs until the test calls endGame, which runs
    // quit first (a game rewriting its setup file as it quits, say) and then tells the program.
    bool stayRunning = false;
    void endGame(const std::function<void()>& quit = {});

    QList<platform::LaunchRequest> requests;
    // Run as each start is asked for, before it is recorded.
    std::function<void()> onStart;
    bool succeed = true;
    QString failure = QStringLiteral("The launcher could not be started.");

  private:
    bool m_running = false;
    QList<std::function<void()>> m_whenEnded;
};

// Records every help request.
class RecordingHelpViewer : public platform::HelpViewer {
  public:
    void showHelp(const QString& helpFile, const QString& topic) override {
        shown << (helpFile + QLatin1Char('#') + topic);
    }
    QStringList shown;
};

// A Program over a temporary program folder (a copy of the program's data files), a
// temporary data folder (as the first start fills it) and a temporary game folder (the demo
// game's files), with an in-memory settings store whose folder settings point at the temporary
// folders. endProgram throws ProgramEnded.
class ProgramFixture {
  public:
    ProgramFixture();
    ~ProgramFixture();

    // Animated captions complete at once unless a test asks a display for real timing.
    static constexpr double kCaptionTimeScale = 0;

    core::Program& program() { return *m_program; }
    ScriptedPrompts prompts;
    platform::MemorySettingsStore settings;
    RecordingStarter starter;
    RecordingHelpViewer help;
    FakeSequencer sequencer;

    TempFolder root;
    QString programFolder() const; // installed data: only read
    QString dataFolder() const;    // what the program writes
    QString gameFolder() const;
    QString mapFolder() const;
    // A file of the game folder.
    QString gameFile(const QString& name) const;

    // The main window's load handling (start-up) without showing anything that waits.
    void startUp();
    // Builds a fresh Program over the same folders and store (a second run).
    void restart();
    // Builds a fresh Program that shows the real message and input boxes in place of the
    // scripted prompts.
    void restartWithRealBoxes();

  private:
    void restartOver(platform::Prompts& boxes);

    std::unique_ptr<platform::Prompts> m_realBoxes;
    std::unique_ptr<core::Program> m_program;
};

} // namespace testsupport
