#pragma once

#include <QWidget>

namespace core {
class Program;
}

namespace maps {

// The Maps page of the main window.
class MapsPage : public QWidget {
    Q_OBJECT
public:
    explicit MapsPage(core::Program& program, QWidget* parent = nullptr);

protected:
    core::Program& m_program;
};

} // namespace maps
