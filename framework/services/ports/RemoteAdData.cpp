/*
 * Passes each request to whatever ad layer the shared slot holds at that moment, so an install or
 * uninstall takes effect from the next call.
 */
#include "framework/services/ports/RemoteAdData.h"

#include "framework/core/log/Log.h"
#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

// Callers must test the result: nullopt means no ad layer is installed, not an empty table.
std::optional<TDTableMetaData> RemoteAdData::AdConfigTable() {
    if (auto data = Get()) return data->AdConfigTable();
    Log::w("remote config: no ad_config reader to reload");
    return std::nullopt;
}

void RemoteAdData::ReInitAllAdData() {
    // The local shared_ptr keeps the ad layer alive until its rebuild returns, even if the slot is
    // emptied meanwhile.
    if (auto data = Get())
        data->ReInitAllAdData();
    else
        Log::w("remote config: no ad layer to set up again");
}

std::shared_ptr<IRemoteAdData> RemoteAdData::Get() { return ServiceSlot<IRemoteAdData>::Get(); }

void RemoteAdData::Install(std::shared_ptr<IRemoteAdData> data) {
    ServiceSlot<IRemoteAdData>::Install(std::move(data));
}

void RemoteAdData::Uninstall(const IRemoteAdData* data) { ServiceSlot<IRemoteAdData>::Uninstall(data); }

}  // namespace Morvik
