#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

class QAbstractItemView;
class QComboBox;
class QMimeData;

// The "Levels and Demos" tab: dragging maps into the level play list, and the warp level list.
namespace launch {

// Mime type of a map dragged from the play list's source list: "folder\nfile".
inline const QString kLevelMapMimeType = QStringLiteral("application/x-brennvale-level-map");
QMimeData* levelMapMimeData(const QString& folder, const QString& file);
// The folder and file a drag carries; false when it carries no map.
bool levelMapFromMimeData(const QMimeData* data, QString* folder, QString* file);

// Lets the maps of a file list be dragged into the level play list. A map with tile files
// beside it cannot be dragged: the list shows the no-drop pointer instead, until the button
// is released.
class MapDragSource : public QObject {
    Q_OBJECT
  public:
    MapDragSource(QAbstractItemView* list, std::function<QString()> folder,
                  std::function<QString()> selectedFile);

    // Whether the list's selected map may be dragged now.
    bool canDragSelection() const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QAbstractItemView* m_list;
    std::function<QString()> m_folder;
    std::function<QString()> m_selectedFile;
    QPoint m_pressedAt;
    bool m_pressed = false;
};

// The warp level list for the episode chosen in the warp episode list: its eleven levels,
// the first selected.
void FillWarpLevels(QComboBox* cmbEpisodesp, QComboBox* cmbLevelsp);

} // namespace launch
