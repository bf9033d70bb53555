#pragma once
// What the ad layer offers the layers below it, installed by the composition
// root: the remote configuration's "ad_config" reader and ad re-setup, and
// the reward counter behind the rewarded-video shortcut.
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/interfaces/AdInterface.h"
#include "framework/core/ports/AdRewardRecorder.h"
#include "framework/services/ports/RemoteAdData.h"

namespace Morvik {

class AdRemoteData final : public IRemoteAdData {
public:
    TDTableMetaData AdConfigTable() override;
    // The remote ad limits, then every added interface that still lives rebuilds its handler list.
    void ReInitAllAdData() override;
    // An interface built over "ad_config" (by the ad manager).
    void AddInterface(const std::shared_ptr<AdInterface>& adInterface);

private:
    std::vector<std::weak_ptr<AdInterface>> m_Interfaces;
};

class AdRewardCounter final : public IAdRewardRecorder {
public:
    void RecordAdReward(const std::string& adInterface) override;
};

}  // namespace Morvik
