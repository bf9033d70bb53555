#pragma once
// The guide parameter language of the table strings:
//   trigger and command strings: "Name:a,b,#0;Name2" (entries by ';', the
//     name before the first ':', its parameter list after it, items by ',');
//   common parameters: "text;UINodeFinder:Panel,Node" (by ';'; an entry with
//     ':' is a runtime parameter made by class name, its list resolved against
//     the common parameters before it).
// "#N" in a list stands for common parameter N. Nothing is trimmed.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/core/log/Log.h"

namespace Morvik {

class GuideConfigParamProcess {
public:
    // One entry of a trigger or command string.
    struct Entry {
        std::string name;
        std::optional<std::string> paramList;  // none without ':'
    };

    // Splits at every separator, keeping empty pieces.
    static std::vector<std::string> Split(std::string_view text, char separator);
    // The entries of a trigger or command string; empty entries are passed over.
    static std::vector<Entry> ParseEntries(std::string_view context);
    // The common parameters of a cell; none when the row has no such column.
    // A class that cannot be made writes failMessage + its name.
    static std::optional<EventParams> BuildCommonParams(std::string_view common, bool hasColumn,
                                                        std::string_view failMessage);
    // None for an empty list; without common parameters the items stay texts.
    static std::optional<EventParams> ProcessParam(std::string_view paramMsg, const EventParams* commonParams);

    // One object per entry of a trigger or command string, made by name from
    // the factory; a name it cannot make writes failMessage + the name and is
    // passed over. SetParam is called only for an entry with a parameter list.
    template <typename Factory>
    static auto CreateAll(std::string_view context, const std::optional<EventParams>& common, Factory& factory,
                          std::string_view failMessage) {
        std::vector<decltype(factory.Create(std::string_view()))> made;
        for (const Entry& entry : ParseEntries(context)) {
            auto object = factory.Create(entry.name);
            if (!object) {
                Log::e(std::string(failMessage) + entry.name);
                continue;
            }
            if (entry.paramList) {
                std::optional<EventParams> list = ProcessParam(*entry.paramList, common ? &*common : nullptr);
                object->SetParam(list ? *list : EventParams{});
            }
            made.push_back(std::move(object));
        }
        return made;
    }
};

}  // namespace Morvik
