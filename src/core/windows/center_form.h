#pragma once

class QWidget;

namespace core {

// Places a window in the middle of its screen.
void CenterForm(QWidget& window);

} // namespace core
