/*
 * Answers update queries and privacy marks at once, with success or the scripted failure text,
 * while a query is counted later on the class's own thread. One mutex guards the text, the counter
 * and the mark, because callers and that thread both reach them.
 */
#include "bridges/update/DesktopUpdateSdk.h"

namespace bridges {

DesktopUpdateSdk::DesktopUpdateSdk() : m_Thread("update-sdk") {}

bool DesktopUpdateSdk::QueryUpdate(std::string& error) {
    {
        std::lock_guard lock(m_Mutex);
        if (!m_Failure.empty()) {
            error = m_Failure;
            return false;
        }
    }
    // Posted after the block above has released the mutex, which the task takes again. True
    // therefore means queued: QueriesRun counts this query once the task has run.
    m_Thread.Post([this] {
        std::lock_guard lock(m_Mutex);
        ++m_Queries;
    });
    return true;
}

bool DesktopUpdateSdk::SetPrivacyChecked(std::string& error) {
    std::lock_guard lock(m_Mutex);
    if (!m_Failure.empty()) {
        error = m_Failure;
        return false;
    }
    m_PrivacyChecked = true;
    return true;
}

void DesktopUpdateSdk::SetFailure(std::string error) {
    std::lock_guard lock(m_Mutex);
    m_Failure = std::move(error);
}

int DesktopUpdateSdk::QueriesRun() const {
    std::lock_guard lock(m_Mutex);
    return m_Queries;
}

bool DesktopUpdateSdk::PrivacyChecked() const {
    std::lock_guard lock(m_Mutex);
    return m_PrivacyChecked;
}

}  // namespace bridges
