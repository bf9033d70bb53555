#include "servers/credit/frame/ServerSeed.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/text/Numbers.h"

namespace servers {

std::string ServerSeed::Message(int code) const {
    auto it = messages.find(code);
    return it == messages.end() ? std::string() : it->second;
}

std::string ServerSeed::Text(const std::string& name) const {
    auto it = texts.find(name);
    return it == texts.end() ? std::string() : it->second;
}

std::filesystem::path ServerSeed::DefaultFile() {
    return std::filesystem::path(TALLOWIN_ASSETS_DIR) / "credit_server" / "seed.json";
}

std::optional<ServerSeed> ServerSeed::Load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "the credit server's seed " + file.string() + " cannot be read";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    auto bad = [&](const std::string& why) {
        error = "the credit server's seed " + file.string() + " is not usable: " + why;
        return std::nullopt;
    };
    if (!json.is_object()) return bad("not a JSON object");
    ServerSeed seed;
    const auto messages = json.find("messages");
    if (messages == json.end() || !messages->is_object()) return bad("no messages");
    for (const auto& [key, value] : messages->items()) {
        int code = 0;
        if (!engine::parse_number(key, code) || !value.is_string()) return bad("message " + key);
        seed.messages[code] = value.get<std::string>();
    }
    if (const auto texts = json.find("texts"); texts != json.end() && texts->is_object())
        for (const auto& [key, value] : texts->items())
            if (value.is_string()) seed.texts[key] = value.get<std::string>();
    if (const auto prefix = json.find("guest_name_prefix"); prefix != json.end() && prefix->is_string())
        seed.guestNamePrefix = prefix->get<std::string>();
    if (const auto avatars = json.find("avatars"); avatars != json.end() && avatars->is_array())
        for (const auto& avatar : *avatars)
            if (avatar.is_string()) seed.avatars.push_back(avatar.get<std::string>());
    return seed;
}

}  // namespace servers
