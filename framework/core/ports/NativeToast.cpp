/*
 * Shows a toast through the installed platform service, or logs its text.
 */
#include "framework/core/ports/NativeToast.h"

#include "framework/core/log/Log.h"
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

void NativeToast::ShowToast(const std::string& text) {
    if (auto toast = ServiceSlot<INativeToast>::Get()) {
        toast->ShowToast(text);
        // Returning here keeps a toast that was handed over out of the fallback log.
        return;
    }
    Log::i("Native toast: " + text);
}

void NativeToast::Install(std::shared_ptr<INativeToast> toast) { ServiceSlot<INativeToast>::Install(std::move(toast)); }

void NativeToast::Uninstall(const INativeToast* toast) { ServiceSlot<INativeToast>::Uninstall(toast); }

}  // namespace Morvik
