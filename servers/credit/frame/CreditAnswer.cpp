#include "servers/credit/frame/CreditAnswer.h"

#include "engine/net/UrlEncode.h"
#include "servers/credit/frame/ServerSeed.h"

namespace servers {

std::string CreditAnswer::Body(const ServerSeed& seed) const {
    if (text) return *text;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["code"] = code;
    json["msg"] = engine::percent_encode(msg.empty() ? seed.Message(code) : msg);
    if (data) json["data"] = *data;
    for (const auto& [name, value] : members.items()) json[name] = value;
    return json.dump();
}

}  // namespace servers
