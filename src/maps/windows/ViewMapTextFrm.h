#pragma once

#include <QMainWindow>
#include <QPlainTextEdit>

class QAction;

namespace core {
class Program;
}

namespace maps {

// "Viewing ": a map's description in a free-to-edit box that is never saved. Modeless; "&Close"
// hides it.
class ViewMapTextFrm : public QMainWindow {
    Q_OBJECT
  public:
    explicit ViewMapTextFrm(core::Program& program);

    QPlainTextEdit* txtboxMapTxt;
    QAction* mnuclose; // "&Close"

    // Shows the window (centred the first time) with the description of folder/mapFile, or the
    // note that the map has none.
    void showDescription(const QString& folder, const QString& mapFile);
    void mnuclose_Click();

  private:
    core::Program& m_program;
    bool m_shownBefore = false;
};

} // namespace maps
