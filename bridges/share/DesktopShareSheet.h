#pragma once
// Desktop stand-in for the Android share sheet, the makers' share plug-in
// and the system's address opener: records each request as the phone would
// receive it, and hands each share to its presenter, which shows it
// (DesktopShareSheetView). Nothing answers.
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "framework/services/ports/AndroidShare.h"

namespace bridges {

class DesktopShareSheet final : public Morvik::IAndroidShare {
public:
    struct Request {
        std::string method;  // "chooser", "shareText", "sharePicture", "openMarket", "OpenURL"
        std::vector<std::string> args;
        bool operator==(const Request&) const = default;
    };

    void StartShareChooser(const std::string& chooserTitle, const std::string& subject,
                           const std::string& text) override;
    void shareText(const std::string& title, const std::string& text, const std::string& package) override;
    void sharePicture(const std::string& title, const std::string& path) override;
    void openMarket(const std::string& appId) override;
    void OpenURL(const std::string& url) override;

    // Shows a share (chooser, text, picture); called on the thread that shared, the game's main thread.
    using Presenter = std::function<void(const Request&)>;
    void SetPresenter(Presenter presenter);

    std::vector<Request> Requests() const;
    void Clear();

private:
    void Add(Request request);
    void Share(Request request);

    mutable std::mutex m_Mutex;
    std::vector<Request> m_Requests;
    Presenter m_Presenter;
};

}  // namespace bridges
