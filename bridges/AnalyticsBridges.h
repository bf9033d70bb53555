#pragma once
// The desktop stand-ins of the analytics SDKs, made together. The
// composition root fills the analytics slots with them (a test may fill its
// own).
#include <memory>

#include "bridges/appsflyer/DesktopAppsFlyerSdk.h"
#include "bridges/embedsdk/DesktopEmbedSdk.h"
#include "bridges/gasdk/DesktopGASdk.h"
#include "bridges/gdt/DesktopGDTSdks.h"
#include "bridges/talkingdata/DesktopTalkingDataSdk.h"
#include "bridges/umeng/DesktopUmengSdk.h"

namespace bridges {

struct AnalyticsBridges {
    std::shared_ptr<DesktopAppsFlyerSdk> appsflyer;
    std::shared_ptr<DesktopEmbedSdk> embed;
    std::shared_ptr<DesktopGASdk> gasdk;
    std::shared_ptr<DesktopTalkingDataSdk> talkingdata;
    std::shared_ptr<DesktopUmengSdk> umeng;
    std::shared_ptr<DesktopGDTAction> gdtAction;
    std::shared_ptr<DesktopGDTAdSdk> gdtAdSdk;
    std::shared_ptr<DesktopRangersClient> rangers;
};

AnalyticsBridges MakeAnalyticsBridges();

}  // namespace bridges
