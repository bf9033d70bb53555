#pragma once
// What the remote configuration asks of the ad layer once fresh tables have
// arrived: the "ad_config" reader to re-read, and setting the ad data up
// again. With nothing installed "ad_config" is not re-read and nothing is
// set up again (both logged).
#include <memory>
#include <optional>

#include "framework/resources/tables/TDTableMetaData.h"

namespace Morvik {

class IRemoteAdData {
public:
    virtual ~IRemoteAdData() = default;
    virtual TDTableMetaData AdConfigTable() = 0;
    // Applies the remote ad limits again and rebuilds the interfaces' handler lists.
    virtual void ReInitAllAdData() = 0;
};

class RemoteAdData {
public:
    static std::optional<TDTableMetaData> AdConfigTable();
    static void ReInitAllAdData();
    static std::shared_ptr<IRemoteAdData> Get();
    static void Install(std::shared_ptr<IRemoteAdData> data);
    static void Uninstall(const IRemoteAdData* data);
};

}  // namespace Morvik
