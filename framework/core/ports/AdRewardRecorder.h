#pragma once
// Where a granted video reward is counted per ad interface (the ad layer's
// reward counter). With nothing installed nothing is counted.
#include <memory>
#include <string>

namespace Morvik {

class IAdRewardRecorder {
public:
    virtual ~IAdRewardRecorder() = default;
    virtual void RecordAdReward(const std::string& adInterface) = 0;
};

class AdRewardRecorder {
public:
    static void RecordAdReward(const std::string& adInterface);
    static std::shared_ptr<IAdRewardRecorder> Get();
    static void Install(std::shared_ptr<IAdRewardRecorder> recorder);
    static void Uninstall(const IAdRewardRecorder* recorder);
};

}  // namespace Morvik
