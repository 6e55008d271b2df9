/*
 * Builds the Preferences window and keeps its controls usable as live settings while letting
 * Cancel undo what was changed. Each showing runs Form_Activate(), which loads the launch modes
 * and folders from the shared state and then takes a snapshot of the controls; Cancel, Escape and
 * the title-bar close write that snapshot back and hide the window. OK checks the folders that
 * DOSBox must mount and then hands the window to the shell's acceptPreferences routine. Effects on
 * other windows go through the shell routines, each skipped when it is not set.
 */
#include "core/windows/Preferform.h"

#include "core/windows/Program.h"
#include "core/windows/center_form.h"
#include "core/windows/ui_helpers.h"
#include "platform/dos_launch.h"
#include "platform/prompts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>

namespace core {

// Both buttons get the frame as parent, and Qt makes radio buttons exclusive among siblings, so
// each pair switches independently of the other frames. The first is checked at once, so a pair is
// never without a choice. The caller's members are filled through the reference parameters.
static QGroupBox* pairFrame(QWidget* parent, const char* name, const QString& title,
                            QRadioButton*& first, const char* firstName, QRadioButton*& second,
                            const char* secondName) {
    auto* frame = named<QGroupBox>(parent, name, title);
    first = named<QRadioButton>(frame, firstName, QStringLiteral("DOS Virtual"));
    second = named<QRadioButton>(frame, secondName, QStringLiteral("DOS Real"));
    auto* l = new QHBoxLayout(frame);
    l->addWidget(first);
    l->addWidget(second);
    first->setChecked(true);
    return frame;
}

Preferform::Preferform(Program& program) : QDialog(nullptr), m_program(program) {
    setObjectName(QStringLiteral("Preferform"));
    setWindowTitle(QStringLiteral("Preferences"));
    SSTab1 = named<QTabWidget>(this, "SSTab1");

    // General Options
    auto* general = new QWidget;
    SSTab1->addTab(general, QStringLiteral("General Options"));
    Frame1 = pairFrame(general, "Frame1", QStringLiteral("Single Player Launch Mode"), Option1,
                       "Option1", Option2, "Option2");
    Frame2 = pairFrame(general, "Frame2", QStringLiteral("DukeMatch Launch Mode"), Option3,
                       "Option3", Option4, "Option4");
    Frame3 = pairFrame(general, "Frame3", QStringLiteral("Quick Launch Mode"), Option5, "Option5",
                       Option6, "Option6");
    Frame4 = pairFrame(general, "Frame4", QStringLiteral("Build Launch Mode"), Option7, "Option7",
                       Option8, "Option8");
    Frame5 = named<QGroupBox>(general, "Frame5", QStringLiteral("Clean Up Options"));
    Check1 = named<QCheckBox>(Frame5, "Check1",
                              QStringLiteral("Automatically clean up game directory on startup."));
    Check2 = named<QCheckBox>(Frame5, "Check2", QStringLiteral("Remove all *.MAP "));
    Check3 = named<QCheckBox>(Frame5, "Check3", QStringLiteral("Remove all *.CON files "));
    Check4 = named<QCheckBox>(Frame5, "Check4", QStringLiteral("Remove all *.RTS files "));
    Check7 = named<QCheckBox>(Frame5, "Check7", QStringLiteral("Remove all *.MID (Music) files"));
    Check8 = named<QCheckBox>(Frame5, "Check8", QStringLiteral("Remove all *.WAV, *.VOC files"));
    LoadDefault = named<QCheckBox>(Frame5, "LoadDefault",
                                   QStringLiteral("Load Default Session File on Start Up."));
    {
        auto* l = new QVBoxLayout(Frame5);
        for (QWidget* w : {static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check2),
                           static_cast<QWidget*>(Check3), static_cast<QWidget*>(Check4),
                           static_cast<QWidget*>(Check7), static_cast<QWidget*>(Check8),
                           static_cast<QWidget*>(LoadDefault)})
            l->addWidget(w);
    }
    Frame7 = named<QGroupBox>(general, "Frame7", QStringLiteral("Button Bar"));
    Option10 = named<QRadioButton>(Frame7, "Option10", QStringLiteral("Buttons with Icons"));
    Option9 = named<QRadioButton>(Frame7, "Option9", QStringLiteral("Buttons with Text"));
    Combo1 = named<QComboBox>(Frame7, "Combo1");
    Combo1->addItems({QStringLiteral("Align Top"), QStringLiteral("Align Bottom"),
                      QStringLiteral("Align Left"), QStringLiteral("Align Right")});
    {
        auto* l = new QVBoxLayout(Frame7);
        l->addWidget(Option10);
        l->addWidget(Option9);
        l->addWidget(Combo1);
    }
    Frame9 = named<QGroupBox>(general, "Frame9", QStringLiteral("Error Messages"));
    showerrormsg =
        named<QCheckBox>(Frame9, "showerrormsg", QStringLiteral("Show non-fatal error messages!"));
    (new QVBoxLayout(Frame9))->addWidget(showerrormsg);
    {
        auto* g = new QGridLayout(general);
        g->addWidget(Frame1, 0, 0);
        g->addWidget(Frame2, 1, 0);
        g->addWidget(Frame3, 2, 0);
        g->addWidget(Frame4, 3, 0);
        // Spans three rows beside Frame1 to Frame3; Frame7 then covers rows 3 and 4, beside Frame4
        // and Frame9.
        g->addWidget(Frame5, 0, 1, 3, 1);
        g->addWidget(Frame7, 3, 1, 2, 1);
        g->addWidget(Frame9, 4, 0);
    }

    // CON Editor Options
    auto* conTab = new QWidget;
    SSTab1->addTab(conTab, QStringLiteral("CON Editor Options"));
    Frame6 = named<QGroupBox>(conTab, "Frame6", QStringLiteral("Play Test Options"));
    Check5 = named<QCheckBox>(Frame6, "Check5", QStringLiteral("Use User Map"));
    Text1 = named<QLineEdit>(Frame6, "Text1");
    Command1 = named<QPushButton>(Frame6, "Command1", QStringLiteral("Select Map"));
    Check6 = named<QCheckBox>(Frame6, "Check6", QStringLiteral("Fake Multiplayer"));
    cmbBoxFake = named<QComboBox>(Frame6, "cmbBoxFake");
    for (int i = 2; i <= 8; ++i)
        cmbBoxFake->addItem(QString::number(i));
    // Adding the first item to an empty list selects it, so the selection is cleared after
    // filling. Index and player count differ by two: index 0 is "2" and index 6 is "8".
    cmbBoxFake->setCurrentIndex(-1);
    {
        auto* g = new QGridLayout(Frame6);
        g->addWidget(Check5, 0, 0);
        g->addWidget(Text1, 1, 0);
        g->addWidget(Command1, 1, 1);
        g->addWidget(Check6, 2, 0);
        g->addWidget(cmbBoxFake, 2, 1);
        g->setColumnStretch(0, 1);
        auto* l = new QVBoxLayout(conTab);
        l->addWidget(Frame6);
        l->addStretch();
    }

    // Directories / Other
    auto* dirs = new QWidget;
    SSTab1->addTab(dirs, QStringLiteral("Directories / Other"));
    showsplash =
        named<QCheckBox>(dirs, "showsplash", QStringLiteral("Show splash screen on startup."));
    showEMmess = named<QCheckBox>(dirs, "showEMmess", QStringLiteral("Show Animated Messages"));
    Frame8 = named<QGroupBox>(dirs, "Frame8", QStringLiteral("Path Select"));
    auto* form = new QGridLayout(Frame8);
    // Assigns the box and button members through its reference parameters, so the rows must be
    // built before the connections below copy those pointers.
    auto folderRow = [&](int row, const QString& label, QLineEdit*& text, const char* textName,
                         QPushButton*& button, const char* buttonName) {
        text = named<QLineEdit>(Frame8, textName);
        button = named<QPushButton>(Frame8, buttonName, QStringLiteral("..."));
        // The width is measured from four dots, one more than the caption has, plus 18 pixels, so
        // it follows the font in use.
        button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 18);
        form->addWidget(new QLabel(label, Frame8), row, 0);
        form->addWidget(text, row, 1);
        form->addWidget(button, row, 2);
    };
    // The number in a button's name does not match that of its box: Command7 belongs to Text6,
    // Command4 to Text5. The pairs connected further down must agree with these rows.
    folderRow(0, QStringLiteral("Duke 3D Game"), Text6, "Text6", Command7, "Command7");
    folderRow(1, QStringLiteral("Map Files"), Text5, "Text5", Command4, "Command4");
    folderRow(2, QStringLiteral("CON Files"), Text4, "Text4", Command6, "Command6");
    folderRow(3, QStringLiteral("RTS Files"), Text3, "Text3", Command5, "Command5");
    folderRow(4, QStringLiteral("Session Files"), Text2, "Text2", Command3, "Command3");
    {
        auto* l = new QVBoxLayout(dirs);
        l->addWidget(showsplash);
        l->addWidget(showEMmess);
        l->addWidget(Frame8);
        l->addStretch();
    }

    Command2 = named<QPushButton>(this, "Command2", QStringLiteral("&OK"));
    Cancel = named<QPushButton>(this, "Cancel", QStringLiteral("&Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Cancel);
    auto* main = new QVBoxLayout(this);
    main->addWidget(SSTab1);
    main->addLayout(buttons);
    Command2->setDefault(true);

    connect(Command2, &QPushButton::clicked, this, &Preferform::Command2_Click);
    connect(Cancel, &QPushButton::clicked, this, &Preferform::Cancel_Click);
    connect(Command1, &QPushButton::clicked, this, &Preferform::Command1_Click);
    // The lambda takes its own copy of the box pointer, since the loop variable is gone by the
    // time a button is clicked.
    for (auto [button, box] :
         {std::pair{Command7, Text6}, std::pair{Command4, Text5}, std::pair{Command6, Text4},
          std::pair{Command5, Text3}, std::pair{Command3, Text2}})
        connect(button, &QPushButton::clicked, this, [this, box = box] { pickFolder(box); });

    // The button-bar choice: the main window follows at its next arrangement (OK or its popup).
    connect(Option9, &QRadioButton::toggled, this, [this](bool on) {
        // The alignment list is usable only with icon buttons: this handler disables it and the
        // one on Option10 enables it.
        if (on)
            Combo1->setEnabled(false);
        // Called for both directions, as toggled also fires when Option9 loses its check: moving
        // from text to icons passes false here, so Option10's handler need not report anything.
        showButtonBarChoice(on);
    });
    connect(Option10, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            Combo1->setEnabled(true);
    });

    // Creation
    CenterForm(*this);
    // The shell's routine receives this window and may touch its controls, so the call has to come
    // after they are all built.
    selectLaunchModes();
    oldtext = Text1->text();
}

// Folder boxes are refilled from the shared paths, which drops text left from an earlier showing.
// The other controls keep their present state, as they hold the live values themselves. The
// snapshot comes last, so that it records the refilled boxes and not the old ones.
void Preferform::Form_Activate() {
    selectLaunchModes();
    const PathSettings& p = m_program.core().paths;
    Text6->setText(p.Duke3DPath);
    Text5->setText(p.MapPath);
    Text4->setText(p.CONPath);
    Text3->setText(p.RTSPath);
    Text2->setText(p.SessionPath);
    oldtext = Text1->text();
    rememberShown();
}

// Searches the child tree and not a fixed list, so a control added later is covered without a
// change here. Push buttons are left out because they are not checkable.
void Preferform::rememberShown() {
    // Emptied first; otherwise every showing would append another set of entries, with older
    // values among them.
    m_shown = {};
    for (QAbstractButton* b : findChildren<QAbstractButton*>())
        if (b->isCheckable())
            m_shown.checks.append({b, b->isChecked()});
    for (QComboBox* list : findChildren<QComboBox*>())
        m_shown.lists.append({list, list->currentIndex()});
    // A line edit whose parent is a combo box is that list's own editor; the list's index already
    // stands for it.
    for (QLineEdit* box : findChildren<QLineEdit*>())
        if (!qobject_cast<QComboBox*>(box->parent()))
            m_shown.texts.append({box, box->text()});
}

void Preferform::restoreShown() {
    // Check boxes first; an option button is put back by checking the one that was checked.
    for (const auto& [button, checked] : m_shown.checks)
        if (!qobject_cast<QRadioButton*>(button))
            button->setChecked(checked);
    // An exclusive radio button cannot be cleared with setChecked(false) while it is the checked
    // one, so only the remembered choice is set and Qt clears its sibling. If Option1 was
    // remembered and Option2 is now on, checking Option1 turns Option2 off. The toggled handlers
    // run as well, so a changed button-bar choice is also reported back to the shell.
    for (const auto& [button, checked] : m_shown.checks)
        if (checked && qobject_cast<QRadioButton*>(button))
            button->setChecked(true);
    for (const auto& [list, index] : m_shown.lists)
        list->setCurrentIndex(index);
    for (const auto& [box, text] : m_shown.texts)
        box->setText(text);
}

// The snapshot is written after the launch modes and the map path, so it has the last word on
// both. Before the first showing it is empty, and only those two steps have an effect.
void Preferform::Cancel_Click() {
    // Every control goes back to what it showed when the window was shown.
    selectLaunchModes();
    Text1->setText(oldtext);
    restoreShown();
    hide();
}

// QDialog::reject() is not called, so no rejected() signal is sent; Cancel_Click() does the
// hiding.
void Preferform::reject() {
    Cancel_Click();
}

void Preferform::Command1_Click() {
    const auto chosen =
        m_program.prompts().openFile(QStringLiteral("Select Map"), m_program.core().paths.MapPath,
                                     QStringLiteral("Map Files (*.Map *.map *.MAP)"));
    // A dismissed picker returns no value and the path stays as it was.
    if (chosen)
        Text1->setText(*chosen);
}

// The picker starts at the box's present text. A dismissed picker or a folder that fails the check
// leaves the box unchanged.
void Preferform::pickFolder(QLineEdit* box) {
    const auto folder = m_program.prompts().chooseFolder(
        QStringLiteral("Select or create the folder to hold Map files."), box->text());
    if (folder && fitsDosBox(box, *folder))
        box->setText(*folder);
}

bool Preferform::fitsDosBox(const QLineEdit* box, const QString& folder) {
    // The CON and session boxes, Text4 and Text2, pass without a check, as those folders need no
    // mounting.
    if (box != Text6 && box != Text5 && box != Text3)
        return true;
    // An empty string means the folder can be mounted; otherwise the text gives the reason and
    // goes into the warning.
    const QString problem = platform::doslaunch::mountProblem(folder);
    if (problem.isEmpty())
        return true;
    m_program.prompts().warn(QStringLiteral("Preferences"),
                             platform::doslaunch::unmountableFolderMessage(folder, problem));
    return false;
}

// Spontaneous show events come from the window system, for instance when a minimised window is
// restored. Reloading then would discard unsaved folder edits and replace the snapshot that Cancel
// relies on.
void Preferform::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only when shown: its own pickers closing over it must not undo what they chose.
    if (!event->spontaneous())
        Form_Activate();
}

// What the window's choices change in the other windows is the shell's to do.
void Preferform::selectLaunchModes() {
    if (const auto& show = m_program.shell().showLaunchModes)
        show(*this);
}

// Paths typed by hand never went through pickFolder(), so the three mounted folders are checked
// again here. The first one that fails shows its warning and ends the method, leaving the window
// open and nothing accepted. Hiding the window and storing the values are not done here but left
// to the shell's routine.
void Preferform::Command2_Click() {
    for (const QLineEdit* box : {Text6, Text5, Text3})
        if (!fitsDosBox(box, box->text()))
            return;
    if (const auto& accept = m_program.shell().acceptPreferences)
        accept(*this);
}

// Runs as soon as the choice is toggled, before OK, so the shell hears of a choice that Cancel may
// still take back.
void Preferform::showButtonBarChoice(bool textButtons) {
    if (const auto& show = m_program.shell().showButtonBarChoice)
        show(textButtons);
}

} // namespace core
