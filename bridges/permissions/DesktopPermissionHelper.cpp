/*
 * Answers permission requests from a worker thread with configured outcomes. RequestPermissions
 * logs the request and posts a job; the job picks an answer for each permission, updates the held
 * set that IsPermissionGranted reads, then calls the callback. One mutex guards this state and is
 * released before a callback runs, so the callback may call the helper again.
 */
#include "bridges/permissions/DesktopPermissionHelper.h"

namespace bridges {

DesktopPermissionHelper::DesktopPermissionHelper() : m_Thread("PermissionHelper") {}

bool DesktopPermissionHelper::IsPermissionGranted(const std::string& permission) {
    std::lock_guard lock(m_Mutex);
    return m_Granted.contains(permission);
}

void DesktopPermissionHelper::RequestPermissions(const std::vector<std::string>& permissions,
                                                 std::shared_ptr<const Morvik::AndroidPermissionCallback> callback) {
    {
        std::lock_guard lock(m_Mutex);
        // Logged before posting, so Requests() shows the request as soon as this call returns. An
        // empty list is logged too but brings no callback.
        m_Requests.push_back(permissions);
    }
    m_Thread.Post([this, permissions, callback] {
        for (const std::string& permission : permissions) {
            PermissionAnswer answer;
            {
                std::lock_guard lock(m_Mutex);
                // Looked up when the job runs, and the script stays for later requests. With B
                // scripted as Denied and the default Granted, a request for A and B reports A
                // granted, then B denied.
                auto it = m_Scripted.find(permission);
                answer = it != m_Scripted.end() ? it->second : m_DefaultAnswer;
                // Held before the callback hears of it. A denial does not take away a permission
                // already held.
                if (answer == PermissionAnswer::Granted) m_Granted.insert(permission);
            }
            if (!callback) continue;
            switch (answer) {
                case PermissionAnswer::Granted: callback->OnPermissionGranted(permission); break;
                case PermissionAnswer::Denied: callback->OnPermissionDenied(permission); break;
                case PermissionAnswer::DeniedAndDontAskAgain:
                    callback->OnPermissionDeniedAndDontAskAgain(permission);
                    break;
            }
        }
    });
}

void DesktopPermissionHelper::SetGranted(const std::string& permission, bool granted) {
    std::lock_guard lock(m_Mutex);
    if (granted) {
        m_Granted.insert(permission);
    } else {
        m_Granted.erase(permission);
    }
}

void DesktopPermissionHelper::ScriptPermission(const std::string& permission, PermissionAnswer answer) {
    std::lock_guard lock(m_Mutex);
    m_Scripted[permission] = answer;
}

void DesktopPermissionHelper::SetDefaultAnswer(PermissionAnswer answer) {
    std::lock_guard lock(m_Mutex);
    m_DefaultAnswer = answer;
}

std::vector<std::vector<std::string>> DesktopPermissionHelper::Requests() const {
    std::lock_guard lock(m_Mutex);
    return m_Requests;
}

}  // namespace bridges
