#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// Texts the CON group editor inserts, searches and jumps to.
namespace congroups {

// The code snippets of the macro list, in the order the list shows them.
QStringList macroNames();
// The text a macro inserts; empty for an unknown name.
QString macroText(const QString& name);

// A section jump of a pane's popup menu: the menu item and the marker text it looks for.
struct SectionJump {
    const char* item;    // the menu item's given name
    const char* caption; // its caption; "-" for a separator
    const char* marker;  // nullptr for a separator
    // The heading the game's own scripts give the section where the templates' marker differs;
    // looked for first.
    const char* gameMarker = nullptr;
};
// The game pane's "&Goto " submenu.
const std::vector<SectionJump>& gameJumps();
// The user pane's "Go To" submenu, without its "&Sounds" submenu.
const std::vector<SectionJump>& userJumps();
// The user pane's "&Sounds" submenu.
const std::vector<SectionJump>& userSoundJumps();

// Where a search text occurs in text from start on, letter case ignored; -1 when it does not
// (also for an empty search text or a start past the end).
qsizetype findText(const QString& text, const QString& what, qsizetype start);

// The search history gains the text unless it holds it already (letter case ignored).
void rememberSearch(QStringList& history, const QString& text);

} // namespace congroups
