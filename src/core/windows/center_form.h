#pragma once

class QWidget;

namespace core {

// Places a window in the middle of its screen, on the size its layout gives it.
void CenterForm(QWidget& window);

} // namespace core
