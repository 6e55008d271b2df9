#pragma once

#include <QCheckBox>
#include <QListWidget>
#include <QWidget>

namespace core {
class Program;
}

namespace setupfile {

// The "General Game Settings" tab of the Launch page.
class GameSettingsTab : public QWidget {
    Q_OBJECT
public:
    explicit GameSettingsTab(core::Program& program, QWidget* parent = nullptr);

    QCheckBox* MIDIusermap;
    QListWidget* List1; // player macros (Shift - F1 to F10)

protected:
    core::Program& m_program;
};

} // namespace setupfile
