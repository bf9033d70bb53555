#pragma once
// Android runtime permissions, through the permission helper of the host
// activity (a bridge installs it).
//
// The helper answers on its own thread. The result object hands every
// answer to the main-thread queue, so the feature callbacks always run on
// the main thread, in a later frame, never on the bridge's thread.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/events/Run.h"

namespace Morvik {

class AndroidPermissionCallback {
public:
    AndroidPermissionCallback(Run<std::string> onGranted, Run<std::string> onDenied,
                              Run<std::string> onDeniedAndDontAskAgain);

    // From any thread: one call per permission. A missing callback is skipped.
    void OnPermissionGranted(const std::string& permission) const;
    void OnPermissionDenied(const std::string& permission) const;
    void OnPermissionDeniedAndDontAskAgain(const std::string& permission) const;

private:
    static void Deliver(const Run<std::string>& callback, const std::string& permission);

    Run<std::string> m_OnGranted;
    Run<std::string> m_OnDenied;
    Run<std::string> m_OnDeniedAndDontAskAgain;
};

class IAndroidPermissionHelper {
public:
    virtual ~IAndroidPermissionHelper() = default;
    virtual bool IsPermissionGranted(const std::string& permission) = 0;
    // Asks for all of them at once; answers come later, one per permission, on any thread.
    virtual void RequestPermissions(const std::vector<std::string>& permissions,
                                    std::shared_ptr<const AndroidPermissionCallback> callback) = 0;
};

class AndroidPermissionsManager {
public:
    // False without a helper.
    static bool IsPermissionGranted(const std::string& permission);
    // Without a helper every permission is answered as denied (logged).
    static void RequestPermission(const std::vector<std::string>& permissions,
                                  std::shared_ptr<const AndroidPermissionCallback> callback);

    static void Install(std::shared_ptr<IAndroidPermissionHelper> helper);
    static void Uninstall(const IAndroidPermissionHelper* helper);
};

}  // namespace Morvik
