#pragma once
// The store-review list of the remote key "app_shop_check_key": one entry
// per channel and application version under review.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvik {

struct ShopCheckInfo {
    struct RemoteData {
        std::string channel;
        std::string version;
    };
    std::vector<RemoteData> remoteDatas;

    // True when an entry has exactly that channel and that version.
    bool IsCheking(std::string_view channel, std::string_view version) const;

    // None for JSON that is not an object; a parse failure sets error.
    static std::optional<ShopCheckInfo> Parse(std::string_view text, std::string& error);
};

}  // namespace Morvik
