#pragma once
// What the H5 pages ask of the game: a share link, or content to share.
// Each request goes to the action registered for it, or nowhere.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/cash_reward/ports/CashRewardSdk.h"

namespace Morvik {

class H5ShareCallback final : public IOXH5ShareCallback {
public:
    using GenShareUrlAction = std::function<void(const std::string&, const OXParams&)>;
    using ShareContentAction =
        std::function<void(const std::string&, const std::string&, const std::vector<std::uint8_t>&)>;

    void RegisterGenShareUrlCallback(GenShareUrlAction callback) { m_GenShareUrlAction = std::move(callback); }
    void RegisterShareContentAction(ShareContentAction callback) { m_ShareContentAction = std::move(callback); }

    void GenShareUrl(const std::string& host, const OXParams& paramsMap) override {
        if (m_GenShareUrlAction) m_GenShareUrlAction(host, paramsMap);
    }
    void ShareContent(const std::string& title, const std::string& content,
                      const std::vector<std::uint8_t>& bitmap) override {
        if (m_ShareContentAction) m_ShareContentAction(title, content, bitmap);
    }

private:
    GenShareUrlAction m_GenShareUrlAction;
    ShareContentAction m_ShareContentAction;
};

}  // namespace Morvik
