#include "framework/services/social/ExternalUrl.h"

#include <cctype>

#include "engine/net/UrlEncode.h"
#include "engine/text/Case.h"
#include "framework/core/log/Log.h"
#include "framework/services/ports/AndroidShare.h"

namespace Morvik {

bool ExternalUrl::IsOpenable(std::string_view url) {
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    const std::string scheme = engine::ascii_lower(url.substr(0, colon));
    return scheme == "https" || scheme == "http" || scheme == "market";
}

std::string ExternalUrl::MarketDetails(std::string_view appId) {
    return "market://details?id=" + engine::percent_encode(appId);
}

bool ExternalUrl::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::w("Refused to open an address that is no web or market page:" + url);
        return false;
    }
    auto share = AndroidShareSlot::Get();
    if (!share) {
        Log::w("OpenURL: no Android share plug-in");
        return false;
    }
    share->OpenURL(url);
    return true;
}

}  // namespace Morvik
