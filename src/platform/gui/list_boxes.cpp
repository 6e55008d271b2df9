/*
 * Fills a drive, a folder and a file list through a FolderListings that is either shared or the
 * list's own, and reports choices as signals. Refilling blocks the widget's signals, so replacing
 * the entries does not pass for a choice by the user. Folder paths are compared as cleaned
 * absolute strings, which is also how a path is matched to its drive. The lists do not know one
 * another; passing a drive or folder from one to the next is left to their owner.
 */
#include "platform/gui/list_boxes.h"

#include "platform/dosfs.h"

#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShowEvent>
#include <QStorageInfo>
#include <QStyle>
#include <algorithm>

namespace platform {

namespace {

// Makes the path absolute and removes dots and doubled slashes, so that callers can compare
// folders as plain strings.
QString cleanFolder(const QString& path) {
    return QDir::cleanPath(QFileInfo(dosfs::resolve(path)).absoluteFilePath());
}

// The drive that holds a path among the given drives.
QString volumeIn(const QString& path, const QList<Volume>& volumes) {
    const QString p = cleanFolder(path);
    QString best = QStringLiteral("/");
    // The longest matching root wins: with "/mnt" and "/mnt/usb" mounted, "/mnt/usb/x" belongs to
    // "/mnt/usb". The added slash keeps "/mnt/usb2" from matching "/mnt/usb". A path under no
    // other root stays with "/", so the result is never empty.
    for (const Volume& v : volumes)
        if ((p == v.root || p.startsWith(v.root + QLatin1Char('/'))) && v.root.size() > best.size())
            best = v.root;
    return best;
}

// What a folder list's setPath does: false, with nothing changed, when the folder does not
// exist; the folder the list shows is read again; another folder is opened.
template <class Refresh, class Open>
bool openFolder(const QString& folder, const QString& current, Refresh refresh, Open open) {
    if (folder.trimmed().isEmpty())
        return false;
    const QString path = cleanFolder(folder.trimmed());
    if (!QFileInfo(path).isDir())
        return false;
    // The current path must already be in cleaned form, as both lists keep it; otherwise the
    // folder on show would pass for another one and be announced as a change.
    if (path == current)
        refresh();
    else
        open(path);
    return true;
}

// A style's icon for list entries, looked up once per style and kept on it. The first look-up
// reads the icon theme, which is slow, so the lists take their icons when they are first shown
// rather than when the windows are built with many lists on pages not yet seen.
QIcon listIcon(const QWidget* widget, QStyle::StandardPixmap which) {
    QStyle* style = widget->style();
    const QByteArray key = "brenvaListIcon" + QByteArray::number(int(which));
    QVariant kept = style->property(key.constData());
    // A null icon still makes a valid variant, so a style that lacks this icon is asked only once
    // too.
    if (!kept.isValid()) {
        kept = QVariant::fromValue(style->standardIcon(which));
        style->setProperty(key.constData(), kept);
    }
    return kept.value<QIcon>();
}

} // namespace

QStringList volumeRoots() {
    QStringList roots;
    for (const Volume& v : readVolumes())
        roots << v.root;
    return roots;
}

QString volumeOf(const QString& path) {
    return volumeIn(path, readVolumes());
}

// ---------------------------------------------------------------------------------------

DriveListBox::DriveListBox(QWidget* parent, FolderListings* listings)
    : CharacterWidthComboBox(parent, 8), m_listings(listings ? listings : &m_ownListings) {
    // A long mount point must not widen every form the box sits on.
    fill();
    m_drive = volumeIn(QDir::currentPath(), m_listings->volumes());
    setCurrentIndex(indexOfDrive(m_drive));
    // Connected after the first choice is made. Comparing roots rather than indexes means that a
    // drive which merely moved to another row is not announced.
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        const QString drive = index >= 0 ? itemData(index).toString() : QString();
        if (drive != m_drive) {
            m_drive = drive;
            emit Change();
        }
    });
}

QString DriveListBox::Drive() const {
    return m_drive;
}

// Leaves m_drive alone and does not put the current index back, so a caller has to set the index
// afterwards.
void DriveListBox::fill() {
    const QSignalBlocker block(this);
    clear();
    for (const Volume& v : m_listings->volumes()) {
        // A root "/mnt/usb" labelled "DATA" shows as "/mnt/usb  [DATA]". The bare root goes into
        // the item's data, and look-ups use that, never the text.
        const QString text = v.label.isEmpty() || v.label == v.root
                                 ? v.root
                                 : QStringLiteral("%1  [%2]").arg(v.root, v.label);
        addItem(text, v.root);
    }
    // The new entries have no icons yet. A visible box gets them at once, a hidden one in
    // showEvent.
    m_iconsShown = false;
    if (isVisible())
        showIcons();
}

void DriveListBox::showIcons() {
    if (m_iconsShown)
        return;
    m_iconsShown = true;
    const QIcon icon = listIcon(this, QStyle::SP_DriveHDIcon);
    for (int i = 0; i < count(); ++i)
        setItemIcon(i, icon);
    // Only the popup widens to its longest entry; the closed box keeps its narrow width. Measured
    // after the icons are set, because they add to the width.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 8);
}

void DriveListBox::showEvent(QShowEvent* event) {
    showIcons();
    CharacterWidthComboBox::showEvent(event);
}

int DriveListBox::indexOfDrive(const QString& root) const {
    for (int i = 0; i < count(); ++i)
        if (itemData(i).toString() == root)
            return i;
    return -1;
}

bool DriveListBox::setDrive(const QString& path) {
    if (path.trimmed().isEmpty())
        return false;
    const QString root = volumeIn(path.trimmed(), m_listings->volumes());
    int index = indexOfDrive(root);
    // The listings may name a drive that was not there when the box was filled, so the box is
    // filled again once before giving up.
    if (index < 0) {
        Refresh();
        index = indexOfDrive(root);
    }
    if (index < 0)
        return false;
    setCurrentIndex(index);
    return true;
}

void DriveListBox::Refresh() {
    fill();
    const int index = indexOfDrive(m_drive);
    if (index >= 0) {
        // The row may have moved but the drive is the same, so restoring it stays silent; m_drive
        // is already right.
        const QSignalBlocker block(this);
        setCurrentIndex(index);
    } else {
        setCurrentIndex(indexOfDrive(QStringLiteral("/")));
    }
}

// ---------------------------------------------------------------------------------------

DirListBox::DirListBox(QWidget* parent, FolderListings* listings)
    : QListWidget(parent), m_listings(listings ? listings : &m_ownListings) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // m_path is still empty here, so this takes the opening branch of openFolder, which fills the
    // list and records the folder for its drive.
    setPath(QDir::currentPath());
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { openRow(row(item)); });
}

bool DirListBox::setPath(const QString& folder) {
    return openFolder(
        folder, m_path, [this] { Refresh(); },
        [this](const QString& path) {
            // Stored before fill, which reads m_path, and before Change, whose receivers may ask
            // for Path.
            m_path = path;
            m_lastOnDrive.insert(volumeIn(path, m_listings->volumes()), path);
            fill();
            emit Change();
        });
}

bool DirListBox::setPathToDrive(const QString& drive) {
    const QString root = drive.trimmed();
    if (root.isEmpty())
        return false;
    // Expects a root spelt as the volume list spells it, such as DriveListBox::Drive returns; a
    // deeper path on the same drive would not match here.
    if (!m_path.isEmpty() && volumeIn(m_path, m_listings->volumes()) == root)
        return true;
    const QString last = m_lastOnDrive.value(root);
    // If "/mnt/usb" was left at "/mnt/usb/maps", it opens there again; if that folder has gone
    // since, the root is opened instead.
    const QString target = !last.isEmpty() && QFileInfo(last).isDir() ? last : root;
    if (!QFileInfo(target).isReadable())
        return false;
    return setPath(target);
}

void DirListBox::fill() {
    const QSignalBlocker block(this);
    clear();
    m_ancestors.clear();
    QString p = m_path;
    // Walks up to the root, putting each parent in front: "/mnt/usb/maps" gives "/", "/mnt",
    // "/mnt/usb", "/mnt/usb/maps". The root is its own parent, which ends the loop.
    while (true) {
        m_ancestors.prepend(p);
        const QString up = QFileInfo(p).path();
        if (up == p || p == QLatin1String("/"))
            break;
        p = up;
    }
    const QStringList names = m_listings->subfolders(m_path);
    m_subfolders.clear();
    for (const QString& n : names)
        m_subfolders << dosfs::join(m_path, n);

    // Each ancestor is indented two spaces more than the one before, and the sub folders share the
    // next depth. For "/mnt/usb/maps" the ancestors take rows 0 to 3 with 0, 2, 4 and 6 spaces,
    // and the sub folders start at row 4 with 8. ListIndex and openRow rely on this row order.
    int depth = 0;
    for (const QString& a : m_ancestors) {
        const QString name = a == QLatin1String("/") ? a : QFileInfo(a).fileName();
        addItem(QString(depth * 2, QLatin1Char(' ')) + name);
        ++depth;
    }
    for (const QString& s : m_subfolders)
        addItem(QString(depth * 2, QLatin1Char(' ')) + QFileInfo(s).fileName());
    m_iconsShown = false;
    if (isVisible())
        showIcons();
    setCurrentRow(m_ancestors.size() - 1);
    if (isVisible()) // a hidden list scrolls when it shows
        scrollToItem(currentItem(), QAbstractItemView::PositionAtCenter);
}

// The open folder and its ancestors show an open folder, the sub folders a closed one.
void DirListBox::showIcons() {
    if (m_iconsShown)
        return;
    m_iconsShown = true;
    const QIcon open = listIcon(this, QStyle::SP_DirOpenIcon);
    const QIcon closed = listIcon(this, QStyle::SP_DirClosedIcon);
    for (int row = 0; row < count(); ++row)
        item(row)->setIcon(row < m_ancestors.size() ? open : closed);
}

void DirListBox::showEvent(QShowEvent* event) {
    showIcons();
    QListWidget::showEvent(event);
    if (currentItem())
        scrollToItem(currentItem(), QAbstractItemView::PositionAtCenter);
}

void DirListBox::Refresh() {
    // When the open folder has disappeared, the list keeps showing what it last read.
    if (!QFileInfo(m_path).isDir())
        return;
    // The highlight is kept by position among the sub folders, not by name. A negative index is
    // not restored, because fill already highlights the open folder.
    const int index = ListIndex();
    fill();
    if (index >= 0 && index < m_subfolders.size())
        setListIndex(index);
}

int DirListBox::ListIndex() const {
    // With four ancestors, row 4 is sub folder 0, row 3 the open folder (-1) and row 2 its parent
    // (-2). Having no current row also gives -1.
    const int r = currentRow();
    // Rows before the open folder's give -2, -3, ...; the open folder -1; sub folders 0, 1, ...
    return r < 0 ? -1 : r - int(m_ancestors.size());
}

// The inverse of ListIndex: with four ancestors, -1 goes to row 3 and 0 to row 4.
void DirListBox::setListIndex(int index) {
    setCurrentRow(index + m_ancestors.size());
}

QString DirListBox::List(int index) const {
    if (index >= 0)
        return m_subfolders.value(index);
    // With four ancestors, -2 reads element 2, the parent of the open folder. An index beyond
    // either end gives an empty string.
    return m_ancestors.value(m_ancestors.size() + index);
}

// Serves both double click and Enter. On the open folder's own row, setPath only reads the folder
// again and Change is not emitted.
void DirListBox::openRow(int row) {
    if (row < 0)
        return;
    const QString target = row < m_ancestors.size() ? m_ancestors.value(row)
                                                    : m_subfolders.value(row - m_ancestors.size());
    if (!target.isEmpty())
        setPath(target);
}

void DirListBox::resizeEvent(QResizeEvent* event) {
    QListWidget::resizeEvent(event);
    // The open folder stays in sight.
    if (currentItem())
        scrollToItem(currentItem(), QAbstractItemView::PositionAtCenter);
}

void DirListBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter ends here with the event accepted, so a surrounding dialog does not press its
        // default button as well.
        openRow(currentRow());
        return;
    }
    QListWidget::keyPressEvent(event);
}

// ---------------------------------------------------------------------------------------

void FileNamesModel::setNames(const QStringList& names) {
    // A reset makes the view drop its current row and selection, which is why fill selects the
    // kept name again afterwards.
    beginResetModel();
    m_names = names;
    endResetModel();
}

int FileNamesModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: only the invalid root index has rows, and an entry has no children.
    return parent.isValid() ? 0 : int(m_names.size());
}

QVariant FileNamesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_names.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_names.at(index.row());
    return {};
}

Qt::ItemFlags FileNamesModel::flags(const QModelIndex& index) const {
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

FileListBox::FileListBox(QWidget* parent, FolderListings* listings)
    : QListView(parent), m_listings(listings ? listings : &m_ownListings) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the view take one entry's size for all instead of measuring each name, which matters in
    // long folders.
    setUniformItemSizes(true);
    setModel(&m_model);
    m_path = QDir::cleanPath(QDir::currentPath());
    fill(QString());
    // The selection model is an object of its own and still signals while the box is blocked, so
    // the slot checks the box itself. setModel has to come first, because it installs the
    // selection model connected here.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        if (!signalsBlocked())
            emit Click();
    });
}

bool FileListBox::setPath(const QString& folder) {
    return openFolder(
        folder, m_path, [this] { Refresh(); },
        [this](const QString& path) {
            // Set before fill, which reads it. Receivers get Filled first and PathChange after it.
            m_path = path;
            fill(QString());
            emit PathChange();
        });
}

void FileListBox::setPattern(const QString& pattern) {
    if (pattern == m_pattern)
        return;
    m_pattern = pattern;
    fill(QString());
    emit PatternChange();
}

QString FileListBox::FileName() const {
    // A view can have a current row that is not selected, as after clearSelection, so both are
    // checked.
    const QModelIndex current = currentIndex();
    return current.isValid() && selectionModel()->isSelected(current) ? List(current.row())
                                                                      : QString();
}

void FileListBox::setCurrentRow(int row) {
    selectionModel()->setCurrentIndex(m_model.index(row, 0), QItemSelectionModel::ClearAndSelect);
}

void FileListBox::setListIndex(int index) {
    // An index outside the list, such as -1 or ListCount(), removes both the selection and the
    // current row, so that ListIndex then gives -1.
    if (index < 0 || index >= ListCount()) {
        clearSelection();
        setCurrentRow(-1);
    } else {
        setCurrentRow(index);
    }
}

QString FileListBox::List(int index) const {
    return m_model.names().value(index);
}

void FileListBox::Refresh() {
    // The selection is carried over by name, since the file's row may differ after the new
    // reading.
    fill(FileName());
}

void FileListBox::fill(const QString& keep) {
    {
        // The blocker's scope ends before Filled is emitted, or that signal would be swallowed
        // too. A selected file that has vanished is dropped without a Click, so Filled is the cue
        // to look at the selection again.
        const QSignalBlocker block(this);
        // The list and its companions come from one reading of the folder.
        const FolderListings::Batch batch(*m_listings);
        // "*.MAP; *.SAV;" becomes the two patterns "*.MAP" and "*.SAV".
        QStringList patterns;
        for (const QString& p : m_pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            patterns << p.trimmed();
        const QStringList names = m_listings->files(m_path, patterns);
        m_model.setNames(names);
        const int index = keep.isEmpty() ? -1 : int(names.indexOf(keep));
        if (index >= 0)
            setCurrentRow(index);
        // File systems that respect case can hold "Map1.txt" beside "MAP1.TXT", so each lower-case
        // key keeps a list of spellings.
        m_companions.clear();
        if (!m_companionPatterns.isEmpty())
            for (const QString& name : m_listings->files(m_path, m_companionPatterns))
                m_companions[name.toLower()] << name;
    }
    emit Filled();
}

void FileListBox::setCompanionPatterns(const QStringList& patterns) {
    m_companionPatterns = patterns; // from the next reading on
}

QString FileListBox::companion(const QString& name) const {
    const QStringList spellings = m_companions.value(name.toLower());
    // The exact spelling wins when the folder has it; otherwise the first one read is taken, and
    // an unknown name gives an empty string.
    return spellings.contains(name) ? name : spellings.value(0);
}

void FileListBox::keyReleaseEvent(QKeyEvent* event) {
    QListView::keyReleaseEvent(event);
    emit KeyUp(event->key());
}

void FileListBox::mousePressEvent(QMouseEvent* event) {
    // The right button opens menus on the selected file; it never moves the selection.
    if (event->button() == Qt::RightButton) {
        // Accepting keeps the press from passing on to the parent widget. The release is handled
        // as usual and still emits MouseUp.
        event->accept();
        return;
    }
    QListView::mousePressEvent(event);
}

void FileListBox::mouseReleaseEvent(QMouseEvent* event) {
    QListView::mouseReleaseEvent(event);
    emit MouseUp(event->button(), event->globalPosition().toPoint());
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    // Needs a current row, so a double click in an empty list emits nothing.
    if (event->button() == Qt::LeftButton && ListIndex() >= 0)
        emit DblClick();
}

} // namespace platform
