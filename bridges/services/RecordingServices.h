#pragma once
// Recording stand-ins for the services the SDK start-up starts before their
// own layers exist: the cash-reward SDK. Each writes its calls into one
// shared log ("RichOXMgr.Init", ...), so the order across services can be
// read back.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/services/ports/StartupServices.h"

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

class RecordingRewardSdk final : public Morvik::IRewardSdkService {
public:
    explicit RecordingRewardSdk(std::shared_ptr<ServiceCallLog> log) : m_Log(std::move(log)) {}
    void Init() override { m_Log->Add("RichOXMgr.Init"); }
    void SetUserId(const std::string& userId) override { m_Log->Add("RichOXMgr.SetUserId:" + userId); }
    void StartActivities() override { m_Log->Add("ActivityMgr.Init"); }

private:
    std::shared_ptr<ServiceCallLog> m_Log;
};

}  // namespace bridges
