/*
 * Converts the service's answer between JSON text and RemoteConfResponse, reading leniently: only
 * text that is not a JSON object is rejected.
 */
#include "framework/core/remote/RemoteConfResponse.h"

#include <nlohmann/json.hpp>

namespace Morvik {
namespace {

// Absent and null both give empty text; the number 5 gives "5" and true gives "true".
std::string TextMember(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return {};
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

}  // namespace

std::optional<RemoteConfResponse> RemoteConfResponse::FromJson(std::string_view text) {
    // With exceptions off, bad JSON comes back as a discarded value.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    RemoteConfResponse response;
    auto success = root.find("success");
    // Only a JSON true counts; 1 or "true" reads as false.
    response.m_success = success != root.end() && success->is_boolean() && success->get<bool>();
    response.m_msg = TextMember(root, "msg");
    auto data = root.find("data");
    // An empty object still yields data, with four empty texts.
    if (data != root.end() && data->is_object()) {
        RemoteConfData entry;
        entry.set_app(TextMember(*data, "app"));
        entry.set_ns(TextMember(*data, "ns"));
        entry.set_k(TextMember(*data, "k"));
        entry.set_v(TextMember(*data, "v"));
        response.m_data = std::move(entry);
    }
    return response;
}

std::string RemoteConfResponse::ToJson() const {
    // Keeps members in insertion order.
    nlohmann::ordered_json root;
    root["success"] = m_success;
    root["msg"] = m_msg;
    if (m_data) {
        root["data"] = {{"app", m_data->app()}, {"ns", m_data->ns()}, {"k", m_data->k()}, {"v", m_data->v()}};
    } else {
        root["data"] = nullptr;
    }
    return root.dump();
}

}  // namespace Morvik
