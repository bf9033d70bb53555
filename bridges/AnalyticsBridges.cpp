#include "bridges/AnalyticsBridges.h"

namespace bridges {

AnalyticsBridges MakeAnalyticsBridges() {
    AnalyticsBridges made;
    made.appsflyer = std::make_shared<DesktopAppsFlyerSdk>();
    made.embed = std::make_shared<DesktopEmbedSdk>();
    made.gasdk = std::make_shared<DesktopGASdk>();
    made.talkingdata = std::make_shared<DesktopTalkingDataSdk>();
    made.umeng = std::make_shared<DesktopUmengSdk>();
    made.gdtAction = std::make_shared<DesktopGDTAction>();
    made.gdtAdSdk = std::make_shared<DesktopGDTAdSdk>();
    made.rangers = std::make_shared<DesktopRangersClient>();
    return made;
}

}  // namespace bridges
