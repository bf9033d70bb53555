#pragma once
// One credit endpoint as data: its path, the name its failure lines carry,
// what a failure does besides, and the request and answer records. A request
// record lists its keys in Fields(v) in the order they go out (after the
// common keys); a key held in an empty optional does not go out at all.
#include <charconv>
#include <optional>
#include <string>
#include <type_traits>

#include "framework/credit/protocol/CreditSign.h"

namespace Morvik {

template <typename Req, typename Ans>
struct CreditEndpoint {
    using Request = Req;
    using Answer = Ans;
    const char* path;
    const char* tag;
    // Raise the server-error event with the HTTP status (-1: no reply) when no answer came.
    bool raiseServerError = false;
    // Log the answer's text before reading it.
    bool logAnswer = false;
    // The older families' lines: a request without a reply logs its status
    // line, the tag follows the reason unspaced, and only onFailure follows.
    bool plainLines = false;
};

// The shortest text that reads back as the same float: 0 goes as "0".
inline std::string CreditFloatText(float value) {
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// The text unless it is empty: a key sent only when it has a value.
inline std::optional<std::string> CreditIfGiven(const std::string& text) {
    if (text.empty()) return std::nullopt;
    return text;
}

// Appends a request record's keys to a query as the server reads them:
// integers in decimal, flags as "1" or "0", floats in their shortest form.
class CreditQueryWriter {
public:
    explicit CreditQueryWriter(CreditQuery& query) : m_Query(query) {}

    template <typename T>
    void operator()(const char* key, const T& value) const {
        if constexpr (std::is_same_v<T, std::string>) {
            m_Query.emplace_back(key, value);
        } else if constexpr (std::is_same_v<T, bool>) {
            m_Query.emplace_back(key, value ? "1" : "0");
        } else if constexpr (std::is_same_v<T, float>) {
            m_Query.emplace_back(key, CreditFloatText(value));
        } else if constexpr (std::is_integral_v<T>) {
            m_Query.emplace_back(key, std::to_string(value));
        } else {
            if (value) (*this)(key, *value);
        }
    }

private:
    CreditQuery& m_Query;
};

template <typename Req>
void AppendCreditRequest(CreditQuery& query, Req request) {
    CreditQueryWriter writer(query);
    request.Fields(writer);
}

}  // namespace Morvik
