#pragma once

#include <thread>

namespace platform {

// The first text a window measures makes the font library read its whole configuration and
// Qt fill its font database: a large part of the start-up's own work. Both run on threads of
// their own: the configuration from before the application object exists, while the program
// connects to the window system, and the database with the application font's file once it
// exists, while the windows are built (what they read is shared by every thread and guarded by
// Qt). Where the font library is not in the process, its part is skipped.
class FontPreload {
  public:
    FontPreload(); // starts reading the configuration
    ~FontPreload();
    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

    // Once the application object exists: waits for the configuration, then starts filling
    // the font database.
    void applicationReady();
    // Waits for both; before the application object goes.
    void finish();

  private:
    std::thread m_configuration;
    std::thread m_database;
};

} // namespace platform
