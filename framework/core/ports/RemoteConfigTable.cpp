/*
 * Reads remote configuration rows from the installed table.
 */
#include "framework/core/ports/RemoteConfigTable.h"

#include "framework/core/log/Log.h"
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

std::optional<RemoteConfigRow> RemoteConfigTable::GetData(std::string_view key) {
    if (auto table = ServiceSlot<IRemoteConfigTable>::Get()) return table->GetData(key);
    // Logs the same warning as a table without the row, so the log alone does not tell a missing
    // table from a missing key.
    Log::w("Can't find key {0} in TDRemoteConfig", key);
    return std::nullopt;
}

void RemoteConfigTable::Install(std::shared_ptr<IRemoteConfigTable> table) {
    ServiceSlot<IRemoteConfigTable>::Install(std::move(table));
}

void RemoteConfigTable::Uninstall(const IRemoteConfigTable* table) {
    ServiceSlot<IRemoteConfigTable>::Uninstall(table);
}

}  // namespace Morvik
