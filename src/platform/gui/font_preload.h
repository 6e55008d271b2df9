#pragma once

#include <thread>

namespace platform {

// The first text a window measures makes the font library read its whole configuration and
// font caches: a large part of the start-up's own work. Started before the application object,
// that reading runs on a thread of its own while the program connects to the window system;
// finish() waits for it (the destructor too). Where the font library is not in the process,
// nothing is done.
class FontConfigPreload {
  public:
    FontConfigPreload();
    ~FontConfigPreload();
    FontConfigPreload(const FontConfigPreload&) = delete;
    FontConfigPreload& operator=(const FontConfigPreload&) = delete;

    void finish();

  private:
    std::thread m_thread;
};

} // namespace platform
