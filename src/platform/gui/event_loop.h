#pragma once

namespace platform {

// One pass of the event loop, so painting and timers run during long work.
void yieldToEventLoop();

// Shows the busy pointer for its lifetime.
class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Sets or clears the busy pointer explicitly (start-up holds it across several steps).
void setWaitCursor(bool on);

} // namespace platform
