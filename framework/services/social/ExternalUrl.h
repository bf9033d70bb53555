#pragma once
// Addresses that come from tables or SDK answers and are handed to the
// system to open: only web and market pages are opened.
#include <string>
#include <string_view>

namespace Morvik {

class ExternalUrl {
public:
    // True for "https:", "http:" and "market:" addresses (the scheme in any case).
    static bool IsOpenable(std::string_view url);
    // "market://details?id=" and the encoded application id.
    static std::string MarketDetails(std::string_view appId);
    // Hands an openable address to the system (through the Android share
    // bridge); anything else is logged and dropped. False when not opened.
    static bool Open(const std::string& url);
};

}  // namespace Morvik
