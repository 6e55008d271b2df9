#pragma once

#include "core/core_state.h"
#include "platform/folder_listings.h"

#include <QObject>
#include <QString>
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
struct SharedState;
class BRENVAMain;
class Preferform;
class loadingfrm;
class aboutfrm;
class BrenvaMovefrm;
} // namespace core
namespace setupfile {
class SoundSetup;
class MusicSetup;
class KbdSetup;
class choosekey;
class MouseSetup;
class JoySetup;
class GamePadSetup;
} // namespace setupfile
namespace launch {
class runduke;
class runcommit;
class Networkfrm;
} // namespace launch
namespace congroups {
class ConEditor;
class ExportConGrpFrm;
class FindDialogFrm;
class frmAttachedFiles;
class Viewpad;
} // namespace congroups
namespace params {
class playerfrm;
class MakeConfig;
} // namespace params
namespace maps {
class BUILDMsg;
class ViewMapTextFrm;
class extendedmapinfo;
class MIDI;
} // namespace maps
namespace addons {
class AddonView;
class Removeaddon;
} // namespace addons

namespace core {

// The services of the platform the program runs on.
struct Services {
    platform::SettingsStore& settings;
    platform::Prompts& prompts;
    platform::ProgramStarter& starter;
    platform::HelpViewer& help;
    platform::MidiSequencer& sequencer;
};

// Thrown by the test end handler so a test can watch the program end without ending itself.
struct ProgramEnded {
    int code;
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

    // The whole shared state; its definition (app/SharedState.h) gathers every subsystem's.
    SharedState& state() { return *m_state; }
    CoreState& core() { return m_core; }
    const QString& programFolder() const { return m_core.programFolder; }
    const QString& dataFolder() const { return m_core.dataFolder; }

    platform::SettingsStore& settings() { return m_services.settings; }
    platform::Prompts& prompts() { return m_services.prompts; }
    platform::ProgramStarter& starter() { return m_services.starter; }
    platform::HelpViewer& help() { return m_services.help; }
    platform::MidiSequencer& sequencer() { return m_services.sequencer; }
    // Folder listings shared by the main window's file choosers.
    platform::FolderListings& folderListings() { return m_folderListings; }

    // Windows, each defined beside its class.
    BRENVAMain& mainWindow();
    Preferform& preferform();
    loadingfrm& splash();
    aboutfrm& about();
    BrenvaMovefrm& moveFiles();
    setupfile::SoundSetup& soundSetup();
    setupfile::MusicSetup& musicSetup();
    setupfile::KbdSetup& kbdSetup();
    setupfile::choosekey& chooseKey();
    setupfile::MouseSetup& mouseSetup();
    setupfile::JoySetup& joySetup();
    setupfile::GamePadSetup& gamePadSetup();
    launch::runduke& runduke();
    launch::runcommit& runcommit();
    launch::Networkfrm& networkfrm();
    congroups::ConEditor& conEditor();
    congroups::ExportConGrpFrm& exportConGroup();
    congroups::FindDialogFrm& findDialog();
    congroups::frmAttachedFiles& attachedFiles();
    congroups::Viewpad& viewpad();
    params::playerfrm& playerfrm();
    params::MakeConfig& makeConfig();
    maps::BUILDMsg& buildMsg();
    maps::ViewMapTextFrm& viewMapText();
    maps::extendedmapinfo& extendedMapInfo();
    maps::MIDI& midi();
    addons::AddonView& addonView();
    addons::Removeaddon& removeAddon();

    // The window of type W, created (W(Program&)) on first use.
    template <class W> W& window()
    {
        auto it = m_windows.find(std::type_index(typeid(W)));
        if (it != m_windows.end())
            return static_cast<W&>(*it->second);
        auto w = std::make_unique<W>(*this);
        W& ref = *w;
        m_order.push_back(std::type_index(typeid(W)));
        m_windows.emplace(std::type_index(typeid(W)), std::move(w));
        return ref;
    }
    // The window of type W when it exists, nullptr otherwise; creates nothing.
    template <class W> W* existing()
    {
        auto it = m_windows.find(std::type_index(typeid(W)));
        return it == m_windows.end() ? nullptr : static_cast<W*>(it->second.get());
    }
    // Unloads the window; its next use creates it afresh.
    template <class W> void discard() { discardWindow(std::type_index(typeid(W))); }

    // Reads every folder and file list of the windows again, after files were moved.
    void refreshAllLists();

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

    std::unique_ptr<SharedState> m_state;
    CoreState& m_core; // m_state's core share, for the windows that need no more
    Services m_services;
    platform::FolderListings m_folderListings;
    std::map<std::type_index, std::unique_ptr<QObject>> m_windows;
    std::vector<std::type_index> m_order;
    std::function<void(int)> m_endHandler;
    bool m_quitRequested = false;
};

} // namespace core
