/*
 * Records share and address requests under one mutex, and passes the shares on to an optional
 * presenter. Chooser, text and picture requests go through Share(), which records first and
 * presents second; the market and address requests stop at Add().
 */
#include "bridges/share/DesktopShareSheet.h"

namespace bridges {

void DesktopShareSheet::Add(Request request) {
    std::lock_guard lock(m_Mutex);
    m_Requests.push_back(std::move(request));
}

// The presenter is copied under the lock but called after it is released, so it may call back into
// Requests() or even Share() without deadlocking. With no presenter set, the request is just
// recorded.
void DesktopShareSheet::Share(Request request) {
    Presenter presenter;
    {
        std::lock_guard lock(m_Mutex);
        m_Requests.push_back(request);
        presenter = m_Presenter;
    }
    if (presenter) presenter(request);
}

void DesktopShareSheet::SetPresenter(Presenter presenter) {
    std::lock_guard lock(m_Mutex);
    m_Presenter = std::move(presenter);
}

void DesktopShareSheet::StartShareChooser(const std::string& chooserTitle, const std::string& subject,
                                          const std::string& text) {
    Share({"chooser", {chooserTitle, subject, text}});
}

void DesktopShareSheet::shareText(const std::string& title, const std::string& text, const std::string& package) {
    Share({"shareText", {title, text, package}});
}

void DesktopShareSheet::sharePicture(const std::string& title, const std::string& path) {
    Share({"sharePicture", {title, path}});
}

// Recorded only: the presenter never hears of this call or of OpenURL.
void DesktopShareSheet::openMarket(const std::string& appId) { Add({"openMarket", {appId}}); }

void DesktopShareSheet::OpenURL(const std::string& url) { Add({"OpenURL", {url}}); }

std::vector<DesktopShareSheet::Request> DesktopShareSheet::Requests() const {
    std::lock_guard lock(m_Mutex);
    return m_Requests;
}

void DesktopShareSheet::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Requests.clear();
}

}  // namespace bridges
