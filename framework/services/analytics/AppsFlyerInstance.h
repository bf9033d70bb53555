#pragma once
// The receiver of the attribution SDK's callbacks (the scene object
// "AppsFlyerInstance"): stores the install's attribution status once and
// reports it, and reports a later answer that disagrees.
#include <string>

#include "framework/core/singletons/MonoSingleton.h"
#include "framework/services/ports/AnalyticsSdks.h"

namespace Morvik {

class AppsFlyerInstance final : public TMonoSingleton<AppsFlyerInstance>, public IAppsFlyerCallbacks {
public:
    static constexpr TMonoSingletonAttribute kMonoSingletonAttribute{"AppsFlyerInstance"};
    static constexpr const char* kAttrKey = "AppsFlyerAttr";

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void onInviteLinkGenerated(const std::string&) override {}
    void onInviteLinkGeneratedFailure(const std::string&) override {}
    void onOpenStoreLinkGenerated(const std::string& link) override;
    void didFinishValidateReceipt(const std::string&) override {}
    void didFinishValidateReceiptWithError(const std::string&) override {}

    static bool IsNonOrganicUser();
};

}  // namespace Morvik
