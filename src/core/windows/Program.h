#pragma once

#include "core/core_state.h"
#include "platform/folder_listings.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

namespace platform {
class SettingsStore;
class Prompts;
class ProgramStarter;
class HelpViewer;
class MidiSequencer;
} // namespace platform

namespace core {

class Preferform;

// The services of the platform the program runs on.
struct Services {
    platform::SettingsStore& settings;
    platform::Prompts& prompts;
    platform::ProgramStarter& starter;
    platform::HelpViewer& help;
    platform::MidiSequencer& sequencer;
    // How long animated captions take: 1 their own pacing, 0 done on the next pass of the
    // event loop (tests).
    double captionTimeScale = 1;
};

// Thrown by the test end handler so a test can watch the program end without ending itself.
struct ProgramEnded {
    int code;
};

// What the shell, which puts the subsystems together, does for the windows below it. The
// shell fills these in when it composes the program.
struct ShellRoutines {
    // Builds the main window, whose pages the subsystems' windows reach as parts.
    std::function<void()> buildMainWindow;
    // Fills the five file buffers from disk again, discarding their edits.
    std::function<void()> readBuffers;
    // Writes every setting.
    std::function<void()> saveSettings;
    // The stored choices of the three demo lists.
    std::function<QStringList()> storedDemoChoices;
    // Gives the connection window, as it is built, the settings read before it existed.
    std::function<void()> loadHeldNetworkSettings;
    // Reads every folder and file list of the windows again, after files were moved.
    std::function<void()> refreshAllLists;
    // The Preferences window: shows the launch modes kept, takes its values once its OK has
    // checked them, and shows the button bar's form.
    std::function<void(Preferform&)> showLaunchModes;
    std::function<void(Preferform&)> acceptPreferences;
    std::function<void(bool textButtons)> showButtonBarChoice;
    // Shows the level play list again after something other than its editor changed it.
    std::function<void()> showLevelList;
    // Starts a single-player game with the program's settings, the game parameter values and
    // the enabled add-ons, as the run window does.
    std::function<void()> launchWithSettings;
};

// Owns the shared state, the platform services and the windows. Every window holds a
// Program& and reaches the others and the shared state through it. A window is created on
// its first use and kept until it is discarded or the program ends.
class Program : public QObject {
    Q_OBJECT
  public:
    // programFolder holds the installed data and is only read; what the program writes goes
    // into dataFolder (the same folder for both is allowed).
    Program(const QString& programFolder, const QString& dataFolder, Services services);
    ~Program() override;

    // A subsystem's share of the shared state, made on first use.
    template <class S> S& share() {
        std::shared_ptr<void>& slot = m_shares[std::type_index(typeid(S))];
        if (!slot)
            slot = std::make_shared<S>();
        return *static_cast<S*>(slot.get());
    }
    CoreState& core() { return m_core; }
    const QString& programFolder() const { return m_core.programFolder; }
    const QString& dataFolder() const { return m_core.dataFolder; }

    platform::SettingsStore& settings() { return m_services.settings; }
    platform::Prompts& prompts() { return m_services.prompts; }
    platform::ProgramStarter& starter() { return m_services.starter; }
    platform::HelpViewer& help() { return m_services.help; }
    platform::MidiSequencer& sequencer() { return m_services.sequencer; }
    double captionTimeScale() const { return m_services.captionTimeScale; }
    // Folder listings shared by the main window's file choosers.
    platform::FolderListings& folderListings() { return m_folderListings; }

    // The shell's routines for the windows (see ShellRoutines).
    ShellRoutines& shell() { return m_shell; }

    // A part of a window owned by that window (a page of the main window, say), as its owner
    // registered it; the main window is built first when the part is not known yet.
    template <class W> W& part() {
        auto it = m_parts.find(std::type_index(typeid(W)));
        if (it == m_parts.end() && m_shell.buildMainWindow) {
            m_shell.buildMainWindow();
            it = m_parts.find(std::type_index(typeid(W)));
        }
        if (it == m_parts.end())
            qFatal("A window part was asked for before the window owning it was built");
        return static_cast<W&>(*it->second);
    }
    template <class W> void addPart(W& part) { m_parts[std::type_index(typeid(W))] = &part; }

    // The window of type W, created (W(Program&)) on first use; then its whenBuilt() runs,
    // when it has one.
    template <class W> W& window() {
        auto it = m_windows.find(std::type_index(typeid(W)));
        if (it != m_windows.end())
            return static_cast<W&>(*it->second);
        auto w = std::make_unique<W>(*this);
        W& ref = *w;
        m_order.push_back(std::type_index(typeid(W)));
        m_windows.emplace(std::type_index(typeid(W)), std::move(w));
        // A window that needs the others to reach it while it sets itself up does so here.
        if constexpr (requires { ref.whenBuilt(); })
            ref.whenBuilt();
        return ref;
    }
    // The window of type W when it exists, nullptr otherwise; creates nothing.
    template <class W> W* existing() {
        auto it = m_windows.find(std::type_index(typeid(W)));
        return it == m_windows.end() ? nullptr : static_cast<W*>(it->second.get());
    }
    // Unloads the window; its next use creates it afresh.
    template <class W> void discard() { discardWindow(std::type_index(typeid(W))); }

    // Reads every folder and file list of the windows again, after files were moved.
    void refreshAllLists() {
        if (m_shell.refreshAllLists)
            m_shell.refreshAllLists();
    }

    // Ends the program at once: nothing is saved, no window's closing logic runs.
    [[noreturn]] void endProgram(int code);
    // Replaces how endProgram ends the process (tests throw ProgramEnded).
    void setEndHandler(std::function<void(int)> handler) { m_endHandler = std::move(handler); }
    // Ends the event loop after the main window has closed.
    void quit();
    bool quitRequested() const { return m_quitRequested; }

    // Set by a start-up step that found the game folder unusable: once the main window
    // shows, the Preferences window comes up so the folder can be corrected.
    bool showPreferencesAtStart = false;

  private:
    void discardWindow(std::type_index type);

    CoreState m_core;
    std::map<std::type_index, std::shared_ptr<void>> m_shares;
    Services m_services;
    ShellRoutines m_shell;
    std::map<std::type_index, QObject*> m_parts;
    platform::FolderListings m_folderListings;
    std::map<std::type_index, std::unique_ptr<QObject>> m_windows;
    std::vector<std::type_index> m_order;
    std::function<void(int)> m_endHandler;
    bool m_quitRequested = false;
};

} // namespace core
