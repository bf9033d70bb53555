#pragma once
// The one place the outside services start, in three stages: Init at
// application start (the analytics hub, the privacy listener, the channel
// segment); on privacy consent the update SDK and three permissions; on the
// first permission answer, whatever it is, every other service once, in a
// fixed order, ending with the permission-done event. Main thread only:
// permission and SDK answers reach it through the main-thread queue.
#include <memory>
#include <string>

#include "framework/core/events/EventSystem.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/services/ports/PolicySdk.h"

namespace Morvik {

class SDKMgr : public TMonoSingleton<SDKMgr> {
public:
    static constexpr const char* CHANNEL_EXIT_KEY = "channel_exit_key";
    static constexpr const char* CLOSE_NOTIFY_STATE_KEY = "sdkmgr_close_notify_state";

    class RealNameListener : public IRealNameCallback {
    public:
        // From any thread; handled on the main thread.
        void OnFinish(const RealNameUser& user) override;
        static void HandleResult(const RealNameUser& user);
    };

    void Init();
    void CheckPrivacy(const OnEvent& privacyAccept);
    void OnPrivacyAccept(int key, const EventParams& args);
    void InitSDKAfterRequestPermission();

    void ShopCheck();
    void OnShopCheckRemoteFetched(const std::string& value);
    void OnShopCheckRemoteFailed();

    void SetNotificationState(bool state);
    void CheckNotificationState();

    bool permissionChecked() const { return m_PermissionChecked; }
    bool shopCheckFetched = false;
    bool isChecking = false;

protected:
    void OnApplicationFocus(bool focused) override;

private:
    static void HandChannelToAdSdk();
    static void PreloadAllAd();

    bool m_PermissionChecked = false;
};

}  // namespace Morvik
