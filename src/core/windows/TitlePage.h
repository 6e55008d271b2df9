#pragma once

#include <QLabel>
#include <QWidget>

namespace core {

class Program;

// The Title page: the program's title picture.
class TitlePage : public QWidget {
    Q_OBJECT
  public:
    explicit TitlePage(Program& program, QWidget* parent = nullptr);
    QLabel* TitlePicture;

  private:
    Program& m_program;
};

} // namespace core
