#pragma once
// The frame every signed request passes before its endpoint sees it: the
// query decoded in wire order, the common keys present and well formed, the
// signature recomputed over the decoded values (RequestSignature.h: lower-case
// hex only), and the time stamp within ten minutes of the server's clock
// either way. Then the endpoint's own keys, by their rules.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "servers/credit/frame/RequestLog.h"

namespace servers {

struct CreditRequest {
    std::string path;
    QueryPairs pairs;  // decoded, in wire order, "sign" included
    std::int64_t timestampMs = 0;

    // The value of a key, or null.
    const std::string* Find(std::string_view key) const;
    // The value of a key, or "".
    const std::string& Get(std::string_view key) const;
};

// The pairs of a query, decoded ("+" is a space); none when it is malformed:
// a bad escape, a pair without "=", an empty key or a key given twice.
std::optional<QueryPairs> DecodeQuery(std::string_view query);

enum class KeyRule {
    Text,      // any text, also empty
    NonEmpty,  // any text but empty
    Integer,   // a decimal 64-bit integer, 0 or more
    Flag,      // "0" or "1"
    Id,        // an account id: a decimal integer above 0
};

struct KeySpec {
    const char* name;
    KeyRule rule = KeyRule::NonEmpty;
    std::size_t maxBytes = 256;
};

constexpr std::int64_t kTimestampWindowMs = 10 * 60 * 1000;

// 0 when the common keys, the signature and the time stamp hold; else the
// code to answer (-2 for a missing or malformed key or a time stamp outside
// the window, -3 for a signature that does not match).
int CheckFrame(CreditRequest& request, std::string_view signKey, std::int64_t nowMs);
// 0 when the endpoint's own keys are there and keep their rules, else -2.
int CheckKeys(const CreditRequest& request, const std::vector<KeySpec>& keys);

// The decimal value of a key checked as Integer or Id.
std::int64_t IntegerOf(const CreditRequest& request, std::string_view key);

}  // namespace servers
