#pragma once

#include <QWidget>

namespace core {
class Program;
}

namespace addons {

// The Addons page of the main window.
class AddonsPage : public QWidget {
    Q_OBJECT
public:
    explicit AddonsPage(core::Program& program, QWidget* parent = nullptr);

protected:
    core::Program& m_program;
};

} // namespace addons
