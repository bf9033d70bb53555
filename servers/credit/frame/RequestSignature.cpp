#include "servers/credit/frame/RequestSignature.h"

#include "framework/credit/protocol/CreditSign.h"

namespace servers {
namespace {

// The pairs as the client signed them: all but "sign" itself.
QueryPairs Signed(const QueryPairs& pairs) {
    QueryPairs out;
    out.reserve(pairs.size());
    for (const auto& pair : pairs)
        if (pair.first != "sign") out.push_back(pair);
    return out;
}

}  // namespace

std::string SignedText(const QueryPairs& pairs, std::string_view signKey) {
    return Morvik::CreditSignedText(Signed(pairs), signKey);
}

std::string RequestSignature(const QueryPairs& pairs, std::string_view signKey) {
    return Morvik::CreditSign(Signed(pairs), signKey);
}

}  // namespace servers
