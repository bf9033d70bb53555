#pragma once
// One answer of the credit server: the result code, the message (the seed's
// message of the code unless the endpoint gives one), the data and any
// further top-level members. The body is JSON with the message URL-escaped,
// or plain text for the endpoints that answer text.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace servers {

struct ServerSeed;

struct CreditAnswer {
    int code = 0;
    std::string msg;  // empty: the seed's message of the code
    std::optional<nlohmann::ordered_json> data;
    nlohmann::ordered_json members = nlohmann::ordered_json::object();  // after msg and data
    std::optional<std::string> text;                                    // a plain-text answer instead of JSON

    static CreditAnswer Ok() { return {}; }
    static CreditAnswer Ok(nlohmann::ordered_json data) {
        CreditAnswer answer;
        answer.data = std::move(data);
        return answer;
    }
    static CreditAnswer Error(int code, std::string msg = {}) {
        CreditAnswer answer;
        answer.code = code;
        answer.msg = std::move(msg);
        return answer;
    }
    static CreditAnswer Text(std::string text) {
        CreditAnswer answer;
        answer.text = std::move(text);
        return answer;
    }

    std::string Body(const ServerSeed& seed) const;
};

}  // namespace servers
