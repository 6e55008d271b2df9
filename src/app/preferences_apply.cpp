// The Preferences window's dealings with the rest of the program: the launch modes it shows
// and keeps, what its OK changes in the other windows, and the main window's button bar.
#include "app/preferences_apply.h"

#include "app/BRENVAMain.h"
#include "app/settings_io.h"
#include "app/startup.h"
#include "core/windows/Preferform.h"
#include "core/windows/Program.h"
#include "launch/launch_state.h"
#include "launch/windows/launch_lists.h"

namespace app {

using core::Preferform;
using core::Program;

void showLaunchModes(Program& program, Preferform& f) {
    const launch::LaunchState& ls = program.share<launch::LaunchState>();
    const std::pair<QRadioButton*, QRadioButton*> pairs[] = {{f.Option1, f.Option2},
                                                             {f.Option3, f.Option4},
                                                             {f.Option5, f.Option6},
                                                             {f.Option7, f.Option8}};
    const bool modes[] = {ls.SPDOSVMode, ls.DMDOSVMode, ls.QSDOSVMode, ls.BDDOSVMode};
    for (int i = 0; i < 4; ++i)
        (modes[i] ? pairs[i].first : pairs[i].second)->setChecked(true);
}

void acceptPreferences(Program& program, Preferform& f) {
    launch::LaunchState& ls = program.share<launch::LaunchState>();
    ls.SPDOSVMode = f.Option1->isChecked();
    ls.DMDOSVMode = f.Option3->isChecked();
    ls.QSDOSVMode = f.Option5->isChecked();
    ls.BDDOSVMode = f.Option7->isChecked();
    // Taken as typed: a folder that does not exist yet is the user's to make.
    core::PathSettings& p = program.core().paths;
    const core::PathSettings before = p;
    p.MapPath = f.Text5->text();
    p.CONPath = f.Text4->text();
    p.RTSPath = f.Text3->text();
    p.SessionPath = f.Text2->text();
    ChangeGameFolder(program, f.Text6->text());
    launch::FollowFolderSettings(program, before);
    SaveSettings(program);
    f.hide();
    program.window<BRENVAMain>().ArrangeMainWindow();
}

void showButtonBarChoice(Program& program, bool textButtons) {
    if (BRENVAMain* w = program.existing<BRENVAMain>()) {
        w->popupbuttontxt->setChecked(textButtons);
        w->popupbuttonico->setChecked(!textButtons);
    }
}

} // namespace app
