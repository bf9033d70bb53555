#include "framework/services/startup/TGCenterMgr.h"

#include "engine/render/image/Sprite.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/Runtime.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/events/SDKEventID.h"
#include "framework/services/ports/RunEnd.h"

namespace Morvik {
namespace {

void OnMainThread(std::function<void()> work) { MainThreadHandler::Queue().PostAction(std::move(work)); }

}  // namespace

void TGCenterMgr::PrivacyAgreeListener::OnUserAgree() {
    TGCenterMgr* owner = behaviour;
    OnMainThread([owner] { owner->DealDialogAgreeResult(true); });
}

void TGCenterMgr::PrivacyAgreeListener::OnUserDisagree() {
    TGCenterMgr* owner = behaviour;
    OnMainThread([owner] { owner->DealDialogAgreeResult(false); });
}

void TGCenterMgr::Init() {
    auto sdk = PolicySdkSlot::Get();
    if (!sdk) {
        Log::w("TGCenterMgr: no policy SDK installed");
        return;
    }
    const TGCenterMgrConfig& config = SDKConfig::S()->tGCenterMgrConfig;
    PolicySdkStartRecord record;
    record.debugMode = config.isDebugMode;
    record.appId = config.appIDAndroid;
    record.channel = CustomExtensions::GetSDKChannel();
    sdk->Init(record);
}

void TGCenterMgr::ShowPolicyDialog(const OnEvent& privacyAccept) {
    EventSystem::S()->Register(SDKEventID::OnPrivacyAccept, privacyAccept);
    auto sdk = PolicySdkSlot::Get();
    if (!sdk) {
        Log::e("TGCenterMgr: no policy SDK installed, the privacy dialog cannot be shown");
        return;
    }
    sdk->SetAgreeListener(std::make_shared<PrivacyAgreeListener>(this));
    sdk->ShowPrivacyPolicyDialog();
}

void TGCenterMgr::DealDialogAgreeResult(bool agree) {
    if (agree) {
        EventSystem::S()->Send(SDKEventID::OnPrivacyAccept);
        return;
    }
    Log::i("TGCenterMgr: privacy policy refused, ending");
    if (auto end = RunEndSlot::Get()) {
        end->EndWithoutQuitWork();
        return;
    }
    if (engine::Runtime* runtime = engine::Runtime::current()) runtime->application().quit();
}

void TGCenterMgr::RealName(std::shared_ptr<IRealNameCallback> realNameCallback) {
    if (auto sdk = PolicySdkSlot::Get())
        sdk->RealName(std::move(realNameCallback));
    else
        Log::w("TGCenterMgr: no policy SDK installed");
}

std::shared_ptr<engine::Sprite> TGCenterMgr::GetAgeTipsSprite(int /*height*/, int /*width*/) {
    auto sdk = PolicySdkSlot::Get();
    if (!sdk) return nullptr;
    std::shared_ptr<engine::Texture> icon = sdk->AgeTipIcon();
    if (!icon) return nullptr;
    const engine::Rect whole{0, 0, static_cast<float>(icon->width()), static_cast<float>(icon->height())};
    return engine::Sprite::create(icon, whole, {0, 0});
}

void TGCenterMgr::ShowAgeTips(std::shared_ptr<IPolicyPageCallback> ageTipCallback) {
    if (auto sdk = PolicySdkSlot::Get()) sdk->ShowAgeTips(std::move(ageTipCallback));
}

}  // namespace Morvik
