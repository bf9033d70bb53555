/*
 * Sends a toast to the installed service, or logs it with a prefix that differs from the native
 * toast's, so the two fallbacks can be told apart.
 */
#include "framework/core/ports/ToastService.h"

#include "framework/core/log/Log.h"
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

void ToastService::ShowToast(const std::string& text) {
    if (auto service = ServiceSlot<IToastService>::Get()) {
        service->ShowToast(text);
        return;
    }
    Log::i("Toast: " + text);
}

void ToastService::Install(std::shared_ptr<IToastService> service) {
    ServiceSlot<IToastService>::Install(std::move(service));
}

void ToastService::Uninstall(const IToastService* service) { ServiceSlot<IToastService>::Uninstall(service); }

}  // namespace Morvik
