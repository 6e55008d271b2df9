#include "app/settings_io.h"

#include "app/BRENVAMain.h"
#include "app/shell.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "core/settings_values.h"
#include "core/windows/Preferform.h"
#include "core/windows/Program.h"
#include "core/windows/errors.h"
#include "core/windows/ui_helpers.h"
#include "launch/commit_dat.h"
#include "launch/launch_state.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/Networkfrm.h"
#include "params/dat_counts.h"
#include "params/params_state.h"
#include "platform/dosfs.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"
#include "setupfile/windows/GameSettingsTab.h"
#include "setupfile/windows/SetupPage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <span>
#include <utility>
#include <variant>

namespace app {

using namespace core;

namespace {

struct LoadFailure {};

// The most entries a list of the program is given from the settings file.
constexpr int kMaxListEntries = 32767;

// Sets an option button from code; clearing it leaves its group with no selection,
// as the settings store may ask for.
void setOption(QRadioButton* button, bool on) {
    if (on || !button->isChecked()) {
        button->setChecked(on);
        return;
    }
    QButtonGroup* group = button->group();
    const bool exclusive = group ? group->exclusive() : false;
    if (group)
        group->setExclusive(false);
    const bool autoExclusive = button->autoExclusive();
    button->setAutoExclusive(false);
    button->setChecked(false);
    button->setAutoExclusive(autoExclusive);
    if (group)
        group->setExclusive(exclusive);
}

// Where a stored value lives and how it converts.
struct Check { // a check box, "0" or "1"
    QCheckBox* (*box)(Program&);
};
struct Option { // an option button, "True" or "False"
    QRadioButton* (*button)(Program&);
};
struct OptionPair { // the first of two option buttons; clearing it selects the second
    QRadioButton* (*first)(Program&);
    QRadioButton* (*second)(Program&);
};
struct Index { // a list's selected position, -1 for none
    QComboBox* (*combo)(Program&);
    // What the list offers, for a value checked before its window is built.
    const QStringList& (*offered)() = nullptr;
};
// A list the user may type into: the position of the entry its text names, for older copies
// of the program, and the text itself under a second name, preferred when present.
struct TypedEntry {
    QComboBox* (*combo)(Program&);
    const char* textName;
    const QStringList& (*offered)() = nullptr;
};
struct Text {
    QLineEdit* (*edit)(Program&);
};
struct Flag { // a shared yes/no, "True" or "False"
    bool& (*field)(Program&);
};
// A folder; one stored while the demo lay in the program folder leads to the data folder's copy.
struct Folder {
    QString& (*field)(Program&);
};
struct Written { // for other programs to read
    QString (*value)(Program&);
};

// Who reads and writes a value.
enum Use : unsigned {
    Loaded = 1,
    Saved = 2,
    LoadedAtStartUp = 4, // also before LoadSettings, for the splash screen and animated messages
    ReadByDemoLists = 8, // read when the demo lists are filled, not by LoadSettings
};

struct Setting {
    const char* name;
    std::variant<Check, Option, OptionPair, Index, TypedEntry, Text, Flag, Folder, Written> value;
    // The value before anything was stored; for a folder, the demo folder it names.
    const char* firstStart = nullptr;
    unsigned use = Loaded | Saved;
};

template <class... Ts> struct Visitor : Ts... { using Ts::operator()...; };
template <class... Ts> Visitor(Ts...) -> Visitor<Ts...>;

Preferform& pref(Program& p) {
    return p.window<core::Preferform>();
}
launch::LaunchPage& launchPage(Program& p) {
    return p.part<launch::LaunchPage>();
}
launch::Networkfrm& net(Program& p) {
    return p.window<launch::Networkfrm>();
}
launch::LaunchState& launchState(Program& p) {
    return p.share<launch::LaunchState>();
}

const Setting kPaths[] = {
    {"Duke3DPath", Folder{[](Program& p) -> QString& { return p.core().paths.Duke3DPath; }},
     "game"},
    {"MapPath", Folder{[](Program& p) -> QString& { return p.core().paths.MapPath; }}, "maps"},
    {"RTSPath", Folder{[](Program& p) -> QString& { return p.core().paths.RTSPath; }}, "rts"},
    {"CONPath", Folder{[](Program& p) -> QString& { return p.core().paths.CONPath; }}, "con"},
    {"SessionPath", Folder{[](Program& p) -> QString& { return p.core().paths.SessionPath; }},
     "sessions"},
    {"AddonPath", Folder{[](Program& p) -> QString& { return p.core().paths.AddonPath; }}, "addons",
     Loaded},
    {"BRENVAAppPath", Written{[](Program& p) { return p.programFolder(); }}, nullptr, Saved},
    {"RTSDrive", Folder{[](Program& p) -> QString& { return launchState(p).rtsDriveFolder; }}},
};

const Setting kPreferences[] = {
    {"SPVirtual",
     OptionPair{[](Program& p) { return pref(p).Option1; },
                [](Program& p) { return pref(p).Option2; }},
     "True"},
    {"DMVirtual",
     OptionPair{[](Program& p) { return pref(p).Option3; },
                [](Program& p) { return pref(p).Option4; }},
     "True"},
    {"QSVirtual",
     OptionPair{[](Program& p) { return pref(p).Option5; },
                [](Program& p) { return pref(p).Option6; }},
     "True"},
    {"BDVirtual",
     OptionPair{[](Program& p) { return pref(p).Option7; },
                [](Program& p) { return pref(p).Option8; }},
     "True"},
    {"AutoClean", Check{[](Program& p) { return pref(p).Check1; }}, "0"},
    {"CleanCON", Check{[](Program& p) { return pref(p).Check3; }}, "1"},
    {"CleanRTS", Check{[](Program& p) { return pref(p).Check4; }}, "0"},
    {"CleanMap", Check{[](Program& p) { return pref(p).Check2; }}, "1"},
    {"CleanMid", Check{[](Program& p) { return pref(p).Check7; }}, "1"},
    {"CleanVOC", Check{[](Program& p) { return pref(p).Check8; }}, "0"},
    {"loaddefault", Check{[](Program& p) { return pref(p).LoadDefault; }}, "0"},
    {"errormsgshow", Check{[](Program& p) { return pref(p).showerrormsg; }}, "1"},
    // The CON editor and the button bar
    {"CONEditUserMap", Check{[](Program& p) { return pref(p).Check5; }}, "0"},
    {"CONEditFakeMulti", Check{[](Program& p) { return pref(p).Check6; }}, "0"},
    {"CONEditMapName", Text{[](Program& p) { return pref(p).Text1; }}, ""},
    {"CONEditFakeNumber", Index{[](Program& p) { return pref(p).cmbBoxFake; }}, "0"},
    {"Buttonbar1", Index{[](Program& p) { return pref(p).Combo1; }}, "0"},
    {"Buttonbar2", Option{[](Program& p) { return pref(p).Option9; }}, "True"},
    {"Buttonbar3", Option{[](Program& p) { return pref(p).Option10; }}, "False"},
    {"ShowSplash", Check{[](Program& p) { return pref(p).showsplash; }}, "1",
     Loaded | Saved | LoadedAtStartUp},
    {"showEMMess", Check{[](Program& p) { return pref(p).showEMmess; }}, "1",
     Loaded | Saved | LoadedAtStartUp},
};

const Setting kLaunchChoices[] = {
    // Whether each kind of run starts in a DOS box
    {"SPDOSVMode", Flag{[](Program& p) -> bool& { return launchState(p).SPDOSVMode; }}, "True"},
    {"DMDOSVMode", Flag{[](Program& p) -> bool& { return launchState(p).DMDOSVMode; }}, "True"},
    {"QSDOSVMode", Flag{[](Program& p) -> bool& { return launchState(p).QSDOSVMode; }}, "True"},
    {"BDDOSVMode", Flag{[](Program& p) -> bool& { return launchState(p).BDDOSVMode; }}, "True"},
    {"UseMidi", Check{[](Program& p) { return p.part<setupfile::GameSettingsTab>().MIDIusermap; }},
     "1"},
    {"ModificationsDM", Check{[](Program& p) { return launchPage(p).modificationdm; }}, "0"},
    {"ModificationsSP", Check{[](Program& p) { return launchPage(p).modificationsp; }}, "0"},
    {"MONValue", Check{[](Program& p) { return launchPage(p).chkBoxMonsters; }}, "1"},
    {"RECValue", Check{[](Program& p) { return launchPage(p).chkboxR; }}, nullptr, Saved},
    {"playlistsp", Check{[](Program& p) { return launchPage(p).plylistsp; }}, "0"},
    {"playlistdm", Check{[](Program& p) { return launchPage(p).plylistdm; }}, "0"},
    {"playdemo1", Index{[](Program& p) { return launchPage(p).Demolist[0]; }}, "0",
     Saved | ReadByDemoLists},
    {"playdemo2", Index{[](Program& p) { return launchPage(p).Demolist[1]; }}, "0",
     Saved | ReadByDemoLists},
    {"playdemo3", Index{[](Program& p) { return launchPage(p).Demolist[2]; }}, "0",
     Saved | ReadByDemoLists},
    {"cmbSkill", Index{[](Program& p) { return launchPage(p).cmbSkill; }}, "1"},
    {"cmbRespawn", Index{[](Program& p) { return launchPage(p).cmbRespawn; }}, "0"},
    {"levellist", Index{[](Program& p) { return launchPage(p).episodlist; }}, "0"},
};

// The video mode of the setup page, kept for other programs.
const Setting kVideoMode[] = {
    {"Vmode1", Option{[](Program& p) { return p.part<setupfile::SetupPage>().Option13; }}, nullptr,
     Saved},
    {"Vmode2", Option{[](Program& p) { return p.part<setupfile::SetupPage>().Option14; }}, nullptr,
     Saved},
    {"Vmode3", Option{[](Program& p) { return p.part<setupfile::SetupPage>().Option15; }}, nullptr,
     Saved},
    {"Vmode4", Option{[](Program& p) { return p.part<setupfile::SetupPage>().Option1; }}, nullptr,
     Saved},
    {"Vmode5", Option{[](Program& p) { return p.part<setupfile::SetupPage>().Option2; }}, nullptr,
     Saved},
    {"Vmode6", Option{[](Program& p) { return p.part<setupfile::SetupPage>().Option3; }}, nullptr,
     Saved},
    {"VesaMode", Index{[](Program& p) { return p.part<setupfile::SetupPage>().cmbBoxSetupVesa; }},
     nullptr, Saved},
};

const Setting kNetwork[] = {
    {"Vector", Index{[](Program& p) { return net(p).networkvector; }, launch::interruptVectors},
     "0"},
    {"NumPlayers", Index{[](Program& p) { return net(p).networknumplay; }, launch::playerCounts},
     "0"},
    {"ConnectEnabled", Option{[](Program& p) { return net(p).NetworkConnect; }}, "True"},
};

const Setting kSerial[] = {
    {"SerialCOM", Index{[](Program& p) { return net(p).SerialCOM; }, launch::comPorts}, "0"},
    {"SerialIRQ", Index{[](Program& p) { return net(p).SerialIRQ; }, launch::irqs}, "0"},
    {"SerialAddress",
     TypedEntry{[](Program& p) { return net(p).SerialAddress; }, "SerialAddressText",
                launch::uartAddresses},
     "0"},
    {"SerialSpeed", Index{[](Program& p) { return net(p).SerialSpeed; }, launch::lineSpeeds}, "0"},
    {"ConnectEnabled", Option{[](Program& p) { return net(p).SerialConnect; }}, "False"},
};

const Setting kModem[] = {
    {"ModemCOM", Index{[](Program& p) { return net(p).ModemCOM; }, launch::comPorts}, "0"},
    {"ModemIRQ", Index{[](Program& p) { return net(p).ModemIRQ; }, launch::irqs}, "0"},
    {"ModemAddress",
     TypedEntry{[](Program& p) { return net(p).ModemAddress; }, "ModemAddressText",
                launch::uartAddresses},
     "0"},
    {"ModemSpeed", Index{[](Program& p) { return net(p).ModemSpeed; }, launch::lineSpeeds}, "0"},
    {"InitStr", Text{[](Program& p) { return net(p).ModemInit; }}, "ATZ"},
    {"HangupStr", Text{[](Program& p) { return net(p).ModemHangup; }}, "ATH0=0"},
    {"ConnectEnabled", Option{[](Program& p) { return net(p).ModemConnect; }}, "False"},
};

QString firstStartText(const Setting& s) {
    return s.firstStart ? QString::fromLatin1(s.firstStart) : QString();
}

class Reader {
  public:
    explicit Reader(Program& program) : m_program(program), m_store(program.settings()) {}

    Program& program() const { return m_program; }
    bool has(const QString& section, const QString& name) const {
        return m_store.contains(section, name);
    }
    // The stored text, or the first-start value when nothing was ever stored.
    QString text(const QString& section, const QString& name, const QString& firstStart) const {
        return has(section, name) ? m_store.get(section, name) : firstStart;
    }
    bool boolean(const QString& section, const QString& name, const QString& firstStart) const {
        const auto v = settings::parseBool(text(section, name, firstStart));
        if (!v)
            throw LoadFailure{};
        return *v;
    }
    int integer(const QString& section, const QString& name, const QString& firstStart) const {
        const auto v = settings::parseInt(text(section, name, firstStart));
        if (!v)
            throw LoadFailure{};
        return *v;
    }
    // How many entries a list gets: a count beyond what a list holds cannot be converted.
    int count(const QString& section, const QString& name) const {
        const int v = integer(section, name, QStringLiteral("0"));
        if (v > kMaxListEntries)
            throw LoadFailure{};
        return v;
    }
    // A check box holds 0 or 1.
    int checkBox(const QString& section, const QString& name, const QString& firstStart) const {
        const int v = integer(section, name, firstStart);
        if (v != 0 && v != 1)
            throw LoadFailure{};
        return v;
    }
    // A position in a list of count entries, or -1.
    int position(const QString& section, const QString& name, const QString& firstStart,
                 qsizetype count) const {
        const int i = integer(section, name, firstStart);
        if (i < -1 || i >= count)
            throw LoadFailure{};
        return i;
    }
    // Without the list's entries only the number itself can be checked.
    void checkPosition(const QString& section, const QString& name, const QString& firstStart,
                       const QStringList& (*offered)()) const {
        if (offered)
            position(section, name, firstStart, offered().size());
        else
            integer(section, name, firstStart);
    }
    // Whether load would take the value, without a control: for settings whose window is
    // built later.
    void check(const QString& section, const Setting& s) const {
        const QString name = QLatin1String(s.name);
        const QString first = firstStartText(s);
        std::visit(Visitor{
                       [&](const Check&) { checkBox(section, name, first); },
                       [&](const Option&) { boolean(section, name, first); },
                       [&](const OptionPair&) { boolean(section, name, first); },
                       [&](const Index& i) { checkPosition(section, name, first, i.offered); },
                       [&](const TypedEntry& t) {
                           if (!has(section, QLatin1String(t.textName)))
                               checkPosition(section, name, first, t.offered);
                       },
                       [&](const Flag&) { boolean(section, name, first); },
                       [](const auto&) {},
                   },
                   s.value);
    }
    void load(const QString& section, const Setting& s) const {
        const QString name = QLatin1String(s.name);
        const QString first = firstStartText(s);
        Program& p = m_program;
        auto index = [&](QComboBox* combo) {
            combo->setCurrentIndex(position(section, name, first, combo->count()));
        };
        std::visit(
            Visitor{
                [&](const Check& c) { c.box(p)->setChecked(checkBox(section, name, first) == 1); },
                [&](const Option& o) { setOption(o.button(p), boolean(section, name, first)); },
                [&](const OptionPair& o) {
                    const bool on = boolean(section, name, first);
                    setOption(o.first(p), on);
                    if (!on)
                        o.second(p)->setChecked(true);
                },
                [&](const Index& i) { index(i.combo(p)); },
                [&](const TypedEntry& t) {
                    QComboBox* combo = t.combo(p);
                    const QString textName = QLatin1String(t.textName);
                    if (!has(section, textName)) {
                        index(combo);
                        return;
                    }
                    const QString typed = m_store.get(section, textName);
                    const int listed =
                        combo->findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive);
                    combo->setCurrentIndex(listed);
                    if (listed < 0)
                        combo->setEditText(typed);
                },
                [&](const Text& t) { t.edit(p)->setText(text(section, name, first)); },
                [&](const Flag& f) { f.field(p) = boolean(section, name, first); },
                [&](const Folder& f) {
                    const QString firstFolder =
                        s.firstStart ? settings::demoFolder(p.dataFolder(), first) : QString();
                    f.field(p) = relocatedDemoPath(text(section, name, firstFolder),
                                                   p.core().programFolder, p.core().dataFolder);
                },
                [](const Written&) {},
            },
            s.value);
    }

  private:
    Program& m_program;
    const platform::SettingsStore& m_store;
};

class Writer {
  public:
    explicit Writer(Program& program) : m_program(program), m_store(program.settings()) {}

    Program& program() const { return m_program; }
    void put(const QString& section, const QString& name, const QString& value) {
        m_store.set(section, name, value);
        m_order.append({section, name});
    }
    // Every value in the order written.
    const QList<QPair<QString, QString>>& order() const { return m_order; }
    void save(const QString& section, const Setting& s) {
        Program& p = m_program;
        const QString name = QLatin1String(s.name);
        auto put = [&](const QString& value) { this->put(section, name, value); };
        std::visit(
            Visitor{
                [&](const Check& c) { put(settings::intText(checkValue(c.box(p)))); },
                [&](const Option& o) { put(settings::boolText(o.button(p)->isChecked())); },
                [&](const OptionPair& o) { put(settings::boolText(o.first(p)->isChecked())); },
                [&](const Index& i) {
                    // A list never filled (its start-up step was skipped) holds no choice:
                    // the stored one stays.
                    const QComboBox* combo = i.combo(p);
                    if (combo->count() > 0 || !m_store.contains(section, name))
                        put(settings::intText(combo->currentIndex()));
                },
                [&](const TypedEntry& t) {
                    const QComboBox* combo = t.combo(p);
                    put(settings::intText(combo->findText(
                        combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive)));
                    this->put(section, QLatin1String(t.textName), combo->currentText());
                },
                [&](const Text& t) { put(t.edit(p)->text()); },
                [&](const Flag& f) { put(settings::boolText(f.field(p))); },
                [&](const Folder& f) { put(f.field(p)); },
                [&](const Written& w) { put(w.value(p)); },
            },
            s.value);
    }

  private:
    Program& m_program;
    platform::SettingsStore& m_store;
    QList<QPair<QString, QString>> m_order;
};

// ---- the lists, each with its own form

// Each play-list slot: its map's name ("E1L1M") and its path ("E1L1P"); all names come first.
QString levelSlotName(int episode, int level, char what) {
    return QStringLiteral("E%1L%2%3").arg(episode + 1).arg(level + 1).arg(QLatin1Char(what));
}

void loadLevelList(const Reader& r, const QString& section) {
    Program& p = r.program();
    launch::LevelList& list = launchState(p).levelList;
    for (int e = 0; e < launch::kEpisodes; ++e)
        for (int l = 0; l < launch::kLevelsPerEpisode; ++l)
            list.at(e, l).mapName = r.text(section, levelSlotName(e, l, 'M'), QLatin1String(""));
    for (int e = 0; e < launch::kEpisodes; ++e)
        for (int l = 0; l < launch::kLevelsPerEpisode; ++l)
            list.at(e, l).path =
                relocatedDemoPath(r.text(section, levelSlotName(e, l, 'P'), QLatin1String("")),
                                  p.core().programFolder, p.core().dataFolder);
}

void saveLevelList(Writer& w, const QString& section) {
    const launch::LevelList& list = launchState(w.program()).levelList;
    for (int e = 0; e < launch::kEpisodes; ++e)
        for (int l = 0; l < launch::kLevelsPerEpisode; ++l)
            w.put(section, levelSlotName(e, l, 'M'), list.at(e, l).mapName);
    for (int e = 0; e < launch::kEpisodes; ++e)
        for (int l = 0; l < launch::kLevelsPerEpisode; ++l)
            w.put(section, levelSlotName(e, l, 'P'), list.at(e, l).path);
}

// The last record of each preset file, under the file's name.
void loadPresetRecords(const Reader& r, const QString& section) {
    const params::DatCounts fileCounts = params::defaultDatCounts();
    const QStringList names = params::presetFileNames();
    for (int i = 0; i < params::kPresetFileCount; ++i) {
        const int v = r.integer(section, names.at(i), settings::intText(fileCounts.last[i]));
        if (v < -32768 || v > 32767)
            throw LoadFailure{};
        r.program().share<params::ParamsState>().datCounts.last[i] = static_cast<std::int16_t>(v);
    }
}

void savePresetRecords(Writer& w, const QString& section) {
    const QStringList names = params::presetFileNames();
    for (int i = 0; i < params::kPresetFileCount; ++i)
        w.put(section, names.at(i),
              settings::intText(w.program().share<params::ParamsState>().datCounts.last[i]));
}

// A list of any length: its count, then its entries numbered from 0.
struct CountedList {
    const char* countName;
    const char* entryName; // "Name %1"
};

QStringList loadCounted(const Reader& r, const QString& section, const CountedList& list) {
    const int count = r.count(section, QLatin1String(list.countName));
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries << r.text(section, QString::fromLatin1(list.entryName).arg(i), QString());
    return entries;
}

void saveCounted(Writer& w, const QString& section, const CountedList& list,
                 const QStringList& entries) {
    w.put(section, QLatin1String(list.countName), settings::intText(int(entries.size())));
    for (int i = 0; i < entries.size(); ++i)
        w.put(section, QString::fromLatin1(list.entryName).arg(i), entries.at(i));
}

const CountedList kPlayerNames{"NumNames", "Name %1"};
const CountedList kPhoneNumbers{"NumberList", "Number %1"};

void loadPlayerNames(const Reader& r, const QString& section) {
    const QStringList names = loadCounted(r, section, kPlayerNames);
    QComboBox* combo = launchPage(r.program()).Combo2;
    combo->clear();
    combo->addItems(names);
}

void savePlayerNames(Writer& w, const QString& section) {
    const QComboBox* combo = launchPage(w.program()).Combo2;
    QStringList names;
    for (int i = 0; i < combo->count(); ++i)
        names << combo->itemText(i);
    saveCounted(w, section, kPlayerNames, names);
}

// Numbers add to those the list already shows.
void loadPhoneNumbers(const Reader& r, const QString& section) {
    net(r.program()).PhoneList->addItems(loadCounted(r, section, kPhoneNumbers));
}

void checkPhoneNumbers(const Reader& r, const QString& section) {
    loadCounted(r, section, kPhoneNumbers);
}

void savePhoneNumbers(Writer& w, const QString& section) {
    const QListWidget* list = net(w.program()).PhoneList;
    QStringList numbers;
    for (int i = 0; i < list->count(); ++i)
        numbers << list->item(i)->text();
    saveCounted(w, section, kPhoneNumbers, numbers);
}

// Always ten macros, "Macro 0" to "Macro 9"; a first start has ready-made ones.
QString macroName(int i) {
    return QStringLiteral("Macro %1").arg(i);
}

void loadMacros(const Reader& r, const QString& section) {
    static const char* const firstStart[] = {
        "Nice shot!",    "Watch your back!", "Cover me!",           "Need health!", "Incoming!",
        "Regrouping...", "On my way!",       "Ready when you are.", "Good game!",   "Rematch?"};
    QListWidget* list = r.program().part<setupfile::GameSettingsTab>().List1;
    list->clear();
    for (int i = 0; i < 10; ++i)
        list->addItem(r.text(section, macroName(i), QLatin1String(firstStart[i])));
}

void saveMacros(Writer& w, const QString& section) {
    const QListWidget* list = w.program().part<setupfile::GameSettingsTab>().List1;
    for (int i = 0; i < 10; ++i)
        w.put(section, macroName(i), i < list->count() ? list->item(i)->text() : QString());
}

// The settings file, section by section in the order SaveSettings writes them: a table of
// settings, or a list with its own form. Loading takes them in the same order (the level list
// before the episode that shows it; no other value depends on one loaded after it).
struct Block {
    const char* section;
    std::span<const Setting> settings;
    void (*load)(const Reader&, const QString& section) = nullptr;
    void (*save)(Writer&, const QString& section) = nullptr;
    // Settings of the connection window: checked at start-up, taken when it is built.
    bool networkWindow = false;
    void (*check)(const Reader&, const QString& section) = nullptr;
};

const Block kBlocks[] = {
    {"Paths", kPaths},
    {"LevelList", {}, loadLevelList, saveLevelList},
    {"Preferences", kPreferences},
    {"Settings", kLaunchChoices},
    {"DATSettings", {}, loadPresetRecords, savePresetRecords},
    {"SetupOptions", kVideoMode},
    {"DMPlayerNames", {}, loadPlayerNames, savePlayerNames},
    {"CommbatMacros", {}, loadMacros, saveMacros},
    {"NetworkSettings", kNetwork, nullptr, nullptr, true},
    {"SerialSettings", kSerial, nullptr, nullptr, true},
    {"ModemSettings", kModem, nullptr, nullptr, true},
    {"ModemPhoneList", {}, loadPhoneNumbers, savePhoneNumbers, true, checkPhoneNumbers},
};

} // namespace

void LoadStartupPreferences(Program& program) {
    const Reader r(program);
    try {
        for (const Block& b : kBlocks)
            for (const Setting& s : b.settings)
                if (s.use & LoadedAtStartUp) {
                    // Any number but 0 ticks the box here; LoadSettings checks the value in full.
                    const int v = r.integer(QLatin1String(b.section), QLatin1String(s.name),
                                            firstStartText(s));
                    std::get<Check>(s.value).box(program)->setChecked(v != 0);
                }
    } catch (const LoadFailure&) {
        FatalError(program, messages::settingsError());
    }
}

QStringList StoredDemoChoices(Program& program) {
    const Reader r(program);
    QStringList choices;
    for (const Block& b : kBlocks)
        for (const Setting& s : b.settings)
            if (s.use & ReadByDemoLists)
                choices << r.text(QLatin1String(b.section), QLatin1String(s.name),
                                  firstStartText(s));
    return choices;
}

namespace {

// held: the connection window is not built; its settings are only checked.
void loadBlocks(Program& program, bool networkOnly, bool held) {
    const Reader r(program);
    try {
        for (const Block& b : kBlocks) {
            if (networkOnly && !b.networkWindow)
                continue;
            const QString section = QLatin1String(b.section);
            const bool check = held && b.networkWindow;
            if (check && b.check)
                b.check(r, section);
            else if (!check && b.load)
                b.load(r, section);
            for (const Setting& s : b.settings)
                if (s.use & Loaded) {
                    if (check)
                        r.check(section, s);
                    else
                        r.load(section, s);
                }
        }
    } catch (const LoadFailure&) {
        FatalError(program, messages::settingsError());
    }
}

} // namespace

void LoadSettings(Program& program) {
    // The connection window is seldom opened: it is built when first needed and takes its
    // settings then; a value it could not take still stops the start-up here.
    const bool held = !program.existing<launch::Networkfrm>();
    loadBlocks(program, false, held);
    launchState(program).networkSettingsHeld = held;
}

void LoadHeldNetworkSettings(Program& program) {
    if (!std::exchange(launchState(program).networkSettingsHeld, false))
        return;
    loadBlocks(program, true, false);
}

void SaveSettings(Program& program) {
    // The windows that hold settings exist before any value is read from them.
    program.window<core::Preferform>();
    app::mainWindow(program);
    program.window<launch::Networkfrm>();
    Writer w(program);
    for (const Block& b : kBlocks) {
        const QString section = QLatin1String(b.section);
        if (b.save)
            b.save(w, section);
        for (const Setting& s : b.settings)
            if (s.use & Saved)
                w.save(section, s);
    }
    // A file an older copy of the program wrote in another order takes this one.
    program.settings().arrange(w.order());
    QString error;
    if (!program.settings().flush(&error))
        program.prompts().warn(QStringLiteral("Settings not saved"), error);
}

} // namespace app
