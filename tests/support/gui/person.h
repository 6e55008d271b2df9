#pragma once

#include <QListWidget>
#include <QWidget>

namespace testsupport {

// Shows the window, activates it and waits until the platform reports it active, so that
// clicks and key presses reach it as they reach a person's window.
[[nodiscard]] bool showActive(QWidget& window);

// A left click on the row's centre in the list's viewport, as the mouse makes it.
void clickRow(QListWidget* list, int row);

// Key presses to whatever widget has the focus.
void typeKeys(const QString& text);
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

} // namespace testsupport
