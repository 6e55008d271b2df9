#pragma once

#include <QString>
#include <functional>

class QAction;
class QMenu;
class QPoint;

namespace core {
class Program;
}
namespace platform {
class FileListBox;
}

// The map context menus of the Maps page list and of the launch page's map choosers: the same
// commands, each working on the list its menu was opened on.
namespace maps {

enum class MapMenuKind { MapsPage, SinglePlayer, DukeMatch };

// A map menu's items in menu order. viewText is missing from the Maps page's menu.
struct MapMenu {
    QMenu* menu = nullptr;
    QAction* move = nullptr;
    QAction* remove = nullptr;
    QAction* refresh = nullptr;
    QAction* separator = nullptr;
    QAction* associate = nullptr;
    QAction* edit = nullptr;
    QAction* quickLaunch = nullptr;
    QAction* viewText = nullptr;
    QAction* statistics = nullptr;
    QAction* musicSeparator = nullptr;
    QAction* music = nullptr; // opens musicMenu
    QMenu* musicMenu = nullptr;
    QAction* play = nullptr;
    QAction* removeMusic = nullptr;
};

// Fills an empty menu with the map commands, named and captioned as that kind of menu has them.
MapMenu BuildMapMenu(QMenu* menu, MapMenuKind kind);

// Connects the commands. `list` gives the file list the menu works on when a command runs.
void ConnectMapMenu(core::Program& program, const MapMenu& menu, MapMenuKind kind,
                    std::function<platform::FileListBox*()> list);

// Before the menu opens: the music entries show, captioned NAME.mid, only when the list's
// selected map has music beside it.
void PrepareMapMenuMusic(const MapMenu& menu, const platform::FileListBox* list);

} // namespace maps
