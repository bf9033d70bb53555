/*
 * Turns a raw query into pairs and decides whether a signed request may go on. DecodeQuery splits
 * and decodes; CheckFrame then tests the common keys with CheckKeys, the signature over the
 * decoded pairs, and the time stamp, in that order, and stores the stamp in the request. CheckKeys
 * serves an endpoint's own keys by the same rules, and IntegerOf reads the numbers those rules let
 * through.
 */
#include "servers/credit/frame/RequestFrame.h"

#include <algorithm>
#include <set>

#include "engine/net/UrlEncode.h"
#include "engine/text/Numbers.h"
#include "framework/core/persistence/EncryptUtil.h"
#include "framework/credit/protocol/CreditHttpPortData.h"
#include "servers/credit/frame/RequestSignature.h"

namespace servers {
namespace {

// Eighteen digits reach at most 999999999999999999, below the 64-bit limit of about 9.2e18, so a
// text that passes cannot overflow. A sign, a space or a point fails.
bool IsDecimal(const std::string& text) {
    return !text.empty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool Keeps(const std::string& value, const KeySpec& wanted) {
    // A maxBytes of 0 means no length limit.
    if (wanted.maxBytes > 0 && value.size() > wanted.maxBytes) return false;
    switch (wanted.rule) {
        case KeyRule::Text: return true;
        case KeyRule::NonEmpty: return !value.empty();
        case KeyRule::Integer: return IsDecimal(value);
        case KeyRule::Flag: return value == "0" || value == "1";
        case KeyRule::Id: {
            long long id = 0;
            return IsDecimal(value) && engine::parse_number(value, id) && id > 0;
        }
    }
    return false;
}

// Compares without stopping at the first difference, so the time taken says nothing of the signature.
bool SameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

constexpr int kParamError = -2;
constexpr int kSignError = -3;

}  // namespace

const std::string* CreditRequest::Find(std::string_view key) const {
    for (const auto& [k, v] : pairs)
        if (k == key) return &v;
    return nullptr;
}

const std::string& CreditRequest::Get(std::string_view key) const {
    // Static, so that the reference returned for a missing key stays valid after the call.
    static const std::string empty;
    const std::string* value = Find(key);
    return value ? *value : empty;
}

std::optional<QueryPairs> DecodeQuery(std::string_view query) {
    QueryPairs pairs;
    if (query.empty()) return pairs;
    std::set<std::string> seen;
    std::size_t start = 0;
    // With <= an "&" at the end still yields one more, empty pair: "a=1&" has start 4 and size 4
    // there, and the pair without "=" refuses the query.
    while (start <= query.size()) {
        std::size_t end = query.find('&', start);
        if (end == std::string_view::npos) end = query.size();
        const std::string_view pair = query.substr(start, end - start);
        // The split comes before the decoding, so an escaped "&" or "=" stays part of its value.
        // Only the first "=" divides: "a=b=c" gives "a" and "b=c".
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return std::nullopt;
        auto key = engine::percent_decode(pair.substr(0, equals), engine::PlusSign::IsSpace);
        auto value = engine::percent_decode(pair.substr(equals + 1), engine::PlusSign::IsSpace);
        // Keys are compared decoded, so "a" and "%61" count as the same key given twice.
        if (!key || !value || key->empty() || !seen.insert(*key).second) return std::nullopt;
        pairs.emplace_back(std::move(*key), std::move(*value));
        start = end + 1;
    }
    return pairs;
}

int CheckFrame(CreditRequest& request, std::string_view signKey, std::int64_t nowMs) {
    using Common = Morvik::CreditHttpPortData::Common_Params;
    static const std::vector<KeySpec> common = {
        {Common::device_id, KeyRule::NonEmpty, 512},    {Common::platform, KeyRule::NonEmpty, 8},
        {Common::package_name, KeyRule::NonEmpty, 256}, {Common::version_code, KeyRule::Integer, 18},
        {Common::timestamp, KeyRule::Integer, 18},      {Common::sign, KeyRule::NonEmpty, 64},
    };
    // Comes first so that the Get calls below return values that are there.
    if (CheckKeys(request, common) != 0) return kParamError;
    const std::string& platform = request.Get(Common::platform);
    if (platform != "a" && platform != "i") return kParamError;
    if (!Morvik::EncryptUtil::UnBase64(request.Get(Common::device_id))) return kParamError;

    // Only the lower-case form is the signature; an upper-case one is refused like any other.
    if (!SameText(RequestSignature(request.pairs, signKey), request.Get(Common::sign))) return kSignError;

    // The window is inclusive: a stamp exactly 600000 ms off passes, 600001 fails.
    request.timestampMs = IntegerOf(request, Common::timestamp);
    if (request.timestampMs < nowMs - kTimestampWindowMs || request.timestampMs > nowMs + kTimestampWindowMs)
        return kParamError;
    return 0;
}

int CheckKeys(const CreditRequest& request, const std::vector<KeySpec>& keys) {
    for (const KeySpec& wanted : keys) {
        const std::string* value = request.Find(wanted.name);
        if (!value || !Keeps(*value, wanted)) return kParamError;
    }
    return 0;
}

std::int64_t IntegerOf(const CreditRequest& request, std::string_view key) {
    std::int64_t value = 0;
    if (!engine::parse_number(request.Get(key), value)) return 0;
    return value;
}

}  // namespace servers
