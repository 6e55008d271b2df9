#include "platform/gui/font_preload.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <dlfcn.h>
#endif

namespace platform {

FontPreload::FontPreload() {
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
    m_configuration = std::thread([library, init] {
        init();
        ::dlclose(library);
    });
#endif
}

FontPreload::~FontPreload() {
    finish();
}

void FontPreload::finish() {
    for (std::thread* t : {&m_configuration, &m_database})
        if (t->joinable())
            t->join();
}

void FontPreload::applicationReady() {
    if (m_configuration.joinable())
        m_configuration.join();
    if (!m_database.joinable())
        m_database = std::thread([] {
            QFontDatabase::families();
            // The application font's file and its fall-backs, which every thread shares.
            QFontMetrics(QFont()).horizontalAdvance(QStringLiteral("Brennvale"));
        });
}

} // namespace platform
