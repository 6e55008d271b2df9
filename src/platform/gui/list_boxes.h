#pragma once

#include "platform/folder_listings.h"
#include "platform/gui/character_width_combo.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <QHash>
#include <QListView>
#include <QListWidget>
#include <QString>
#include <QStringList>

// Drive, folder and file list boxes that choose a drive, open a folder and pick a file in it,
// each read and set by value (Drive, Path, Pattern, ListIndex, FileName). The windows act on a
// change, not on how it came: setting a value from code notifies exactly as a user's change
// does, and only when the value actually changes.
namespace platform {

// The drives of this system: the file system root and the mounted volumes (folders).
QStringList volumeRoots();
// The drive that holds a path: the deepest volume root it lies under.
QString volumeOf(const QString& path);

class DriveListBox : public CharacterWidthComboBox {
    Q_OBJECT
    Q_PROPERTY(QString Drive READ Drive NOTIFY Change)
  public:
    // Drives and folders are read through listings shared with other lists when given.
    explicit DriveListBox(QWidget* parent = nullptr, FolderListings* listings = nullptr);

    // The chosen drive's root folder.
    QString Drive() const;
    // Chooses the drive that holds the path (a drive root or any path on it); false, with
    // nothing changed, when no drive holds it.
    bool setDrive(const QString& path);
    // Reads the drives again, keeping the chosen one while it is there.
    void Refresh();

  signals:
    // The chosen drive changed, by the user or by code.
    void Change();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void fill();
    void showIcons();
    int indexOfDrive(const QString& root) const;
    QString m_drive;
    bool m_iconsShown = false;
    FolderListings m_ownListings;
    FolderListings* m_listings;
};

class DirListBox : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(QString Path READ Path NOTIFY Change)
  public:
    explicit DirListBox(QWidget* parent = nullptr, FolderListings* listings = nullptr);

    // The open folder; its ancestors are listed above it and its sub folders below.
    QString Path() const { return m_path; }
    // Opens the folder (letter case of its names ignored); false, with nothing changed, when it
    // does not exist.
    bool setPath(const QString& folder);
    // Opens a drive: the folder last open on it in this list, or its root. Staying on the
    // drive of the open folder keeps that folder. False when the drive cannot be read.
    bool setPathToDrive(const QString& drive);

    // The highlighted entry: -1 the open folder, -2 its parent and so on; 0.. its sub folders.
    int ListIndex() const;
    void setListIndex(int index);
    int ListCount() const { return m_subfolders.size(); }
    // The full path of an entry by ListIndex numbering.
    QString List(int index) const;

    // Reads the sub folders again.
    void Refresh();

  signals:
    // The open folder changed, by the user (double click, Enter) or by code.
    void Change();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void fill();
    void showIcons();
    void openRow(int row);
    QString m_path;
    QStringList m_ancestors; // root first, the open folder last
    QStringList m_subfolders;
    QHash<QString, QString> m_lastOnDrive;
    bool m_iconsShown = false;
    FolderListings m_ownListings;
    FolderListings* m_listings;
};

// The names a file list shows, read-only.
class FileNamesModel : public QAbstractListModel {
    Q_OBJECT
  public:
    using QAbstractListModel::QAbstractListModel;
    void setNames(const QStringList& names);
    const QStringList& names() const { return m_names; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    QStringList m_names;
};

// A long folder costs one shared list of names, not an item per file.
class FileListBox : public QListView {
    Q_OBJECT
    Q_PROPERTY(QString Path READ Path NOTIFY PathChange)
    Q_PROPERTY(QString Pattern READ Pattern NOTIFY PatternChange)
    Q_PROPERTY(int ListIndex READ ListIndex WRITE setListIndex NOTIFY Click)
    Q_PROPERTY(QString FileName READ FileName)
  public:
    explicit FileListBox(QWidget* parent = nullptr, FolderListings* listings = nullptr);

    QString Path() const { return m_path; }
    // Lists the folder's files (no selection afterwards); false, with nothing changed, when
    // the folder does not exist. Setting the folder it shows reads it again like Refresh.
    bool setPath(const QString& folder);
    // DOS wildcards ignoring case; several separated by ';'.
    QString Pattern() const { return m_pattern; }
    void setPattern(const QString& pattern);

    // The selected file's name; empty without a selection.
    QString FileName() const;
    int ListIndex() const { return currentIndex().row(); }
    void setListIndex(int index);
    int ListCount() const { return m_model.rowCount(); }
    QString List(int index) const;

    // Reads the folder again; the selected file stays selected while it is there.
    void Refresh();

    // Files looked up beside the listed ones (a map's description), kept from the same reading
    // of the folder as the list, so a look-up reads no folder. Taken from the next reading on.
    void setCompanionPatterns(const QStringList& patterns);
    // The name, as the folder spelt it at its last reading, of a companion file named name
    // ignoring case; empty when there was none.
    QString companion(const QString& name) const;

  signals:
    void PathChange();
    // The folder was read again (a new folder, Refresh, a new pattern).
    void Filled();
    void PatternChange();
    // The selection changed, by the user or by code.
    void Click();
    void KeyUp(int key);
    // A mouse button released over the list (the right button never moves the selection).
    void MouseUp(Qt::MouseButton button, const QPoint& globalPos);
    void DblClick();

  protected:
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void fill(const QString& keep);
    void setCurrentRow(int row);
    QString m_path;
    QString m_pattern = QStringLiteral("*.*");
    FileNamesModel m_model;
    QStringList m_companionPatterns;
    QHash<QString, QStringList> m_companions; // by the name in lower case
    FolderListings m_ownListings;
    FolderListings* m_listings;
};

} // namespace platform
