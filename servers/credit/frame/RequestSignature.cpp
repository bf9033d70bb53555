#include "servers/credit/frame/RequestSignature.h"

#include <algorithm>
#include <vector>

#include "engine/text/Case.h"
#include "framework/core/persistence/EncryptUtil.h"

namespace servers {

std::string SignedText(const QueryPairs& pairs, std::string_view signKey) {
    std::vector<const std::pair<std::string, std::string>*> sorted;
    for (const auto& pair : pairs)
        if (pair.first != "sign") sorted.push_back(&pair);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    std::string text(signKey);
    for (const auto* pair : sorted) text.append(pair->first).append("=").append(pair->second).append("&");
    const std::size_t end = text.find_last_not_of('&');
    text.resize(end == std::string::npos ? 0 : end + 1);
    return text;
}

std::string RequestSignature(const QueryPairs& pairs, std::string_view signKey) {
    return engine::ascii_lower(Morvik::EncryptUtil::Md532(SignedText(pairs, signKey)));
}

}  // namespace servers
