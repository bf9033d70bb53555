/*
 * Logs and records toasts on a thread of its own, so a text appears in Shown() only once its job
 * has run.
 */
#include "bridges/toast/DesktopNativeToast.h"

#include "framework/core/log/Log.h"

namespace bridges {

DesktopNativeToast::DesktopNativeToast() : m_Thread("NativeToast") {}

void DesktopNativeToast::ShowToast(const std::string& text) {
    m_Thread.Post([this, text] {
        Morvik::Log::i("Native toast: " + text);
        // Shown() may be reading from another thread.
        std::lock_guard lock(m_Mutex);
        m_Shown.push_back(text);
    });
}

std::vector<std::string> DesktopNativeToast::Shown() const {
    std::lock_guard lock(m_Mutex);
    return m_Shown;
}

}  // namespace bridges
