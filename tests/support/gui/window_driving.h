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

// Each step fails the running test, saying why, when it cannot be done as a person would do
// it (no such tab, row or entry shown, no drop-down or dialog opening), and waits for what
// it needs to happen rather than for a fixed time.

// A left click on the tab of `page`.
void clickTab(QTabWidget& tabs, QWidget* page);

// A left click on the row's centre in the list's viewport, as the mouse makes it.
void clickRow(QAbstractItemView* list, int row);

// Opens the closed list with a click and, once the drop-down stands still, clicks its entry
// `text` there; the list then shows that entry.
void chooseEntry(QComboBox& list, const QString& text);

// Runs `act` on the next modal dialog that opens over `below` (nullptr: over a window that
// is no dialog) once it is active; `act` closes it. No dialog within 20 s fails the test.
void onNextDialog(QWidget* below, std::function<void(QDialog&)> act);

// Key presses to whatever widget has the focus (else the active window).
void typeKeys(const QString& text);
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace testsupport
