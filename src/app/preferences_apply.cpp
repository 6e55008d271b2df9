// The Preferences window's dealings with the rest of the program: the launch modes it shows
// and keeps, what its OK changes in the other windows, and the main window's button bar.
#include "app/BRENVAMain.h"
#include "app/SharedState.h"
#include "app/settings_io.h"
#include "app/startup.h"
#include "core/windows/Preferform.h"
#include "core/windows/Program.h"
#include "launch/windows/launch_lists.h"

namespace core {

void Preferform::selectLaunchModes() {
    const launch::LaunchState& ls = m_program.state().launch;
    const std::pair<QRadioButton*, QRadioButton*> pairs[] = {
        {Option1, Option2}, {Option3, Option4}, {Option5, Option6}, {Option7, Option8}};
    const bool modes[] = {ls.SPDOSVMode, ls.DMDOSVMode, ls.QSDOSVMode, ls.BDDOSVMode};
    for (int i = 0; i < 4; ++i)
        (modes[i] ? pairs[i].first : pairs[i].second)->setChecked(true);
}

void Preferform::Command2_Click() {
    for (const QLineEdit* box : {Text6, Text5, Text3})
        if (!fitsDosBox(box, box->text()))
            return;
    launch::LaunchState& ls = m_program.state().launch;
    ls.SPDOSVMode = Option1->isChecked();
    ls.DMDOSVMode = Option3->isChecked();
    ls.QSDOSVMode = Option5->isChecked();
    ls.BDDOSVMode = Option7->isChecked();
    // Taken as typed: a folder that does not exist yet is the user's to make.
    PathSettings& p = m_program.core().paths;
    const PathSettings before = p;
    p.MapPath = Text5->text();
    p.CONPath = Text4->text();
    p.RTSPath = Text3->text();
    p.SessionPath = Text2->text();
    ChangeGameFolder(m_program, Text6->text());
    launch::FollowFolderSettings(m_program, before);
    SaveSettings(m_program);
    hide();
    m_program.mainWindow().ArrangeMainWindow();
}

void Preferform::showButtonBarChoice(bool textButtons) {
    if (BRENVAMain* w = m_program.existing<BRENVAMain>()) {
        w->popupbuttontxt->setChecked(textButtons);
        w->popupbuttonico->setChecked(!textButtons);
    }
}

} // namespace core
