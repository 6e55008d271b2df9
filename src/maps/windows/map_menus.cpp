/*
 * Builds the map context menus from one table of names per menu kind and ties their items to the
 * map commands. BuildMapMenu creates the actions and returns them in a MapMenu, which
 * ConnectMapMenu then takes to attach the handlers. The handlers ask a callback for the file list
 * when an item is triggered, so they act on the selection of that moment. PrepareMapMenuMusic has
 * to run before the menu opens, since the music entries start hidden and depend on the map
 * selected then.
 */
#include "maps/windows/map_menus.h"

#include "core/windows/Program.h"
#include "core/windows/ui_helpers.h"
#include "maps/map_companions.h"
#include "maps/windows/MapsPage.h"
#include "maps/windows/extendedmapinfo.h"
#include "maps/windows/map_commands.h"
#include "platform/gui/list_boxes.h"

#include <QAction>
#include <QMenu>

namespace maps {

using core::separatorItem;

namespace {

// Both pointers are null for a command that a menu lacks; addItem then adds nothing.
struct Item {
    const char* name;
    const char* caption;
};

// One row per command; columns: the Maps page, single-player and DukeMatch menus.
struct MenuNames {
    // The tables below fill these members by position, so a row added or moved here must be added
    // or moved in all three tables, or a command would take another one's name and caption.
    Item move, remove, refresh;
    const char* separator;
    Item associate, edit, quickLaunch, viewText, statistics;
    const char* musicSeparator;
    Item music, play, removeMusic;
};

// The tables are static, built on first use, so the returned reference stays valid after the call.
const MenuNames& namesOf(MapMenuKind kind) {
    static const MenuNames page{{"popupMoveMap", "&Move Map"},
                                {"popupDeletemap", "&Delete Map"},
                                {"mnurefresh", "&Refresh lists"},
                                "sep1",
                                {"munAssociate3", "&Associate Music or Art Files"},
                                {"popupEditMap", "&Edit Map (Build)"},
                                {"mnuquicklaunch", "&Quick Launch"},
                                {nullptr, nullptr},
                                {"popupStatisticsMap", "&Statistics"},
                                "Popupasssep",
                                {"popupmidi", "mid"},
                                {"popupPlaymidi", "Play Midi File"},
                                {"popupremoveass", "Remove Association"}};
    static const MenuNames sp{{"popupMoveMapsp", "&Move Map"},
                              {"popupDeleteMapsp", "&Delete Map"},
                              {"mnurefeshsp", "&Refresh list"},
                              "sep21",
                              {"mnuAssociate1", "&Associate Music or Art File"},
                              {"popupEditMapsp", "&Edit Map (Build)"},
                              {"mnuquicklaunch1", "&Quick Launch "},
                              {"popupViewTextInfoMapsp", "&View Text Info"},
                              {"popupStatisticsMapsp", "&Statistics"},
                              "popupasssepsp",
                              {"popupmidisp", "midi"},
                              {"popupplaymidisp", "Play Midi File"},
                              {"popupremovemidisp", "Remove Association"}};
    static const MenuNames dm{{"popupMoveMapdm", "&Move Map"},
                              {"popupDeletemapdm", "&Delete Map"},
                              {"mnurefreshdm", "&Refesh lists"},
                              "sep3",
                              {"mnuAssociate2", "Associate Music or Art File"},
                              {"popupEditMapdm", "&Edit Map (Build)"},
                              {"mnuquicklaunch3", "&Quick Launch"},
                              {"popupViewTextInfoMapdm", "&View Text Info."},
                              {"popupStatisticsMapdm", "&Statistics"},
                              "popupasssepdm",
                              {"popupmididm", "mid"},
                              {"popupplaymididm", "Play Midi File"},
                              {"popupremovemididm", "Remove Association"}};
    switch (kind) {
    case MapMenuKind::SinglePlayer:
        return sp;
    case MapMenuKind::DukeMatch:
        return dm;
    // MapsPage has no case of its own and arrives here.
    default:
        return page;
    }
}

// The menu owns the new action. The object name is what lets findChild reach the item later.
QAction* addItem(QMenu* menu, const Item& item) {
    if (!item.name)
        return nullptr;
    QAction* a = menu->addAction(QLatin1String(item.caption));
    a->setObjectName(QLatin1String(item.name));
    return a;
}

// Runs a command on the list's selected map only.
template <class F>
void onSelection(QAction* action, std::function<platform::FileListBox*()> list, F command) {
    // On the Maps page viewText was never created, so its action is null and there is nothing to
    // connect.
    if (!action)
        return;
    // The action is also the context object, so the connection ends with it. The callback and the
    // command are captured by value because they must outlive this call.
    QObject::connect(action, &QAction::triggered, action, [list, command] {
        platform::FileListBox* files = list();
        // The callback may return null, and a negative index means no map is selected; in both
        // cases the command is skipped.
        if (files && files->ListIndex() >= 0)
            command(files);
    });
}

} // namespace

MapMenu BuildMapMenu(QMenu* menu, MapMenuKind kind) {
    const MenuNames& n = namesOf(kind);
    MapMenu m;
    m.menu = menu;
    m.move = addItem(menu, n.move);
    m.remove = addItem(menu, n.remove);
    m.refresh = addItem(menu, n.refresh);
    m.separator = separatorItem(menu, n.separator);
    m.associate = addItem(menu, n.associate);
    m.edit = addItem(menu, n.edit);
    m.quickLaunch = addItem(menu, n.quickLaunch);
    m.viewText = addItem(menu, n.viewText);
    m.statistics = addItem(menu, n.statistics);
    m.musicSeparator = separatorItem(menu, n.musicSeparator);
    // As a child of the context menu, the submenu is destroyed together with it.
    m.musicMenu = new QMenu(QLatin1String(n.music.caption), menu);
    m.musicMenu->setObjectName(QLatin1String(n.music.name));
    m.music = menu->addMenu(m.musicMenu);
    // This is the submenu's own menu action, given the same name as the submenu; a search by name
    // has to state the type to tell the two apart.
    m.music->setObjectName(QLatin1String(n.music.name));
    m.play = addItem(m.musicMenu, n.play);
    m.removeMusic = addItem(m.musicMenu, n.removeMusic);
    // Hidden until PrepareMapMenuMusic finds music for the selected map.
    m.musicSeparator->setVisible(false);
    m.music->setVisible(false);
    return m;
}

void ConnectMapMenu(core::Program& program, const MapMenu& m, MapMenuKind kind,
                    std::function<platform::FileListBox*()> list) {
    // The handlers keep this pointer, so the program must outlive the menu's actions.
    core::Program* p = &program;
    // Refreshing needs no selected map, so it is connected directly and not through onSelection.
    // All three tables have this item, so the action is not null.
    QObject::connect(m.refresh, &QAction::triggered, m.refresh, [p] { p->refreshAllLists(); });
    onSelection(m.move, list, [p](platform::FileListBox* f) { MoveMap(*p, f); });
    onSelection(m.remove, list, [p](platform::FileListBox* f) { DeleteMap(*p, f); });
    onSelection(m.associate, list, [p](platform::FileListBox* f) { AssociateMapFile(*p, f); });
    onSelection(m.edit, list, [p](platform::FileListBox* f) { EditMap(*p, f); });
    onSelection(m.quickLaunch, list, [p](platform::FileListBox* f) { QuickLaunchMap(*p, f); });
    onSelection(m.viewText, list, [p](platform::FileListBox* f) { ViewMapText(*p, f); });
    onSelection(m.play, list, [p](platform::FileListBox* f) { PlayMapMusicOf(*p, f); });
    onSelection(m.removeMusic, list, [p](platform::FileListBox* f) { RemoveMapMusic(*p, f); });
    // The kind is captured to tell the menus apart after the statistics were shown; when
    // ShowMapStatistics returns false, the panel is not refilled.
    onSelection(m.statistics, list, [p, kind](platform::FileListBox* f) {
        if (!ShowMapStatistics(*p, f->Path(), f->FileName()))
            return;
        // The Maps page's own menu also fills the page's statistics panel.
        if (kind == MapMenuKind::MapsPage)
            p->part<maps::MapsPage>().FillStatisticsPanel();
    });
}

// The list must not be null here, unlike in the command handlers. Both entries are hidden first,
// so a map without music leaves nothing behind from an earlier opening of the menu.
void PrepareMapMenuMusic(const MapMenu& m, const platform::FileListBox* list) {
    m.musicSeparator->setVisible(false);
    m.music->setVisible(false);
    const QString name = list->FileName();
    if (!MapHasMusic(list->Path(), name))
        return;
    m.musicSeparator->setVisible(true);
    m.music->setText(musicCaption(name));
    m.music->setVisible(true);
}

} // namespace maps
