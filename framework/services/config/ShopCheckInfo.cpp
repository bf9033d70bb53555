#include "framework/services/config/ShopCheckInfo.h"

#include <nlohmann/json.hpp>

namespace Morvik {

bool ShopCheckInfo::IsCheking(std::string_view channel, std::string_view version) const {
    for (const RemoteData& data : remoteDatas)
        if (data.channel == channel && data.version == version) return true;
    return false;
}

std::optional<ShopCheckInfo> ShopCheckInfo::Parse(std::string_view text, std::string& error) {
    nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!json.is_object()) return std::nullopt;
    ShopCheckInfo info;
    auto list = json.find("remoteDatas");
    if (list == json.end() || !list->is_array()) return info;
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object()) continue;
        RemoteData data;
        if (auto c = entry.find("channel"); c != entry.end() && c->is_string()) data.channel = c->get<std::string>();
        if (auto v = entry.find("version"); v != entry.end() && v->is_string()) data.version = v->get<std::string>();
        info.remoteDatas.push_back(std::move(data));
    }
    return info;
}

}  // namespace Morvik
