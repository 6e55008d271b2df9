/*
 * Moves maps by drag and drop from a file list into the level play list, and keeps the warp level
 * list in step with its episode. A drag starts in MapDragSource, travels as mime data and lands in
 * PlayListSlotEvents, which hands it to the page. The play list itself lives in the shared
 * LaunchState; the slot fields and icons only mirror the episode on show, so each edit changes
 * both. buildLevelPlayList has to run before the other page methods here, since it creates the
 * slot widgets they write to.
 */
#include "launch/windows/levels_demos_tab.h"

#include "core/windows/Program.h"
#include "core/windows/errors.h"
#include "core/windows/ui_helpers.h"
#include "launch/launch_state.h"
#include "launch/level_install.h"
#include "launch/level_tables.h"
#include "launch/windows/LaunchPage.h"
#include "maps/map_tiles.h"
#include "platform/dosfs.h"
#include "platform/gui/list_boxes.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>

namespace launch {

namespace dosfs = platform::dosfs;

QMimeData* levelMapMimeData(const QString& folder, const QString& file) {
    auto* data = new QMimeData;
    // One newline parts folder from file, and levelMapFromMimeData splits at the same character,
    // so the two functions must change together.
    data->setData(kLevelMapMimeType, (folder + QLatin1Char('\n') + file).toUtf8());
    return data;
}

// Folder and file are written only on success; a caller must not read them after false.
bool levelMapFromMimeData(const QMimeData* data, QString* folder, QString* file) {
    if (!data || !data->hasFormat(kLevelMapMimeType))
        return false;
    const QString text = QString::fromUtf8(data->data(kLevelMapMimeType));
    // The last newline is the divider: "C:/maps\nA.MAP" is cut at 7, giving "C:/maps" and "A.MAP".
    const int cut = text.lastIndexOf(QLatin1Char('\n'));
    // Refuses text without a divider and text that ends with it, which would mean an empty file
    // name. An empty folder passes.
    if (cut < 0 || cut == text.size() - 1)
        return false;
    *folder = text.left(cut);
    *file = text.mid(cut + 1);
    return true;
}

MapDragSource::MapDragSource(QAbstractItemView* list, std::function<QString()> folder,
                             std::function<QString()> selectedFile)
    : QObject(list), m_list(list), m_folder(std::move(folder)),
      m_selectedFile(std::move(selectedFile)) {
    // An item view gets its mouse events on the viewport, so a filter on the list itself would
    // miss them. The list is also this object's parent, which keeps m_list valid for as long as
    // the filter lives.
    list->viewport()->installEventFilter(this);
}

bool MapDragSource::canDragSelection() const {
    const QString file = m_selectedFile();
    return !file.isEmpty() && !maps::MapHasTiles(m_folder(), file);
}

bool MapDragSource::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        // The press is only noted and still goes on to the list, which can then select the row
        // under the pointer before a later move asks for the selected file.
        m_pressed = e->button() == Qt::LeftButton;
        m_pressedAt = e->position().toPoint();
        break;
    }
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        // A drag needs a left press seen here, the button still down and enough travel. With a
        // start distance of 10, a move of 6 across and 4 down counts as 10 and starts it; 5 and 4
        // does not.
        if (!m_pressed || !(e->buttons() & Qt::LeftButton) ||
            (e->position().toPoint() - m_pressedAt).manhattanLength() <
                QApplication::startDragDistance())
            break;
        // Cleared before anything else, so one press makes one attempt. It also matters because
        // exec below runs until the drop, and the release that ends a drag may not reach this
        // filter.
        m_pressed = false;
        if (m_selectedFile().isEmpty())
            break;
        if (!canDragSelection()) {
            m_list->viewport()->setCursor(Qt::ForbiddenCursor);
            // Swallowing the move keeps the list from changing its selection while the no-drop
            // pointer shows.
            return true;
        }
        auto* drag = new QDrag(m_list);
        // The drag takes ownership of the mime data, and Qt disposes of the drag itself after
        // exec.
        drag->setMimeData(levelMapMimeData(m_folder(), m_selectedFile()));
        drag->exec(Qt::CopyAction);
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_pressed = false;
        m_list->viewport()->unsetCursor();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FillWarpLevels(QComboBox* cmbEpisodesp, QComboBox* cmbLevelsp) {
    cmbLevelsp->clear();
    cmbLevelsp->addItems(warpLevelNames(cmbEpisodesp->currentIndex()));
    // Index -1 when the episode yields no levels, so an empty list has no selection.
    cmbLevelsp->setCurrentIndex(cmbLevelsp->count() > 0 ? 0 : -1);
}

namespace {

// Drops and double clicks on the eleven slots of the play list editor.
class PlayListSlotEvents : public QObject {
  public:
    explicit PlayListSlotEvents(LaunchPage& page) : QObject(&page), m_page(page) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The slot number comes from a property set in buildLevelPlayList. A widget without it
        // would read as slot 0, so the property has to be set before the filter is installed.
        const int level = watched->property("playListLevel").toInt();
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
            // Returning true keeps the event from the read-only QLineEdit, which would turn the
            // drop down.
            auto* e = static_cast<QDragMoveEvent*>(event);
            if (e->mimeData()->hasFormat(kLevelMapMimeType))
                e->acceptProposedAction();
            else
                e->ignore();
            return true;
        }
        case QEvent::Drop: {
            auto* e = static_cast<QDropEvent*>(event);
            QString folder, file;
            if (levelMapFromMimeData(e->mimeData(), &folder, &file)) {
                m_page.dropMapOnSlot(level, folder, file);
                e->acceptProposedAction();
            } else {
                e->ignore();
            }
            return true;
        }
        case QEvent::MouseButtonDblClick:
            // Only the text field clears its slot; a double click on the icon falls through to the
            // default handling.
            if (qobject_cast<QLineEdit*>(watched)) {
                m_page.clearPlayListSlot(level);
                return true;
            }
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    LaunchPage& m_page;
};

// Room for the widest 8.3 map name in the slot's own font and frame.
int wholeMapNameWidth(const QLineEdit& slot) {
    QStyleOptionFrame option;
    option.initFrom(&slot);
    // initFrom does not set the line width, and the style needs it to add the frame around the
    // text.
    option.lineWidth = slot.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &slot);
    const QSize text(slot.fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWW.WWW")) + 4,
                     slot.fontMetrics().height());
    return slot.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &slot).width();
}

// The widest level name of any episode, so the slots stay put when the episode changes.
int widestLevelName(const QLabel& label) {
    int widest = 0;
    for (int e = 0; e < kEpisodes; ++e)
        for (const QString& name : playListLevelNames(e))
            widest = std::max(widest, label.fontMetrics().horizontalAdvance(name));
    return widest + 2 * label.margin() + 2 * label.frameWidth();
}

QPixmap mapIcon(core::Program& program) {
    return QPixmap(
        dosfs::resolve(dosfs::join(program.programFolder(), QStringLiteral("pictures/map.ico"))));
}

} // namespace

void LaunchPage::buildLevelPlayList() {
    auto* grid = new QGridLayout;
    // One filter, owned by the page, serves both widgets of each slot; the property tells it which
    // slot was hit.
    auto* events = new PlayListSlotEvents(*this);
    // Every slot's label and field have one font and frame: measured once.
    int labelWidth = -1;
    // Negative means not measured yet. The first pass through the loop measures, because a real
    // field and label are needed for their font and frame.
    int slotWidth = -1;
    for (int l = 0; l < kLevelsPerEpisode; ++l) {
        const QByteArray index = QByteArray::number(l);
        Label5[l] = core::named<QLabel>(Frame2, "Label5(" + index + ")");
        levellisttext[l] = core::named<QLineEdit>(Frame2, "levellisttext(" + index + ")");
        Image1[l] = core::named<QLabel>(Frame2, "Image1(" + index + ")");
        // The slot shows its map; it changes only by drops, double clicks and Clear All.
        levellisttext[l]->setReadOnly(true);
        if (slotWidth < 0) {
            slotWidth = wholeMapNameWidth(*levellisttext[l]);
            labelWidth = widestLevelName(*Label5[l]);
        }
        levellisttext[l]->setMinimumWidth(slotWidth);
        // With the Minimum policy the layout may widen a label but not squeeze it, so the level
        // names stay whole.
        Label5[l]->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        Label5[l]->setMinimumWidth(labelWidth);
        Image1[l]->setFixedSize(20, 20);
        for (QWidget* w :
             {static_cast<QWidget*>(levellisttext[l]), static_cast<QWidget*>(Image1[l])}) {
            w->setProperty("playListLevel", l);
            w->setAcceptDrops(true);
            w->installEventFilter(events);
        }
        grid->addWidget(Label5[l], l, 0);
        grid->addWidget(levellisttext[l], l, 1);
        grid->addWidget(Image1[l], l, 2);
    }
    Command7 = core::named<QPushButton>(Frame2, "Command7", QStringLiteral("&Clear All"));
    // Eleven slots fill the page's height; the rows sit close together.
    grid->setVerticalSpacing(2);
    grid->setColumnStretch(1, 1);

    // Clear All under the slots; the source list the maps are dragged from stands beside
    // the play list, under the demos.
    if (auto* box = qobject_cast<QVBoxLayout*>(Frame2->layout())) {
        box->addLayout(grid, 1);
        box->addWidget(Command7, 0, Qt::AlignRight);
    }
    QWidget* source = FileListMAPsp[1] ? FileListMAPsp[1]->parentWidget() : nullptr;
    auto* page = qobject_cast<QGridLayout*>(levelsTab->layout());
    // The source list moves only while it still sits in Frame2. It must leave that layout before
    // it changes parent, or two layouts would claim it.
    if (source && page && source->parentWidget() == Frame2) {
        Frame2->layout()->removeWidget(source);
        source->setParent(levelsTab);
        page->addWidget(source, 1, 1);
    }
    if (FileListMAPsp[1]) {
        platform::FileListBox* list = FileListMAPsp[1];
        // The folder and file are asked for at drag time, so the drag follows the list as the user
        // browses. The lambdas hold a bare pointer, which is sound because the drag source is the
        // list's child.
        new MapDragSource(
            list, [list] { return list->Path(); }, [list] { return list->FileName(); });
    }

    // The warp level list follows the warp episode, chosen by the user or by code.
    connect(cmbEpisodesp, &QComboBox::currentIndexChanged, this,
            [this] { FillWarpLevels(cmbEpisodesp, cmbLevelsp); });
    // activated also fires when the user picks the episode already shown, which
    // currentIndexChanged does not report; that puts the level back to the first. A real change
    // fills the list twice, with the same result.
    connect(cmbEpisodesp, &QComboBox::activated, this,
            [this] { FillWarpLevels(cmbEpisodesp, cmbLevelsp); });

    // No episode is shown until one is chosen (the settings load chooses the stored one),
    // so choosing any episode, the first included, shows its slots.
    episodlist->setCurrentIndex(-1);
    connect(episodlist, &QComboBox::currentIndexChanged, this, [this] { SelectPlayListEpisode(); });
    connect(Command7, &QPushButton::clicked, this, [this] { clearAllPlayList(); });
}

void LaunchPage::SelectPlayListEpisode() {
    updatelevellist();
}

// Copies the shown episode from the shared play list into the widgets. With no episode chosen, the
// slots are left as they are.
void LaunchPage::updatelevellist() {
    const int e = episodlist->currentIndex();
    if (e < 0)
        return;
    if (e >= kEpisodes) {
        core::ReportNonFatalError(m_program, QStringLiteral("Update Error: UDLL1 "), QString());
        return;
    }
    const QStringList names = playListLevelNames(e);
    const LevelList& list = m_program.share<launch::LaunchState>().levelList;
    for (int l = 0; l < kLevelsPerEpisode; ++l) {
        Label5[l]->setText(names.at(l));
        const QString& map = list.at(e, l).mapName;
        levellisttext[l]->setText(map);
        if (map.isEmpty())
            Image1[l]->clear();
        else
            Image1[l]->setPixmap(mapIcon(m_program));
    }
}

void LaunchPage::dropMapOnSlot(int level, const QString& folder, const QString& file) {
    const int e = episodlist->currentIndex();
    // Drops arrive even while no episode is shown; the index is then -1 and the drop changes
    // nothing.
    if (e < 0 || e >= kEpisodes || level < 0 || level >= kLevelsPerEpisode || file.isEmpty())
        return;
    // The shared list is written first, then the two widgets by hand, so no full refresh is
    // needed. With episode index 1 on show, a drop on slot 3 goes to at(1, 3).
    m_program.share<launch::LaunchState>().levelList.at(e, level) = {file,
                                                                     dosfs::join(folder, file)};
    levellisttext[level]->setText(file);
    Image1[level]->setPixmap(mapIcon(m_program));
}

void LaunchPage::clearPlayListSlot(int level) {
    const int e = episodlist->currentIndex();
    if (e < 0 || e >= kEpisodes || level < 0 || level >= kLevelsPerEpisode)
        return;
    // Empties this slot for the shown episode alone; the same slot in other episodes keeps its
    // map.
    m_program.share<launch::LaunchState>().levelList.at(e, level) = {};
    levellisttext[level]->clear();
    Image1[level]->clear();
}

void LaunchPage::clearAllPlayList() {
    // Replaces the whole list, so the slots of every episode are emptied, not just those on show.
    // No episode has to be chosen for this.
    m_program.share<launch::LaunchState>().levelList = LevelList{};
    for (int l = 0; l < kLevelsPerEpisode; ++l) {
        levellisttext[l]->clear();
        Image1[l]->clear();
    }
}

} // namespace launch
