#pragma once
// The credit request signature, the one both ends compute: the signing key,
// then every pair sorted by key (byte order), each written key=value and
// followed by "&", trailing "&" removed (a last value's own too); the MD5 of
// that text's bytes as 32 lower-case hex digits. Values are signed as they
// are, before the transport escapes them.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Morvik {

// Query pairs in the order they go on the wire.
using CreditQuery = std::vector<std::pair<std::string, std::string>>;

// The text that is digested.
std::string CreditSignedText(const CreditQuery& args, std::string_view signKey);
// Its lower-case hex MD5.
std::string CreditSign(const CreditQuery& args, std::string_view signKey);
// The query as it goes on the wire (without "?"): key=value pairs in their
// order joined by "&", keys as they are, values percent-escaped.
std::string CreditWireQuery(const CreditQuery& args);

}  // namespace Morvik
