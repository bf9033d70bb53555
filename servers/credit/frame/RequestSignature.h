#pragma once
// The signature the server asks of a request, computed here from the pairs as
// they arrived: the signing key, then every pair but "sign" sorted by key
// (byte order), each written key=value and followed by "&", trailing "&"
// removed; the MD5 of that text's bytes as 32 lower-case hex digits. Written
// apart from the game's client, so that the two can be held against the same
// fixed vectors rather than against each other.
#include <string>
#include <string_view>

#include "servers/credit/frame/RequestLog.h"

namespace servers {

// The text that is digested; a pair named "sign" is left out.
std::string SignedText(const QueryPairs& pairs, std::string_view signKey);
// Its lower-case hex MD5.
std::string RequestSignature(const QueryPairs& pairs, std::string_view signKey);

}  // namespace servers
