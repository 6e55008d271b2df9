#pragma once

class QWidget;

namespace platform {

// For start-up measurements. Set in the environment, it makes the program report the moment its
// main window is first painted and end there (see bench/startup.sh).
inline constexpr char kExitWhenShownVariable[] = "BRENNVALE_EXIT_WHEN_SHOWN";

// Once `window` has been painted for the first time, prints "shown-at <ns>" (the monotonic clock
// that std::chrono::steady_clock reads, comparable between processes) on standard output and
// ends the process at once: nothing is saved, no other window's closing logic runs.
void exitWhenFirstShown(QWidget& window);

} // namespace platform
