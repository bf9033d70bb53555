/*
 * Forwards permission checks and requests to the helper held in ServiceSlot, and passes its
 * answers back through a callback object that posts them to the main-thread queue. Requests made
 * without a helper take the same queued path, so a caller never gets its answer inside
 * RequestPermission.
 */
#include "framework/core/ports/AndroidPermissionsManager.h"

#include "framework/core/log/Log.h"
#include "framework/core/ports/ServiceSlot.h"
#include "framework/core/threads/MainThreadHandler.h"

namespace Morvik {

AndroidPermissionCallback::AndroidPermissionCallback(Run<std::string> onGranted, Run<std::string> onDenied,
                                                     Run<std::string> onDeniedAndDontAskAgain)
    : m_OnGranted(std::move(onGranted)),
      m_OnDenied(std::move(onDenied)),
      m_OnDeniedAndDontAskAgain(std::move(onDeniedAndDontAskAgain)) {}

void AndroidPermissionCallback::Deliver(const Run<std::string>& callback, const std::string& permission) {
    // An empty Run is dropped here, before posting, so no empty action reaches the queue.
    if (!callback) return;
    // Captured by value: the action runs later, when the callback object and the helper's string
    // may be gone.
    MainThreadHandler::Queue().PostAction([callback, permission] { callback(permission); });
}

void AndroidPermissionCallback::OnPermissionGranted(const std::string& permission) const {
    Deliver(m_OnGranted, permission);
}

void AndroidPermissionCallback::OnPermissionDenied(const std::string& permission) const {
    Deliver(m_OnDenied, permission);
}

void AndroidPermissionCallback::OnPermissionDeniedAndDontAskAgain(const std::string& permission) const {
    Deliver(m_OnDeniedAndDontAskAgain, permission);
}

bool AndroidPermissionsManager::IsPermissionGranted(const std::string& permission) {
    // Get returns a shared_ptr, so the helper stays alive through this call even if another thread
    // uninstalls it meanwhile.
    if (auto helper = ServiceSlot<IAndroidPermissionHelper>::Get()) return helper->IsPermissionGranted(permission);
    return false;
}

void AndroidPermissionsManager::RequestPermission(const std::vector<std::string>& permissions,
                                                  std::shared_ptr<const AndroidPermissionCallback> callback) {
    if (auto helper = ServiceSlot<IAndroidPermissionHelper>::Get()) {
        helper->RequestPermissions(permissions, std::move(callback));
        return;
    }
    Log::e("No Android permission helper; permissions read as denied");
    if (!callback) return;
    // Two permissions queue two denials, in list order; an empty list answers nothing.
    for (const std::string& permission : permissions) callback->OnPermissionDenied(permission);
}

void AndroidPermissionsManager::Install(std::shared_ptr<IAndroidPermissionHelper> helper) {
    ServiceSlot<IAndroidPermissionHelper>::Install(std::move(helper));
}

void AndroidPermissionsManager::Uninstall(const IAndroidPermissionHelper* helper) {
    ServiceSlot<IAndroidPermissionHelper>::Uninstall(helper);
}

}  // namespace Morvik
