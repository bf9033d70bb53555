#pragma once
// Rows of the "remote_config" table, as the core reads them. The table
// installs itself here once loaded; before that every key is missing.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Morvik {

struct RemoteConfigRow {
    std::string id;
    std::string Value;
};

class IRemoteConfigTable {
public:
    virtual ~IRemoteConfigTable() = default;
    // None, with the warning "Can't find key <key> in TDRemoteConfig", for a missing row.
    virtual std::optional<RemoteConfigRow> GetData(std::string_view key) = 0;
};

class RemoteConfigTable {
public:
    static std::optional<RemoteConfigRow> GetData(std::string_view key);
    static void Install(std::shared_ptr<IRemoteConfigTable> table);
    static void Uninstall(const IRemoteConfigTable* table);
};

}  // namespace Morvik
