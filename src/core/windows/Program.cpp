#include "core/windows/Program.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <algorithm>
#include <cstdlib>

namespace core {

namespace {

QString withoutTrailingSeparator(const QString& path) {
    QString folder = QDir::fromNativeSeparators(path);
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

} // namespace

Program::Program(const QString& programFolder, const QString& dataFolder, Services services)
    : m_services(services) {
    m_core.programFolder = withoutTrailingSeparator(programFolder);
    m_core.dataFolder = withoutTrailingSeparator(dataFolder);
    m_endHandler = [](int code) { std::_Exit(code); };
}

Program::~Program() {
    // Windows go in the reverse order of their creation, so later windows that refer to
    // earlier ones never outlive them.
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it)
        m_windows.erase(*it);
}

void Program::discardWindow(std::type_index type) {
    auto it = m_windows.find(type);
    if (it == m_windows.end())
        return;
    m_windows.erase(it);
    m_order.erase(std::remove(m_order.begin(), m_order.end(), type), m_order.end());
}

void Program::endProgram(int code) {
    m_endHandler(code);
    std::abort(); // an end handler must not return
}

void Program::quit() {
    m_quitRequested = true;
    // Only a running event loop is ended; outside one (tests) exit() would leave a pending
    // quit that closes the next modal dialog at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}

} // namespace core
