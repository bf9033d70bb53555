#pragma once
// Reachability checks, and two small switches of the dormant server layer.
#include <cstdint>

#include "framework/core/singletons/TSingleton.h"

namespace Tallowin::Game {

class NetWorkHelper {
public:
    static bool IsNotNetwork();
    static bool IsWifiNetwork();
    static bool IsReachableViaCarrierDataNetwork();
};

class HttpOnOff : public Morvik::TSingleton<HttpOnOff> {
public:
    void OnSingletonInit() override {}

    bool IsAuditVersion() const { return m_IsAuditVersion; }
    void set_IsAuditVersion(bool value) { m_IsAuditVersion = value; }
    // The packet switch on the online version, the audit flag otherwise.
    bool IsClosePacket() const { return m_IsOnLineVersion ? m_IsClosePacket : m_IsAuditVersion; }

private:
    bool m_IsAuditVersion = false;
    bool m_IsOnLineVersion = false;
    bool m_IsClosePacket = false;
};

class HttpRequest : public Morvik::TSingleton<HttpRequest> {
public:
    void OnSingletonInit() override {}

    void LoginDataPull() { PullDataSum = 0; }
    void DataPullEnd() { --PullDataSum; }
    void InitDataPull() {}
    void PullAccountInfo() {}

    std::int32_t PullDataSum = 0;
};

}  // namespace Tallowin::Game
