#pragma once
// Desktop stand-in for the Android permission helper of the host activity.
// It keeps a set of held permissions, records every request, and answers
// each requested permission on its own thread, as the Android side does:
// with a scripted answer for that permission, else the default answer
// (granted). A granted answer makes the permission held.
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "bridges/thread/BridgeThread.h"
#include "framework/core/ports/AndroidPermissionsManager.h"

namespace bridges {

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

class DesktopPermissionHelper final : public Morvik::IAndroidPermissionHelper {
public:
    DesktopPermissionHelper();

    bool IsPermissionGranted(const std::string& permission) override;
    void RequestPermissions(const std::vector<std::string>& permissions,
                            std::shared_ptr<const Morvik::AndroidPermissionCallback> callback) override;

    void SetGranted(const std::string& permission, bool granted);
    // The answer for every later request of that permission.
    void ScriptPermission(const std::string& permission, PermissionAnswer answer);
    void SetDefaultAnswer(PermissionAnswer answer);

    // Every request, in order, with the permissions it named.
    std::vector<std::vector<std::string>> Requests() const;
    // Waits until every answer given so far has been handed to the callbacks.
    void Flush() { m_Thread.Flush(); }
    // True while the current code runs on the helper's thread.
    bool IsHelperThread() const { return m_Thread.IsCurrent(); }

private:
    mutable std::mutex m_Mutex;
    std::set<std::string> m_Granted;
    std::map<std::string, PermissionAnswer> m_Scripted;
    PermissionAnswer m_DefaultAnswer = PermissionAnswer::Granted;
    std::vector<std::vector<std::string>> m_Requests;
    BridgeThread m_Thread;  // last: stopped before the state above goes
};

}  // namespace bridges
