#pragma once

#include <QLabel>
#include <QWidget>
#include <memory>

namespace platform {
class PictureLoading;
}

namespace core {

class Program;

// The Title page: the program's title picture.
class TitlePage : public QWidget {
    Q_OBJECT
  public:
    explicit TitlePage(Program& program, QWidget* parent = nullptr);
    ~TitlePage() override;
    QLabel* TitlePicture;

    // Puts the picture, read while the rest of the window was built, on the page.
    void showPicture();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Program& m_program;
    std::unique_ptr<platform::PictureLoading> m_picture;
};

} // namespace core
