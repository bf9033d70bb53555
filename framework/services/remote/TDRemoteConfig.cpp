#include "framework/services/remote/TDRemoteConfig.h"

#include <memory>

#include "engine/text/Numbers.h"
#include "framework/core/ports/RemoteConfigTable.h"

namespace Morvik {

namespace {

template <typename N>
N ReadNumber(std::string_view text) {
    N value{};
    return engine::parse_number(engine::trim_blanks(text), value) ? value : N{};
}

template <typename N>
std::vector<N> ReadList(std::string_view text) {
    std::vector<N> list;
    if (text.empty()) return list;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('#', start);
        list.push_back(ReadNumber<N>(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return list;
}

}  // namespace

int TDRemoteConfigTable::QueryInt(std::string_view type, int defaultValue) {
    auto row = GetData(type);
    return row ? ReadNumber<int>(row->value()) : defaultValue;
}

float TDRemoteConfigTable::QueryFloat(std::string_view type, float defaultValue) {
    auto row = GetData(type);
    return row ? ReadNumber<float>(row->value()) : defaultValue;
}

std::string TDRemoteConfigTable::QueryString(std::string_view type, const std::string& defaultValue) {
    auto row = GetData(type);
    return row ? row->value() : defaultValue;
}

std::optional<std::vector<int>> TDRemoteConfigTable::QueryIntList(std::string_view type,
                                                                  std::optional<std::vector<int>> defaultValue) {
    auto row = GetData(type);
    return row ? std::optional(ReadList<int>(row->value())) : defaultValue;
}

std::optional<std::vector<float>> TDRemoteConfigTable::QueryFloatList(std::string_view type,
                                                                      std::optional<std::vector<float>> defaultValue) {
    auto row = GetData(type);
    return row ? std::optional(ReadList<float>(row->value())) : defaultValue;
}

std::optional<RemoteConfigRow> TDRemoteConfigView::GetData(std::string_view key) {
    auto row = TDRemoteConfigTable::GetData(key);
    if (!row) return std::nullopt;
    return RemoteConfigRow{row->id(), row->value()};
}

}  // namespace Morvik
