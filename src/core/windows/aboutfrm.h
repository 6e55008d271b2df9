#pragma once

#include <QWidget>

class QLabel;

namespace core {

class Program;

// "About Brennvale": the program's picture and what it is. It has no commands; closing it
// (its title bar or Escape) discards it and the next "&About" builds it afresh.
class aboutfrm : public QWidget {
    Q_OBJECT
  public:
    explicit aboutfrm(Program& program);

    QLabel* Picture;
    QLabel* Description;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    Program& m_program;
};

} // namespace core
