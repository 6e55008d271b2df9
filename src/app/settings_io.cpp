#include "app/settings_io.h"

#include "app/BRENVAMain.h"
#include "app/SharedState.h"
#include "core/data_folder.h"
#include "core/messages.h"
#include "core/settings_values.h"
#include "core/windows/Preferform.h"
#include "core/windows/Program.h"
#include "core/windows/errors.h"
#include "core/windows/ui_helpers.h"
#include "launch/windows/LaunchPage.h"
#include "launch/windows/Networkfrm.h"
#include "params/dat_counts.h"
#include "platform/dosfs.h"
#include "platform/prompts.h"
#include "platform/settings_store.h"
#include "setupfile/windows/GameSettingsTab.h"
#include "setupfile/windows/SetupPage.h"

#include <QButtonGroup>
#include <QRadioButton>

namespace core {

namespace {

struct LoadFailure {};

// The most entries a list of the program is given from the settings file.
constexpr int kMaxListEntries = 32767;

// Sets an option button from code; clearing it leaves its group with no selection,
// as the settings store may ask for.
void setOption(QRadioButton* button, bool on)
{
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

class Reader {
public:
    explicit Reader(Program& program)
        : m_program(program)
        , m_store(program.settings())
    {
    }

    QString text(const char* section, const QString& name) const
    {
        const QString s = QLatin1String(section);
        if (m_store.contains(s, name))
            return m_store.get(s, name);
        const QString d = settings::defaultValue(s, name, m_program.dataFolder());
        return d.isNull() ? QString() : d;
    }
    bool boolean(const char* section, const char* name) const
    {
        const auto v = settings::parseBool(text(section, QLatin1String(name)));
        if (!v)
            throw LoadFailure{};
        return *v;
    }
    int integer(const char* section, const QString& name) const
    {
        const auto v = settings::parseInt(text(section, name));
        if (!v)
            throw LoadFailure{};
        return *v;
    }
    // How many entries a list gets: a count beyond what a list holds cannot be converted.
    int count(const char* section, const char* name) const
    {
        const int v = integer(section, QLatin1String(name));
        if (v > kMaxListEntries)
            throw LoadFailure{};
        return v;
    }
    void check(QCheckBox* box, const char* section, const char* name) const
    {
        const int v = integer(section, QLatin1String(name));
        if (v != 0 && v != 1)
            throw LoadFailure{}; // a check box holds 0 or 1
        box->setChecked(v == 1);
    }
    void option(QRadioButton* button, const char* section, const char* name) const
    {
        setOption(button, boolean(section, name));
    }
    void index(QComboBox* combo, const char* section, const char* name) const
    {
        const int i = integer(section, QLatin1String(name));
        if (i < -1 || i >= combo->count())
            throw LoadFailure{};
        combo->setCurrentIndex(i);
    }
    // A list the user may type into: its text when one is stored, else its stored position.
    void typedEntry(QComboBox* combo, const char* section, const char* indexName,
                    const char* textName) const
    {
        if (!m_store.contains(QLatin1String(section), QLatin1String(textName))) {
            index(combo, section, indexName);
            return;
        }
        const QString t = text(section, QLatin1String(textName));
        const int listed = combo->findText(t, Qt::MatchExactly | Qt::MatchCaseSensitive);
        combo->setCurrentIndex(listed);
        if (listed < 0)
            combo->setEditText(t);
    }

private:
    Program& m_program;
    const platform::SettingsStore& m_store;
};

// Option pairs: setting the first from the store selects the second when it is cleared.
void optionPair(const Reader& r, QRadioButton* first, QRadioButton* second, const char* section,
                const char* name)
{
    const bool on = r.boolean(section, name);
    setOption(first, on);
    if (!on)
        second->setChecked(true);
}

} // namespace

int LoadStartupPreference(Program& program, const char* name)
{
    try {
        return Reader(program).integer("Preferences", QLatin1String(name));
    } catch (const LoadFailure&) {
        FatalError(program, messages::settingsError());
    }
}

void LoadSettings(Program& program)
{
    const Reader r(program);
    CoreState& core = program.core();
    launch::LaunchState& ls = program.state().launch;
    Preferform& pref = program.preferform();
    BRENVAMain& main = program.mainWindow();
    launch::LaunchPage& lp = main.launchPage();
    setupfile::GameSettingsTab& gs = main.gameSettings();
    // Folders stored while the demo lay in the program folder lead to the data folder's copy.
    auto folder = [&r, &core](const char* section, const QString& name) {
        return relocatedDemoPath(r.text(section, name), core.programFolder, core.dataFolder);
    };
    try {
        // 1. Paths
        core.paths.Duke3DPath = folder("Paths", QStringLiteral("Duke3DPath"));
        core.paths.MapPath = folder("Paths", QStringLiteral("MapPath"));
        core.paths.RTSPath = folder("Paths", QStringLiteral("RTSPath"));
        core.paths.CONPath = folder("Paths", QStringLiteral("CONPath"));
        core.paths.SessionPath = folder("Paths", QStringLiteral("SessionPath"));
        core.paths.AddonPath = folder("Paths", QStringLiteral("AddonPath"));
        ls.rtsDriveFolder = folder("Paths", QStringLiteral("RTSDrive"));

        // 2. Preferences
        optionPair(r, pref.Option1, pref.Option2, "Preferences", "SPVirtual");
        optionPair(r, pref.Option3, pref.Option4, "Preferences", "DMVirtual");
        optionPair(r, pref.Option5, pref.Option6, "Preferences", "QSVirtual");
        optionPair(r, pref.Option7, pref.Option8, "Preferences", "BDVirtual");
        r.check(pref.Check1, "Preferences", "AutoClean");
        r.check(pref.Check2, "Preferences", "CleanMAP");
        r.check(pref.Check3, "Preferences", "CleanCON");
        r.check(pref.Check4, "Preferences", "CleanRTS");
        r.check(pref.Check2, "Preferences", "CleanMap");
        r.check(pref.Check7, "Preferences", "CleanMID");
        r.check(pref.Check8, "Preferences", "CleanVOC");
        r.check(pref.LoadDefault, "Preferences", "loaddefault");
        r.check(pref.showerrormsg, "Preferences", "errormsgshow");
        r.check(pref.showsplash, "Preferences", "ShowSplash");
        r.check(pref.showEMmess, "Preferences", "showEMMess");

        // 3. Level play list: names first, then paths
        for (int e = 0; e < launch::kEpisodes; ++e)
            for (int l = 0; l < launch::kLevelsPerEpisode; ++l)
                ls.levelList.at(e, l).mapName = r.text("levellist", QStringLiteral("E%1L%2M").arg(e + 1).arg(l + 1));
        for (int e = 0; e < launch::kEpisodes; ++e)
            for (int l = 0; l < launch::kLevelsPerEpisode; ++l)
                ls.levelList.at(e, l).path = folder("levellist", QStringLiteral("E%1L%2P").arg(e + 1).arg(l + 1));

        // 4. Settings
        r.check(lp.chkBoxMonsters, "Settings", "MONValue");
        r.index(lp.cmbSkill, "Settings", "cmbSkill");
        r.index(lp.cmbRespawn, "Settings", "cmbRespawn");
        r.index(lp.episodlist, "Settings", "levellist");

        // 5. Preferences of the CON editor and the button bar
        r.check(pref.Check5, "Preferences", "CONEditUserMap");
        r.check(pref.Check6, "Preferences", "CONEditFakeMulti");
        pref.Text1->setText(r.text("Preferences", QStringLiteral("CONEditMapName")));
        r.index(pref.cmbBoxFake, "Preferences", "CONEditFakeNumber");
        r.index(pref.Combo1, "Preferences", "Buttonbar1");
        r.option(pref.Option9, "Preferences", "Buttonbar2");
        r.option(pref.Option10, "Preferences", "Buttonbar3");

        // 6. Launch modes and launch choices
        ls.SPDOSVMode = r.boolean("Settings", "SPDOSVMode");
        ls.DMDOSVMode = r.boolean("Settings", "DMDOSVMode");
        ls.QSDOSVMode = r.boolean("Settings", "QSDOSVMode");
        ls.BDDOSVMode = r.boolean("Settings", "BDDOSVMode");
        r.check(gs.MIDIusermap, "Settings", "UseMidi");
        r.check(lp.modificationdm, "Settings", "ModificationsDM");
        r.check(lp.modificationsp, "Settings", "ModificationsSP");
        r.check(lp.plylistsp, "Settings", "playlistsp");
        r.check(lp.plylistdm, "Settings", "playlistdm");

        // 7. Last record of each preset file
        const params::DatCounts fileCounts = params::defaultDatCounts();
        const QStringList presetNames = params::presetFileNames();
        for (int i = 0; i < params::kPresetFileCount; ++i) {
            const QString name = presetNames.at(i);
            const int v = program.settings().contains(QStringLiteral("DATSettings"), name)
                              ? r.integer("DATSettings", name)
                              : fileCounts.last[i];
            if (v < -32768 || v > 32767)
                throw LoadFailure{};
            program.state().params.datCounts.last[i] = static_cast<std::int16_t>(v);
        }

        // 8. Player names
        const int names = r.count("DMPlayerNames", "NumNames");
        lp.Combo2->clear();
        for (int i = 0; i < names; ++i)
            lp.Combo2->addItem(r.text("DMPlayerNames", QStringLiteral("Name %1").arg(i)));

        // 9. Macros
        gs.List1->clear();
        for (int i = 0; i < 10; ++i)
            gs.List1->addItem(r.text("CommbatMacros", QStringLiteral("Macro %1").arg(i)));

        // 10-13. Connection settings
        launch::Networkfrm& net = program.networkfrm();
        r.index(net.networkvector, "NetworkSettings", "Vector");
        r.index(net.networknumplay, "NetworkSettings", "NumPlayers");
        r.option(net.NetworkConnect, "NetworkSettings", "ConnectEnabled");
        r.index(net.SerialCOM, "SerialSettings", "SerialCOM");
        r.index(net.SerialIRQ, "SerialSettings", "SerialIRQ");
        r.typedEntry(net.SerialAddress, "SerialSettings", "SerialAddress", "SerialAddressText");
        r.index(net.SerialSpeed, "SerialSettings", "SerialSpeed");
        r.option(net.SerialConnect, "SerialSettings", "ConnectEnabled");
        r.index(net.ModemCOM, "ModemSettings", "ModemCOM");
        r.index(net.ModemIRQ, "ModemSettings", "ModemIRQ");
        r.typedEntry(net.ModemAddress, "ModemSettings", "ModemAddress", "ModemAddressText");
        r.index(net.ModemSpeed, "ModemSettings", "ModemSpeed");
        net.ModemInit->setText(r.text("ModemSettings", QStringLiteral("InitStr")));
        net.ModemHangup->setText(r.text("ModemSettings", QStringLiteral("HangupStr")));
        r.option(net.ModemConnect, "ModemSettings", "ConnectEnabled");
        const int numbers = r.count("ModemPhoneList", "NumberList");
        for (int i = 0; i < numbers; ++i)
            net.PhoneList->addItem(r.text("ModemPhoneList", QStringLiteral("Number %1").arg(i)));
    } catch (const LoadFailure&) {
        FatalError(program, messages::settingsError());
    }
}

void SaveSettings(Program& program)
{
    platform::SettingsStore& store = program.settings();
    const CoreState& core = program.core();
    const launch::LaunchState& ls = program.state().launch;
    Preferform& pref = program.preferform();
    BRENVAMain& main = program.mainWindow();
    launch::LaunchPage& lp = main.launchPage();
    setupfile::GameSettingsTab& gs = main.gameSettings();
    setupfile::SetupPage& sp = main.setupPage();
    launch::Networkfrm& net = program.networkfrm();

    auto put = [&store](const char* section, const QString& name, const QString& value) {
        store.set(QLatin1String(section), name, value);
    };
    auto putBool = [&](const char* section, const char* name, bool v) {
        put(section, QLatin1String(name), settings::boolText(v));
    };
    auto putInt = [&](const char* section, const char* name, int v) {
        put(section, QLatin1String(name), settings::intText(v));
    };
    auto putCheck = [&](const char* section, const char* name, const QCheckBox* box) {
        putInt(section, name, checkValue(box));
    };
    // The typed text, and the position of the entry it names (-1 for none) for older copies
    // of the program, which read only the position.
    auto putTyped = [&](const char* section, const char* indexName, const char* textName,
                        const QComboBox* combo) {
        putInt(section, indexName,
               combo->findText(combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive));
        put(section, QLatin1String(textName), combo->currentText());
    };

    put("Paths", QStringLiteral("Duke3DPath"), core.paths.Duke3DPath);
    put("Paths", QStringLiteral("MapPath"), core.paths.MapPath);
    put("Paths", QStringLiteral("RTSPath"), core.paths.RTSPath);
    put("Paths", QStringLiteral("CONPath"), core.paths.CONPath);
    put("Paths", QStringLiteral("SessionPath"), core.paths.SessionPath);
    put("Paths", QStringLiteral("BRENVAAppPath"), program.programFolder());
    put("Paths", QStringLiteral("RTSDrive"), ls.rtsDriveFolder);

    for (int e = 0; e < launch::kEpisodes; ++e)
        for (int l = 0; l < launch::kLevelsPerEpisode; ++l)
            put("LevelList", QStringLiteral("E%1L%2M").arg(e + 1).arg(l + 1), ls.levelList.at(e, l).mapName);
    for (int e = 0; e < launch::kEpisodes; ++e)
        for (int l = 0; l < launch::kLevelsPerEpisode; ++l)
            put("LevelList", QStringLiteral("E%1L%2P").arg(e + 1).arg(l + 1), ls.levelList.at(e, l).path);

    putBool("Preferences", "SPVirtual", pref.Option1->isChecked());
    putBool("Preferences", "DMVirtual", pref.Option3->isChecked());
    putBool("Preferences", "QSVirtual", pref.Option5->isChecked());
    putBool("Preferences", "BDVirtual", pref.Option7->isChecked());
    putCheck("Preferences", "AutoClean", pref.Check1);
    putCheck("Preferences", "CleanCON", pref.Check3);
    putCheck("Preferences", "CleanRTS", pref.Check4);
    putCheck("Preferences", "CleanMap", pref.Check2);
    putCheck("Preferences", "CleanMid", pref.Check7);
    putCheck("Preferences", "CleanVOC", pref.Check8);
    putCheck("Preferences", "loaddefault", pref.LoadDefault);
    putCheck("Preferences", "errormsgshow", pref.showerrormsg);
    putCheck("Preferences", "CONEditUserMap", pref.Check5);
    putCheck("Preferences", "CONEditFakeMulti", pref.Check6);
    put("Preferences", QStringLiteral("CONEditMapName"), pref.Text1->text());
    putInt("Preferences", "CONEditFakeNumber", pref.cmbBoxFake->currentIndex());
    putInt("Preferences", "Buttonbar1", pref.Combo1->currentIndex());
    putBool("Preferences", "Buttonbar2", pref.Option9->isChecked());
    putBool("Preferences", "Buttonbar3", pref.Option10->isChecked());
    putCheck("Preferences", "ShowSplash", pref.showsplash);
    putCheck("Preferences", "showEMMess", pref.showEMmess);

    putBool("Settings", "SPDOSVMode", ls.SPDOSVMode);
    putBool("Settings", "DMDOSVMode", ls.DMDOSVMode);
    putBool("Settings", "QSDOSVMode", ls.QSDOSVMode);
    putBool("Settings", "BDDOSVMode", ls.BDDOSVMode);
    putCheck("Settings", "UseMidi", gs.MIDIusermap);
    putCheck("Settings", "ModificationsDM", lp.modificationdm);
    putCheck("Settings", "ModificationsSP", lp.modificationsp);
    putCheck("Settings", "MONValue", lp.chkBoxMonsters);
    putCheck("Settings", "RECValue", lp.chkboxR);
    putCheck("Settings", "playlistsp", lp.plylistsp);
    putCheck("Settings", "playlistdm", lp.plylistdm);
    putInt("Settings", "playdemo1", lp.Demolist[0]->currentIndex());
    putInt("Settings", "playdemo2", lp.Demolist[1]->currentIndex());
    putInt("Settings", "playdemo3", lp.Demolist[2]->currentIndex());
    putInt("Settings", "cmbSkill", lp.cmbSkill->currentIndex());
    putInt("Settings", "cmbRespawn", lp.cmbRespawn->currentIndex());
    putInt("Settings", "levellist", lp.episodlist->currentIndex());

    const QStringList presetNames = params::presetFileNames();
    for (int i = 0; i < params::kPresetFileCount; ++i)
        put("DATSettings", presetNames.at(i), settings::intText(program.state().params.datCounts.last[i]));

    putBool("SetupOptions", "Vmode1", sp.Option13->isChecked());
    putBool("SetupOptions", "Vmode2", sp.Option14->isChecked());
    putBool("SetupOptions", "Vmode3", sp.Option15->isChecked());
    putBool("SetupOptions", "Vmode4", sp.Option1->isChecked());
    putBool("SetupOptions", "Vmode5", sp.Option2->isChecked());
    putBool("SetupOptions", "Vmode6", sp.Option3->isChecked());
    putInt("SetupOptions", "VesaMode", sp.cmbBoxSetupVesa->currentIndex());

    putInt("DMPlayerNames", "NumNames", lp.Combo2->count());
    for (int i = 0; i < lp.Combo2->count(); ++i)
        put("DMPlayerNames", QStringLiteral("Name %1").arg(i), lp.Combo2->itemText(i));

    for (int i = 0; i < 10; ++i)
        put("CommbatMacros", QStringLiteral("Macro %1").arg(i),
            i < gs.List1->count() ? gs.List1->item(i)->text() : QString());

    putInt("NetworkSettings", "Vector", net.networkvector->currentIndex());
    putInt("NetworkSettings", "NumPlayers", net.networknumplay->currentIndex());
    putBool("NetworkSettings", "ConnectEnabled", net.NetworkConnect->isChecked());
    putInt("SerialSettings", "SerialCOM", net.SerialCOM->currentIndex());
    putInt("SerialSettings", "SerialIRQ", net.SerialIRQ->currentIndex());
    putTyped("SerialSettings", "SerialAddress", "SerialAddressText", net.SerialAddress);
    putInt("SerialSettings", "SerialSpeed", net.SerialSpeed->currentIndex());
    putBool("SerialSettings", "ConnectEnabled", net.SerialConnect->isChecked());
    putInt("ModemSettings", "ModemCOM", net.ModemCOM->currentIndex());
    putInt("ModemSettings", "ModemIRQ", net.ModemIRQ->currentIndex());
    putTyped("ModemSettings", "ModemAddress", "ModemAddressText", net.ModemAddress);
    putInt("ModemSettings", "ModemSpeed", net.ModemSpeed->currentIndex());
    put("ModemSettings", QStringLiteral("InitStr"), net.ModemInit->text());
    put("ModemSettings", QStringLiteral("HangupStr"), net.ModemHangup->text());
    putBool("ModemSettings", "ConnectEnabled", net.ModemConnect->isChecked());
    putInt("ModemPhoneList", "NumberList", net.PhoneList->count());
    for (int i = 0; i < net.PhoneList->count(); ++i)
        put("ModemPhoneList", QStringLiteral("Number %1").arg(i), net.PhoneList->item(i)->text());

    QString error;
    if (!store.flush(&error))
        program.prompts().warn(QStringLiteral("Settings not saved"), error);
}

} // namespace core
