#include "framework/core/ports/AdRewardRecorder.h"

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

void AdRewardRecorder::RecordAdReward(const std::string& adInterface) {
    if (auto recorder = Get()) recorder->RecordAdReward(adInterface);
}

std::shared_ptr<IAdRewardRecorder> AdRewardRecorder::Get() { return ServiceSlot<IAdRewardRecorder>::Get(); }

void AdRewardRecorder::Install(std::shared_ptr<IAdRewardRecorder> recorder) {
    ServiceSlot<IAdRewardRecorder>::Install(std::move(recorder));
}

void AdRewardRecorder::Uninstall(const IAdRewardRecorder* recorder) {
    ServiceSlot<IAdRewardRecorder>::Uninstall(recorder);
}

}  // namespace Morvik
