/*
 * Builds the text to sign, its digest and the wire query from the same list of pairs. The signed
 * text is sorted and holds raw values, while the wire query keeps the caller's order and escapes
 * values.
 */
#include "framework/credit/protocol/CreditSign.h"

#include <algorithm>

#include "engine/net/UrlEncode.h"
#include "engine/text/Case.h"
#include "framework/core/persistence/EncryptUtil.h"

namespace Morvik {

std::string CreditSignedText(const CreditQuery& args, std::string_view signKey) {
    std::vector<const std::pair<std::string, std::string>*> sorted;
    sorted.reserve(args.size());
    std::size_t size = signKey.size();
    for (const auto& pair : args) {
        sorted.push_back(&pair);
        // The 2 is for "=" and "&".
        size += pair.first.size() + pair.second.size() + 2;
    }
    // Stable, so pairs with equal keys stay in wire order. With key "k", b=2 and a=1 give
    // "ka=1&b=2".
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    std::string text;
    text.reserve(size);
    text.append(signKey);
    for (const auto* pair : sorted) {
        text.append(pair->first);
        text.push_back('=');
        text.append(pair->second);
        text.push_back('&');
    }
    while (!text.empty() && text.back() == '&') text.pop_back();
    return text;
}

std::string CreditSign(const CreditQuery& args, std::string_view signKey) {
    // The digest helper writes upper-case hex; the wire wants lower case.
    return engine::ascii_lower(EncryptUtil::Md532(CreditSignedText(args, signKey)));
}

std::string CreditWireQuery(const CreditQuery& args) {
    std::string text;
    for (const auto& [key, value] : args) {
        // A written pair has at least "=", so empty text means the first pair.
        if (!text.empty()) text.push_back('&');
        text.append(key);
        text.push_back('=');
        text.append(engine::percent_encode(value));
    }
    return text;
}

}  // namespace Morvik
