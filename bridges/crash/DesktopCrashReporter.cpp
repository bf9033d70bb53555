/*
 * Records start ids on a worker thread, while the debug flag is stored at once on the caller's
 * thread.
 */
#include "bridges/crash/DesktopCrashReporter.h"

namespace bridges {

DesktopCrashReporter::DesktopCrashReporter() : m_Thread("crash-reporter") {}

void DesktopCrashReporter::SetDebugMode(bool debug) {
    std::lock_guard lock(m_Mutex);
    m_Debug = debug;
}

void DesktopCrashReporter::Start(const std::string& appId) {
    // The id is copied into the task. Starts may not show it until the task has run, so call Flush
    // first.
    m_Thread.Post([this, appId] {
        std::lock_guard lock(m_Mutex);
        m_Starts.push_back(appId);
    });
}

bool DesktopCrashReporter::DebugMode() const {
    std::lock_guard lock(m_Mutex);
    return m_Debug;
}

std::vector<std::string> DesktopCrashReporter::Starts() const {
    std::lock_guard lock(m_Mutex);
    return m_Starts;
}

}  // namespace bridges
