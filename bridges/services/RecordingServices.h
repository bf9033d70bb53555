#pragma once
// Recording stand-ins for the services the SDK start-up starts before their
// own layers exist: the ad manager. Each writes its
// calls into one shared log ("AdsMgr.PreloadAllAd", ...), so the order
// across services can be read back.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/services/StartupServices.h"

namespace bridges {

class ServiceCallLog {
public:
    void Add(std::string call);
    std::vector<std::string> Calls() const;
    int Count(const std::string& call) const;
    void Clear();

private:
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Calls;
};

class RecordingAds final : public Morvik::IAdService {
public:
    explicit RecordingAds(std::shared_ptr<ServiceCallLog> log) : m_Log(std::move(log)) {}
    void SetUserSegmentChannel(const std::string& channelId) override { m_Log->Add("AdSegment:" + channelId); }
    void Init() override { m_Log->Add("AdsMgr.Init"); }
    void InitAllAdData() override { m_Log->Add("AdsMgr.InitAllAdData"); }
    void PreloadAllAd() override { m_Log->Add("AdsMgr.PreloadAllAd"); }
    void RequestSplashAD() override { m_Log->Add("AdsMgr.RequestSplashAD"); }

private:
    std::shared_ptr<ServiceCallLog> m_Log;
};

}  // namespace bridges
