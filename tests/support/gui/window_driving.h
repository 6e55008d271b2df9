#pragma once

class QTabWidget;
class QWidget;

namespace testsupport {

// Shows the window and makes it the active one, as a person brings it to the front;
// false when it never became active.
[[nodiscard]] bool showActivated(QWidget& window);

// A left click on the tab of `page`.
void clickTab(QTabWidget& tabs, QWidget* page);

} // namespace testsupport
