#pragma once

#include <Qt>
#include <functional>

class QComboBox;
class QDialog;
class QAbstractItemView;
class QString;
class QTabWidget;
class QWidget;

namespace testsupport {

// Shows the window, activates it and waits until the platform reports it active, so that
// clicks and key presses reach it as they reach a person's window; false when it never
// became active.
[[nodiscard]] bool showActive(QWidget& window);

// A left click on the tab of `page`.
void clickTab(QTabWidget& tabs, QWidget* page);

// A left click on the row's centre in the list's viewport, as the mouse makes it.
void clickRow(QAbstractItemView* list, int row);

// Opens the closed list with a click and clicks its entry `text` in the drop-down.
void chooseEntry(QComboBox& list, const QString& text);

// Runs `act` on the next modal dialog that opens over `below` (nullptr: over a window that
// is no dialog) once it is active; `act` closes it.
void onNextDialog(QWidget* below, std::function<void(QDialog&)> act);

// Key presses to whatever widget has the focus.
void typeKeys(const QString& text);
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace testsupport
