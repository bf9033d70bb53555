#pragma once
// The "remote_config" table: tuning values by key, read by the ad layer and
// the framework. A loaded table also answers the core's lookups
// (RemoteConfigTable). Queries log a missing key and give the caller's
// default; a value that does not read as a number gives 0.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/ports/RemoteConfigTable.h"
#include "framework/resources/tables/TDTable.h"

namespace Morvik {

class TDRemoteConfig : public TableRow<TDRemoteConfig> {
public:
    static constexpr std::string_view NAME = "TDRemoteConfig";

    const std::string& id() const { return m_Id; }
    const std::string& value() const { return m_Value; }

    static const TableColumns<TDRemoteConfig>& Columns() {
        static const TableColumns<TDRemoteConfig> columns{
            {"Id", &TDRemoteConfig::m_Id},
            {"Value", &TDRemoteConfig::m_Value},
        };
        return columns;
    }

private:
    std::string m_Id;
    std::string m_Value;
};

class TDRemoteConfigTable : public TDTable<TDRemoteConfigTable, TDRemoteConfig, &TDRemoteConfig::id> {
public:
    static constexpr std::string_view FILE_NAME = "remote_config";

    static int QueryInt(std::string_view type, int defaultValue);
    static float QueryFloat(std::string_view type, float defaultValue);
    static std::string QueryString(std::string_view type, const std::string& defaultValue);
    // '#'-separated; a piece that does not read adds 0, an empty value is an empty list.
    static std::optional<std::vector<int>> QueryIntList(std::string_view type,
                                                        std::optional<std::vector<int>> defaultValue);
    static std::optional<std::vector<float>> QueryFloatList(std::string_view type,
                                                            std::optional<std::vector<float>> defaultValue);
};

// The table behind the core's lookups (RemoteConfigTable); the composition
// root fills the core's slot with it. Before the table loads every key misses.
class TDRemoteConfigView final : public IRemoteConfigTable {
public:
    std::optional<RemoteConfigRow> GetData(std::string_view key) override;
};

}  // namespace Morvik
