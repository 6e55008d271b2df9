#include "platform/gui/font_preload.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

namespace platform {

FontConfigPreload::FontConfigPreload() {
#ifdef Q_OS_UNIX
    // Only the copy Qt itself loaded: the initialisation is shared by the whole process and
    // safe to run on any thread; Qt's own call later finds it done.
    void* library = ::dlopen("libfontconfig.so.1", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return;
    using Init = int (*)();
    const auto init = reinterpret_cast<Init>(::dlsym(library, "FcInit"));
    if (!init) {
        ::dlclose(library);
        return;
    }
    m_thread = std::thread([library, init] {
        init();
        ::dlclose(library);
    });
#endif
}

FontConfigPreload::~FontConfigPreload() {
    finish();
}

void FontConfigPreload::finish() {
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace platform
