#pragma once
// The invitation link's parameters for a new install (the restored scene)
// and the link id that the player's own invitation links carry. One link-id
// request at a time; a request left unanswered stops blocking the next one
// after a time-out (setting "mobid_fetch_timeout_seconds", 30 s). Main thread.
#include <any>
#include <functional>
#include <optional>
#include <string>

#include "framework/core/singletons/MonoSingleton.h"
#include "framework/services/ports/DeepLinkSdk.h"

namespace Morvik {

class MobSDKInstance : public TMonoSingleton<MobSDKInstance> {
public:
    static constexpr double kDefaultFetchTimeoutSeconds = 30;

    void OnSingletonInit() override;

    const std::string& linkScenePath() const { return m_LinkScenePath; }
    const std::optional<std::string>& mobId() const { return m_MobId; }
    bool sceneRestored() const { return m_SceneRestored; }

    void Init();
    void SetPrivacyState(bool state);
    // The restored parameter, or empty when no scene was restored or it is absent.
    std::any GetRestoreParamValue(const std::string& key) const;
    // Dropped (not queued) while a request is under way.
    void FetchMobId(const MobSceneParams& customParams, const std::string& path);

    void OnRestoreScene(const MobLinkScene& scene);
    void OnMobIdResponse(const std::string& mobId, const std::string& errorInfo);

private:
    double FetchTimeoutSeconds() const;

    std::string m_LinkScenePath;
    MobSceneParams m_MapSceneParams;
    bool m_SceneRestored = false;
    std::optional<std::string> m_MobId;
    bool m_Fetching = false;
    double m_FetchStartedAt = 0;  // real seconds since start
    int m_FetchSerial = 0;        // answers of a request given up on are ignored
};

// The cash-reward SDK's share-link answer as one callback (code, text).
class ROXH5ShareCallback {
public:
    std::function<void(int code, const std::string& text)> callback;

    void OnSuccess(const std::string& t) const {
        if (callback) callback(0, t);
    }
    void OnFailed(int code, const std::string& msg) const {
        if (callback) callback(code, msg);
    }
};

}  // namespace Morvik
