#include "framework/services/deeplink/MobSDKInstance.h"

#include "engine/scene/Runtime.h"
#include "engine/text/Numbers.h"
#include "framework/core/app/Settings.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/log/Log.h"
#include "framework/services/events/SDKEventID.h"

namespace Morvik {
namespace {

std::shared_ptr<IDeepLinkSdk> Sdk(const char* caller) {
    auto sdk = DeepLinkSdkSlot::Get();
    if (!sdk) Log::w(std::string("MobSDKInstance.") + caller + ": no deep-link SDK");
    return sdk;
}

double RealNow() { return engine::Runtime::get().clock().realtime_since_startup(); }

}  // namespace

void MobSDKInstance::OnSingletonInit() {
    // The SDK's components live on this object; the bridge keeps them.
    Sdk("OnSingletonInit");
}

void MobSDKInstance::Init() {
    auto sdk = Sdk("Init");
    if (!sdk) return;
    engine::Ref<MobSDKInstance> self(this);
    sdk->SetRestoreSceneListener([self](const MobLinkScene& scene) {
        if (MobSDKInstance* live = self.get()) live->OnRestoreScene(scene);
    });
    Log::i("MobSDKInstance Init");
}

void MobSDKInstance::SetPrivacyState(bool state) {
    if (auto sdk = Sdk("SetPrivacyState")) sdk->SetPrivacyState(state);
    Log::i(std::string("MobSDKInstance SetPrivacyState ") + (state ? "True" : "False"));
}

std::any MobSDKInstance::GetRestoreParamValue(const std::string& key) const {
    if (!m_SceneRestored) return {};
    auto it = m_MapSceneParams.find(key);
    return it == m_MapSceneParams.end() ? std::any() : it->second;
}

double MobSDKInstance::FetchTimeoutSeconds() const {
    const std::string text = Settings::Get("mobid_fetch_timeout_seconds", "");
    if (text.empty()) return kDefaultFetchTimeoutSeconds;
    double value = 0;
    if (engine::parse_number(engine::trim_blanks(text), value) && value > 0) return value;
    Log::w("mobid_fetch_timeout_seconds is no positive number; using 30");
    return kDefaultFetchTimeoutSeconds;
}

void MobSDKInstance::FetchMobId(const MobSceneParams& customParams, const std::string& path) {
    if (m_Fetching) {
        if (RealNow() - m_FetchStartedAt < FetchTimeoutSeconds()) return;
        Log::w("MobId request unanswered for {0} s: asking again", FetchTimeoutSeconds());
    }
    auto sdk = Sdk("FetchMobId");
    if (!sdk) return;
    m_Fetching = true;
    m_FetchStartedAt = RealNow();
    const int serial = ++m_FetchSerial;
    engine::Ref<MobSDKInstance> self(this);
    sdk->GetMobId(MobLinkScene{path, customParams}, [self, serial](const std::string& id, const std::string& error) {
        MobSDKInstance* live = self.get();
        if (!live) return;
        if (serial != live->m_FetchSerial) {
            Log::i("MobId answer of an abandoned request dropped");
            return;
        }
        live->OnMobIdResponse(id, error);
    });
}

void MobSDKInstance::OnRestoreScene(const MobLinkScene& scene) {
    Log::i("MobSDK restore scene:" + scene.path);
    m_LinkScenePath = scene.path;
    m_SceneRestored = true;
    m_MapSceneParams = scene.customParams;
    EventSystem::S()->Send(SDKEventID::OnMoblinkRestore);
    auto uid = m_MapSceneParams.find("uid");
    if (uid != m_MapSceneParams.end()) {
        if (const std::string* text = std::any_cast<std::string>(&uid->second))
            Log::i("MobSDK restore uid:" + *text);
        else
            Log::i("MobSDK restore uid of another type");
    }
}

void MobSDKInstance::OnMobIdResponse(const std::string& mobId, const std::string& errorInfo) {
    m_MobId = mobId;
    Log::i("MobId:" + mobId + " error:" + errorInfo);
    if (!mobId.empty()) EventSystem::S()->Send(SDKEventID::OnMobIDFetched);
    m_Fetching = false;
}

}  // namespace Morvik
