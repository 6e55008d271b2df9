/*
 * Runs the Game Configuration window: four tabs built alike, where a drop-down picks a preset
 * file, a list picks one of its records, and a scroll bar and value box edit that record. An edit
 * goes through the box: the scroll bar writes into it, and valueTextChanged takes the number from
 * there into the shared tables at once. `firstime`, one flag for the four tabs, tells the change
 * handlers that the code and not the player moves a control. m_prev holds the values Cancel goes
 * back to, and makechanges puts the tables' values into the script.
 */
#include "params/windows/playerfrm.h"

#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/ui_helpers.h"
#include "launch/launch_state.h"
#include "params/define_lines.h"
#include "params/params_state.h"
#include "params/value_editor.h"
#include "platform/gui/electronic_display.h"
#include "platform/gui/event_loop.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace params {

namespace {

// One entry of a tab's drop-down: `entry` is its text there, while `caption`, `effect` and
// `colour` go to the animated display when it is chosen.
struct Category {
    const char* entry;
    const char* caption;
    std::int16_t effect;
    std::uint32_t colour; // 0x00BBGGRR
};

// In this byte order red is the lowest byte: 65535 is 0x00FFFF, red and green full, so yellow;
// 16776960 is 0xFFFF00, blue and green, so cyan.
constexpr std::uint32_t kYellow = 65535;
constexpr std::uint32_t kGreen = 65280;
constexpr std::uint32_t kCyan = 16776960;
constexpr std::uint32_t kWhite = 16777215;
constexpr std::uint32_t kMagenta = 16711935;
constexpr std::uint32_t kRed = 255;

// Entry k of a tab's category list stands for file k of the tab's table.
const std::vector<Category> kPlayerCategories = {
    {"Attributes", "Attributes", 2, kYellow},
    {"Inventory!", "Items", 6, kYellow},
};
const std::vector<Category> kMonsterCategories = {
    {"Troopers", "Trooper", 6, kYellow},
    {"Pig Cop", "Pig Cop", 3, kGreen},
    {"Enforcer (Lizman)", "  Enforcer (LizMan)  ", 0, kCyan},
    {"Octabrain", "Octabrain", 4, kYellow},
    {"Recon Patrol Vehicle (Flying Pig)", "Recon Vehicle", 6, kWhite},
    {"Turret", "Turret", 7, kMagenta},
    {"Rotational Turret", "  Rotational Turret  ", 0, kRed},
    {"Sentry Drone", "Sentry Drone", 8, kYellow},
    {"Assault Commander", "  Assault Commander  ", 0, kYellow},
    {"Shark", "Shark", 9, kYellow},
    {"Bossman 1", "Boss 1", 18, kYellow},
    {"Bossman 2", "Boss 2", 25, kRed},
    {"Bossman 3", "Boss 3", 23, kWhite},
};
const std::vector<Category> kWeaponCategories = {
    {"Duke Knee", "The Knee", 25, kYellow},
    {"Pistol", "Pistol", 9, kCyan},
    {"Shotgun", "Shotgun", 25, kRed},
    {"Chaingun (Ripper)", "Chaingun", 8, kYellow},
    {"RPG (Rocket Propelled Grenade Launcher)", "  RPG - Rocket Propelled Grenade Launcher  ", 0,
     kGreen},
    {"Pipe Bombs", "Pipe Bombs", 3, kYellow},
    {"Shrinker", "Shrinker", 20, kYellow},
    {"Devistator", "Devistator", 18, kYellow},
    {"Trip Bombs", "Trip Bombs", 7, kMagenta},
    {"Freezer", "Freezer", 24, kRed},
    {"Other!", "Other Stuff", 6, kYellow},
};
// The sixth misc file has no entry.
const std::vector<Category> kMiscCategories = {
    {"Rats and Blimps", "  Blimps and Rats  ", 0, kRed},
    {"Fecal Material", "Fecal Material", 4, kGreen},
    {"Dancers", "Dancers", 9, kYellow},
    {"Standard and Player  Jibs", "Blood and Guts", 25, kWhite},
    {"Many Others!", "Other Stuff - Coming Soon", 0, kYellow},
};

const std::vector<Category>& categoriesOf(playerfrm::Tab tab) {
    switch (tab) {
    case playerfrm::PlayerTab:
        return kPlayerCategories;
    case playerfrm::MonsterTab:
        return kMonsterCategories;
    case playerfrm::WeaponTab:
        return kWeaponCategories;
    case playerfrm::MiscTab:
        break;
    }
    return kMiscCategories;
}

// Why a parameter cannot be changed; empty when it can.
QString lockedTip(const ParamsState& ps, const DatPresetRecord& r) {
    // showScriptDefines takes the empty text as leave to edit, so a new state that locks a
    // parameter needs a text here.
    switch (ps.inScript(r)) {
    case ParamsState::InScript::NotDefined:
        return QStringLiteral("This game's USER.CON has no \"define %1\": the game reads no "
                              "such value, so it cannot be changed.")
            .arg(trimBlanks(r.name));
    case ParamsState::InScript::NotHeld:
        return QStringLiteral("This game's USER.CON gives %1 a value the editor cannot hold; it "
                              "stays as the script has it.")
            .arg(trimBlanks(r.name));
    case ParamsState::InScript::Held:
        break;
    }
    return {};
}

// A text set to the text it already holds is no change and runs no change logic.
void setBoxText(QLineEdit* box, const QString& text) {
    if (box->text() != text)
        box->setText(text);
}

} // namespace

// Built when first needed, not at start-up: it shows what the tables hold by then.
void playerfrm::whenBuilt() {
    // When the presets are not read yet, LoadDatPresets calls showPresets on the built window once
    // they are.
    if (m_program.share<ParamsState>().presetsRead)
        showPresets();
}

// Builds the controls first and connects them last, so filling and selecting during the build runs
// none of the change handlers. The pages must be added in the order of the Tab values, since the
// page index is cast to Tab when the current page changes.
playerfrm::playerfrm(core::Program& program) : QWidget(nullptr), m_program(program) {
    setObjectName(QStringLiteral("playerfrm"));
    setWindowTitle(QStringLiteral("Game Configuration"));

    plyrPic = core::named<QWidget>(this, "plyrPic");
    plyrPic->setFixedHeight(56);
    plyrPic->setAutoFillBackground(true);
    QPalette dark = plyrPic->palette();
    dark.setColor(QPalette::Window, Qt::black);
    plyrPic->setPalette(dark);

    SSTab1 = core::named<QTabWidget>(this, "SSTab1");
    // Each page joins the tabs before it is filled (see the launch page).
    const auto page = [this](const char* title) {
        auto* p = new QWidget;
        SSTab1->addTab(p, QString::fromLatin1(title));
        return p;
    };
    buildTab(page("Duke Stuff"), PlayerTab, "plyrcmb", "Plyrlist", "PlyrScroll", "PlyrText",
             "plyrlabel", PresetTable::Plyr);
    buildTab(page("Duke's Buddies"), MonsterTab, "moncmb", "monlist", "monscroll", "montext",
             "monlabel", PresetTable::Mon);
    buildTab(page("Weapons "), WeaponTab, "Weapcmb", "weaplist", "weapscroll", "weaptext",
             "weaplabel", PresetTable::Weap);
    buildTab(page("Misc. Settings"), MiscTab, "misccmb", "misclist", "miscscroll", "misctext",
             "misclabel", PresetTable::Misc);
    SSTab1->setCurrentIndex(MiscTab);

    plyrcmb = m_tabs[PlayerTab].cmb;
    Plyrlist = m_tabs[PlayerTab].list;
    PlyrScroll = m_tabs[PlayerTab].scroll;
    PlyrText = m_tabs[PlayerTab].text;
    plyrlabel = m_tabs[PlayerTab].label;
    moncmb = m_tabs[MonsterTab].cmb;
    monlist = m_tabs[MonsterTab].list;
    monscroll = m_tabs[MonsterTab].scroll;
    montext = m_tabs[MonsterTab].text;
    monlabel = m_tabs[MonsterTab].label;
    Weapcmb = m_tabs[WeaponTab].cmb;
    weaplist = m_tabs[WeaponTab].list;
    weapscroll = m_tabs[WeaponTab].scroll;
    weaptext = m_tabs[WeaponTab].text;
    weaplabel = m_tabs[WeaponTab].label;
    misccmb = m_tabs[MiscTab].cmb;
    misclist = m_tabs[MiscTab].list;
    miscscroll = m_tabs[MiscTab].scroll;
    misctext = m_tabs[MiscTab].text;
    misclabel = m_tabs[MiscTab].label;

    Command2 = core::named<QPushButton>(this, "Command2", QStringLiteral("&Restore All"));
    Command3 = core::named<QPushButton>(this, "Command3", QStringLiteral("&Ok"));
    Command1 = core::named<QPushButton>(this, "Command1", QStringLiteral("&Cancel"));
    Command4 = core::named<QPushButton>(this, "Command4", QStringLiteral("&Apply"));
    Command5 = core::named<QPushButton>(this, "Command5", QStringLiteral("Launch Now!"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(Command5);
    buttons->addWidget(Command3);
    buttons->addWidget(Command1);
    buttons->addWidget(Command4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(plyrPic);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buttons);
    resize(520, 420);

    for (int t = 0; t < 4; ++t)
        connectTab(Tab(t));
    // Coming to a tab lists its file anew, which puts the selection back on the first record and
    // starts the caption again.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index >= 0)
            categoryChosen(Tab(index));
    });
    // Edits are in the shared tables already, so Ok has nothing to store.
    connect(Command3, &QPushButton::clicked, this, [this] {
        Command4->setEnabled(false);
        hide();
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        restoreprev();
        hide();
    });
    // Escape cancels, as in every other dialog.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, Command1, &QPushButton::click);
    // Apply makes the values of this moment the ones Cancel returns to.
    connect(Command4, &QPushButton::clicked, this, [this] {
        getcurrent();
        Command4->setEnabled(false);
        alert();
    });
    connect(Command2, &QPushButton::clicked, this, &playerfrm::restoreAllPressed);
    connect(Command5, &QPushButton::clicked, this, &playerfrm::launchNowPressed);

    core::CenterForm(*this);
}

void playerfrm::buildTab(QWidget* page, Tab tab, const char* cmbName, const char* listName,
                         const char* scrollName, const char* textName, const char* labelName,
                         PresetTable table) {
    TabControls& c = m_tabs[tab];
    c.table = table;
    c.cmb = core::named<QComboBox>(page, cmbName);
    for (const Category& category : categoriesOf(tab))
        c.cmb->addItem(QString::fromLatin1(category.entry));
    // A drop-down list starts with nothing chosen: the first selection comes from the loader.
    c.cmb->setCurrentIndex(-1);
    c.list = core::named<QListWidget>(page, listName);
    c.label = core::named<QLabel>(page, labelName);
    c.scroll = core::named<QScrollBar>(page, scrollName);
    c.scroll->setOrientation(Qt::Horizontal);
    // Like the value box, the position changes when the thumb is let go; while it is dragged
    // only the scrolling notification (sliderMoved) runs.
    c.scroll->setTracking(false);
    c.text = core::named<QLineEdit>(page, textName);
    // Lets eventFilter see double-clicks in the box, which put in the default.
    c.text->installEventFilter(this);
    defaultcmd[tab] = new QPushButton(QStringLiteral("&Default"), page);
    defaultcmd[tab]->setObjectName(QStringLiteral("defaultcmd(%1)").arg(int(tab)));

    auto* editor = new QHBoxLayout;
    editor->addWidget(c.scroll, 1);
    editor->addWidget(c.text);
    editor->addWidget(defaultcmd[tab]);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(c.cmb);
    layout->addWidget(c.list, 1);
    layout->addWidget(c.label);
    layout->addLayout(editor);
}

void playerfrm::connectTab(Tab tab) {
    const TabControls& c = m_tabs[tab];
    connect(c.cmb, &QComboBox::currentIndexChanged, this, [this, tab] { categoryChosen(tab); });
    connect(c.list, &QListWidget::currentRowChanged, this, [this, tab] { parameterSelected(tab); });
    connect(c.scroll, &QScrollBar::valueChanged, this, [this, tab] { scrollChanged(tab); });
    connect(c.scroll, &QScrollBar::sliderMoved, this,
            [this, tab](int position) { scrollDragged(tab, position); });
    connect(c.text, &QLineEdit::textChanged, this, [this, tab] { valueTextChanged(tab); });
    connect(defaultcmd[tab], &QPushButton::clicked, this, [this, tab] { defaultPressed(tab); });
}

// Finds the record the tab's drop-down and list point at, or null when either has no choice. The
// pointer leads into the shared tables, so a write through it is the edit itself, with no copy to
// store back.
DatPresetRecord* playerfrm::selectedParameter(Tab tab) {
    const TabControls& c = m_tabs[tab];
    const int file = c.cmb->currentIndex();
    const int row = c.list->currentRow();
    if (file < 0 || row < 0 || row >= kRecordSlots)
        return nullptr;
    return &m_program.share<params::ParamsState>().tables.row(presetPosition(c.table, file))[row];
}

void playerfrm::selectCategory(Tab tab, int index) {
    QComboBox* cmb = m_tabs[tab].cmb;
    // Setting the index a drop-down already has sends no signal, so the list would not be filled
    // again from tables that have changed.
    if (cmb->currentIndex() == index)
        categoryChosen(tab);
    else
        cmb->setCurrentIndex(index);
}

void playerfrm::showPresets() {
    for (int t = 0; t < 4; ++t)
        selectCategory(Tab(t), 0);
    refreshlists();
}

void playerfrm::categoryChosen(Tab tab) {
    const TabControls& c = m_tabs[tab];
    const int file = c.cmb->currentIndex();
    if (file < 0)
        return;
    ParamsState& ps = m_program.share<params::ParamsState>();
    const int position = presetPosition(c.table, file);

    c.list->clear();
    const PresetRow& row = ps.tables.row(position);
    for (int k = 0; k <= walkLastIndex(ps.datCounts, position); ++k)
        c.list->addItem(row[k].title);
    const Category& category = categoriesOf(tab)[file];
    displaystuff(plyrPic, QString::fromLatin1(category.caption), category.effect, category.colour);
    c.list->setCurrentRow(0); // nothing happens on an empty list
    // parameterSelected does this too, but not for an empty list, where the editors would keep the
    // lock of the record shown before.
    showScriptDefines(tab);
    platform::yieldToEventLoop();
}

// Loads the selected record into the scroll bar, box and label. New limits can push the thumb:
// coming from 500 to a record of 0 to 100 holding 40, setMaximum moves it to 100 and reports that.
// Unflagged, scrollChanged would put 100 into the box and valueTextChanged would store it over the
// 40. scrollChanged uses the flag up with each report, so it is raised again before the next
// setter.
void playerfrm::parameterSelected(Tab tab) {
    const DatPresetRecord* r = selectedParameter(tab);
    if (!r)
        return;
    const TabControls& c = m_tabs[tab];
    firstime = true;
    c.scroll->setMinimum(r->minValue);
    firstime = true;
    c.scroll->setMaximum(r->maxValue);
    const ScrollSteps steps = scrollSteps(r->maxValue);
    firstime = true;
    c.scroll->setSingleStep(steps.small);
    firstime = true;
    c.scroll->setPageStep(steps.large);
    firstime = true;
    // A value outside the limits stops the thumb at the nearer one, while the record keeps its own
    // number.
    c.scroll->setValue(r->value);
    // Read the value again: the scroll bar's change logic may have stored into it.
    setBoxText(c.text, QString::number(r->value));
    showTitle(tab);
    showScriptDefines(tab);
    // When neither control changed, nothing took the flag: left set, it would swallow the
    // user's next edit and block "&Default".
    firstime = false;
}

// Passes the thumb's position to the box, whose handler does the storing. The flag covers one
// report and is lowered whether or not it was needed.
void playerfrm::scrollChanged(Tab tab) {
    const TabControls& c = m_tabs[tab];
    if (selectedParameter(tab) && !firstime)
        setBoxText(c.text, QString::number(c.scroll->value()));
    firstime = false;
}

// With tracking off, valueChanged waits for the thumb's release; this carries the position into
// the box during the drag, so the number and the record follow along.
void playerfrm::scrollDragged(Tab tab, int position) {
    if (!selectedParameter(tab))
        return;
    if (tab != PlayerTab && firstime)
        return;
    setBoxText(m_tabs[tab].text, QString::number(position));
}

// Checks and stores the number the box now holds, whichever control it came from. It runs on each
// keystroke: with limits 0 to 100 and default 50, typing 250 stores 2, then 25, and the third
// digit replaces the text with 50, which this handler, called again from within, stores.
void playerfrm::valueTextChanged(Tab tab) {
    const TabControls& c = m_tabs[tab];
    DatPresetRecord* r = selectedParameter(tab);
    // A value the game does not read is not the player's to change.
    if (r && !firstime && m_program.share<params::ParamsState>().editable(*r)) {
        const double n = leadingNumber(c.text->text());
        // The limits are tested before rounding, so with a maximum of 100 the text "100.4" is
        // refused though it would round to 100. Empty text reads as 0 and is refused when the
        // minimum is above that.
        if (n <= c.scroll->maximum() && n >= c.scroll->minimum()) {
            const auto rounded = static_cast<std::int16_t>(roundHalfEven(n));
            r->value = rounded;
            // Moving the thumb comes back through scrollChanged and writes the whole number into
            // the box: after "13." the text "13.5" becomes "14". After "12." the text "12.5"
            // stays, as 12 is where the thumb already is.
            c.scroll->setValue(rounded);
            Command4->setEnabled(true);
            showTitle(tab);
        } else if (n == r->value) {
            // The value the parameter holds, one the script gave outside the preset's limits:
            // shown, not typed, so it stays.
        } else {
            // This ends even when the default itself is outside the limits: the nested call finds
            // the default already in the box and changes nothing.
            setBoxText(c.text, QString::number(r->defaultValue));
            alert();
        }
    }
    firstime = false;
}

void playerfrm::defaultPressed(Tab tab) {
    const DatPresetRecord* r = selectedParameter(tab);
    if (!r || firstime)
        return;
    const TabControls& c = m_tabs[tab];
    // A value outside the limits leaves the thumb at a limit, which may be the default: the
    // thumb would not move, so the default goes in through the value box.
    if (c.scroll->value() == r->defaultValue)
        setBoxText(c.text, QString::number(r->defaultValue));
    else
        c.scroll->setValue(r->defaultValue);
}

// Works on the shared tables, not just on the records on show. m_prev stays as it was, so Cancel
// still brings the earlier values back.
void playerfrm::restoreAllPressed() {
    restoredefaults();
    for (int t = 0; t < 4; ++t)
        if (const DatPresetRecord* r = selectedParameter(Tab(t)))
            m_tabs[t].scroll->setValue(r->defaultValue);
    alert();
}

void playerfrm::launchNowPressed() {
    // Always a launch with the program's settings, these values and the enabled add-ons; this
    // window stays open behind the run window.
    m_program.shell().launchWithSettings();
}

void playerfrm::getcurrent() {
    const ParamsState& ps = m_program.share<params::ParamsState>();
    copyCountedRecords(ps.datCounts, ps.tables, m_prev);
}

void playerfrm::restoreprev() {
    ParamsState& ps = m_program.share<params::ParamsState>();
    // The copy changes the tables without going through the controls, so the refresh has to follow
    // or the window would show the values just dropped.
    copyCountedRecords(ps.datCounts, m_prev, ps.tables);
    refreshlists();
}

// Shows the selected records again after their values changed outside the controls. Lists and
// selections stay; a changed set of records needs categoryChosen instead.
void playerfrm::refreshlists() {
    for (int t = 0; t < 4; ++t) {
        if (const DatPresetRecord* r = selectedParameter(Tab(t))) {
            firstime = true;
            setBoxText(m_tabs[t].text, QString::number(r->value));
            firstime = false; // not left for the user's next edit when the text was unchanged
            // The thumb goes along quietly: left behind, the next arrow click would step from
            // the old value and overwrite the one shown.
            const QSignalBlocker quiet(m_tabs[t].scroll);
            m_tabs[t].scroll->setValue(r->value);
            showTitle(Tab(t));
        }
        showScriptDefines(Tab(t)); // the script may be another game's now
    }
}

// Adds at most one note, the script's before the limits': a record without a define says just
// that, while 150 in a held record of 0 to 100 is noted as lying outside.
void playerfrm::showTitle(Tab tab) {
    const DatPresetRecord* r = selectedParameter(tab);
    if (!r)
        return;
    QString title = trimBlanks(r->title);
    const ParamsState::InScript inScript = m_program.share<params::ParamsState>().inScript(*r);
    if (inScript == ParamsState::InScript::NotDefined)
        title += QStringLiteral("  (this game's USER.CON has no such define)");
    else if (inScript == ParamsState::InScript::NotHeld)
        title += QStringLiteral("  (USER.CON gives it a value the editor cannot hold)");
    else if (r->value < r->minValue || r->value > r->maxValue)
        title += QStringLiteral("  (%1 lies outside the preset's %2 to %3)")
                     .arg(r->value)
                     .arg(r->minValue)
                     .arg(r->maxValue);
    m_tabs[tab].label->setText(title);
}

void playerfrm::showScriptDefines(Tab tab) {
    const ParamsState& ps = m_program.share<params::ParamsState>();
    const TabControls& c = m_tabs[tab];
    const int file = c.cmb->currentIndex();
    if (file >= 0) {
        const PresetRow& row = ps.tables.row(presetPosition(c.table, file));
        for (int k = 0; k < c.list->count() && k < kRecordSlots; ++k) {
            QListWidgetItem* item = c.list->item(k);
            const QString tip = lockedTip(ps, row[k]);
            item->setToolTip(tip);
            // An empty QVariant takes the grey back when a later script unlocks the record; the
            // items are reused as long as the list is not refilled.
            if (tip.isEmpty())
                item->setData(Qt::ForegroundRole, QVariant());
            else
                item->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
        }
    }
    const DatPresetRecord* r = selectedParameter(tab);
    // With no record selected the text is empty and the editors are enabled; the handlers then
    // change no record, as selectedParameter gives null.
    const QString tip = r ? lockedTip(ps, *r) : QString();
    const bool editable = tip.isEmpty();
    for (QWidget* editor : {static_cast<QWidget*>(c.scroll), static_cast<QWidget*>(c.text),
                            static_cast<QWidget*>(defaultcmd[tab])}) {
        editor->setEnabled(editable);
        editor->setToolTip(tip);
    }
}

void playerfrm::restoredefaults() {
    ParamsState& ps = m_program.share<params::ParamsState>();
    resetValuesToDefaults(ps.datCounts, ps.tables);
    refreshlists();
}

// Writes the tables' values into the working user script, on a copy of the text that replaces the
// buffer's when done. Edits not yet applied go in too, since the tables take an accepted edit at
// once.
void playerfrm::makechanges() {
    const ParamsState& ps = m_program.share<params::ParamsState>();
    core::TextBuffer& user = m_program.core().buffers.UserBuffer;
    QString text = user.text();
    // The run window's bar is the shared progress display of launch preparation.
    writeParameterValues(text, ps.datCounts, ps.tables,
                         m_program.share<launch::LaunchState>().showProgress);
    user.setText(text);
}

void playerfrm::displaystuff(QWidget* contnr, const QString& DSPString, std::int16_t DSPType,
                             std::uint32_t DSPColor) {
    platform::yieldToEventLoop();
    // The display is made on first use and attached to the given widget on each call; code that
    // may run earlier has to test moEDisp, as StopParameterDisplay does. An empty text skips only
    // prepare and setCaption.
    if (!moEDisp) {
        moEDisp = new platform::ElectronicDisplay(this);
        moEDisp->setObjectName(QStringLiteral("moEDisp"));
        moEDisp->setTimeScale(m_program.captionTimeScale());
    }
    moEDisp->attachTo(contnr);
    if (!DSPString.isEmpty())
        moEDisp->prepare();
    moEDisp->setHoldTime(0);
    moEDisp->setLetterSpacing(3);
    moEDisp->setColorValue(DSPColor);
    moEDisp->setEffect(DSPType);
    if (!DSPString.isEmpty())
        moEDisp->setCaption(DSPString);
    moEDisp->start(1);
}

// Runs each time the window becomes active, so Cancel goes back to the values at the last
// activation or Apply, not to those at the first opening.
void playerfrm::Form_Activate() {
    Command4->setEnabled(false);
    getcurrent();
}

void playerfrm::alert() {
    ++m_alerts;
    QApplication::beep();
}

void playerfrm::closeEvent(QCloseEvent* event) {
    // Closing through the title bar keeps the window and every edit; it only hides.
    event->ignore();
    hide();
}

void playerfrm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // ActivationChange is also sent when the window loses activation, which must not run
    // Form_Activate.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

bool playerfrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick)
        for (int t = 0; t < 4; ++t)
            if (watched == m_tabs[t].text)
                defaultPressed(Tab(t));
    // The event is passed on, so the box still handles the double-click itself after the default
    // went in.
    return QWidget::eventFilter(watched, event);
}

} // namespace params
