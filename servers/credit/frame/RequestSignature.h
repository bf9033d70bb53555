#pragma once
// The signature the server asks of a request, computed from the pairs as they
// arrived, "sign" left out, by the protocol's one signer (CreditSign.h); the
// fixed vectors of the protocol statement hold it.
#include <string>
#include <string_view>

#include "servers/credit/frame/RequestLog.h"

namespace servers {

// The text that is digested; a pair named "sign" is left out.
std::string SignedText(const QueryPairs& pairs, std::string_view signKey);
// Its lower-case hex MD5.
std::string RequestSignature(const QueryPairs& pairs, std::string_view signKey);

}  // namespace servers
