/*
 * Turns the guide tables' strings into parameter lists by plain splitting, with no escape for a
 * separator inside a text. The common cell is built from left to right and then lends its values
 * to the lists that name them by position. Items are stored as std::string or as a shared pointer
 * to IRuntimeParam, the exact types that guide_param casts to.
 */
#include "framework/guide/GuideConfigParamProcess.h"

#include <charconv>

#include "engine/text/Numbers.h"
#include "framework/core/log/Log.h"
#include "framework/guide/GuideFactory.h"
#include "framework/guide/GuideInterfaces.h"

namespace Morvik {

// An empty text gives one empty piece and "a,,b" gives "a", "" and "b", so the result is never
// empty and callers may read the first piece unchecked.
std::vector<std::string> GuideConfigParamProcess::Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (true) {
        std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            pieces.emplace_back(text.substr(start));
            return pieces;
        }
        pieces.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
}

std::vector<GuideConfigParamProcess::Entry> GuideConfigParamProcess::ParseEntries(std::string_view context) {
    std::vector<Entry> entries;
    for (std::string& piece : Split(context, ';')) {
        if (piece.empty()) continue;
        std::vector<std::string> parts = Split(piece, ':');
        Entry entry{std::move(parts[0]), std::nullopt};
        // "Name:" keeps an empty list, which differs from no list at all; in "Name:a:b" the part
        // after the second ':' is dropped.
        if (parts.size() > 1) entry.paramList = std::move(parts[1]);
        entries.push_back(std::move(entry));
    }
    return entries;
}

std::optional<EventParams> GuideConfigParamProcess::BuildCommonParams(std::string_view common, bool hasColumn,
                                                                      std::string_view failMessage) {
    if (!hasColumn) return std::nullopt;
    // Empty pieces keep their place, so in "a;;b" the text b is #2.
    std::vector<std::string> pieces = Split(common, ';');
    // Later positions stay empty until they are built, so a reference forward finds nothing.
    EventParams params(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        if (piece.find(':') == std::string::npos) {
            params[i] = piece;
            continue;
        }
        std::vector<std::string> parts = Split(piece, ':');
        std::shared_ptr<IRuntimeParam> param = RuntimeParamFactory::S()->Create(parts[0]);
        if (!param) {
            Log::e(std::string(failMessage) + parts[0]);
            continue;
        }
        if (parts.size() > 1) {
            // In "Main;UINodeFinder:#0,Ok" the finder receives "Main" and "Ok".
            std::optional<EventParams> list = ProcessParam(parts[1], &params);
            param->SetParam(list ? *list : EventParams{});
        }
        params[i] = param;
    }
    return params;
}

std::optional<EventParams> GuideConfigParamProcess::ProcessParam(std::string_view paramMsg,
                                                                 const EventParams* commonParams) {
    if (paramMsg.empty()) return std::nullopt;
    std::vector<std::string> items = Split(paramMsg, ',');
    EventParams result(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        if (!commonParams || item.empty() || item[0] != '#') {
            result[i] = item;
            continue;
        }
        int index = -1;
        // With two common parameters "#2" fails here and its item stays empty, while the rest of
        // the list is still processed.
        if (!engine::parse_number(std::string_view(item).substr(1), index) || index < 0 ||
            index >= static_cast<int>(commonParams->size())) {
            Log::w("Invalid Param For Process:" + std::string(paramMsg));
            continue;
        }
        // Copying the item shares the runtime parameter, so users of the same #N work on one
        // object.
        result[i] = (*commonParams)[static_cast<std::size_t>(index)];
    }
    return result;
}

}  // namespace Morvik
