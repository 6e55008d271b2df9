#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <array>

namespace core {
class Program;
}

namespace maps {

// "Extended Map Info": the totals and the special sectors, monsters, weapons, ammunition and
// items of the map last counted. Modeless; it refills from the shared record whenever it becomes
// the active window, and "&Ok" only hides it.
class extendedmapinfo : public QWidget {
    Q_OBJECT
  public:
    explicit extendedmapinfo(core::Program& program);

    QLabel* Label1; // the map's file name
    QWidget* Picture1;
    QScrollBar* VScroll1;
    QGroupBox* Frame12;    // "Basic Structure Info."
    QGroupBox* Frame3;     // "Sector Structure Information"
    QGroupBox* Frame1;     // "Monster Information"
    QGroupBox* Frame2;     // "Weapon Information"
    QGroupBox* Frame4;     // "Item Information"
    QPushButton* Command1; // "&Ok"
    // The caption labels and value boxes, found by their names (Label2.., Text1..).

    void Form_Activate();
    // Puts the frames where the scroll bar's value says.
    void VScroll1_Change();
    void Command1_Click();

    // A frame's top inside the panel, in twips, at the present scroll value.
    int frameTop(const QGroupBox* frame) const;

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The frames span the panel, and the scroll bar's range shrinks by what the panel has
    // grown beyond its design height.
    void fitPanel();

    core::Program& m_program;
};

// Counts the map folder/mapFile into the shared statistics record. A map that cannot be read or
// is damaged is reported, and the record keeps the map it held. The busy pointer shows
// meanwhile.
bool LoadMapStatistics(core::Program& program, const QString& folder, const QString& mapFile);
// Counts the map and shows the statistics window with its values.
bool ShowMapStatistics(core::Program& program, const QString& folder, const QString& mapFile);

} // namespace maps
