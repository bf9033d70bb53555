#pragma once
// The second privacy gate, over the application's own Android privacy helper
// (the class "<application id>.PrivacyHelper"): its policy dialog, the
// answer proxy that stores the consent under "IAgreeWithPrivacyPolicy", and
// the agreement pages. The start-up passes the policy SDK's gate instead
// (TGCenterMgr); this one is there for builds that carry the helper.
// Without the helper the gate counts as passed. Main thread; the helper's
// answers reach the callers on the main thread.
#include <memory>
#include <string>

#include "framework/core/events/Run.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/services/ports/PrivacyHelper.h"

namespace Morvik {

struct PrivacyDefine {
    static constexpr const char* METHOD_GET_PRIVACY_HELPER = "getPrivacyHelper";
    static constexpr const char* METHOD_SHOW_PRIVACY = "showDialog";
    static constexpr const char* METHOD_SET_LISTENER = "setListener";
    static constexpr const char* METHOD_JUMP_2_USER_AGREEMENT = "jumpToUserAgreement";
    static constexpr const char* METHOD_JUMP_2_PRIVACY_POLICY = "jumpToPrivacyPolicy";
    static constexpr const char* METHOD_JUMP_2_TOP_UP_AGREEMENT = "jumpToTopUpAgreement";
    static constexpr const char* METHOD_JUMP_2_SERVICE_AGREEMENT = "jumpToServiceAgreement";
    static constexpr const char* CLASS_LISTENER = ".ExActivityListener";
    static constexpr const char* SAVE_KEY = "IAgreeWithPrivacyPolicy";
    static constexpr const char* EVENT_PRIVCY_AGREE = "privacy_agree";
    static constexpr const char* EVENT_PRIVCY_DISAGREE = "privacy_disagree";
};

// The answer proxy: reports the answer, keeps an agreement, then runs the
// caller's action, on the main thread.
class PrivacyAndroidAdapter final : public IPrivacyAnswerListener {
public:
    PrivacyAndroidAdapter(std::string packageName, Run<> onAgree, Run<> onDisagree);

    const std::string& javaInterface() const override { return m_Interface; }
    // From any thread.
    void onAgree() override;
    void onDisagree() override;

private:
    std::string m_Interface;
    Run<> m_OnAgree;
    Run<> m_OnDisagree;
};

class PrivacyMgr : public TSingleton<PrivacyMgr> {
public:
    // The package of the listener interface is SDKConfig's bundleIDAndroid.
    void Init(Run<> onAgree, Run<> onDisagree);
    void Init(Run<> onAgree, Run<> onDisagree, const std::string& packageName);
    // The dialog, unless the consent is stored or there is no policy helper:
    // then the privacy event (SDKEventID::OnPrivacyAccept) at once.
    void ShowPrivacy();
    void JumpToUserAgreement();
    void JumpToPrivacyPolicy();
    void JumpToTopUpAgreement();
    void JumpToServiceAgreement();

private:
    // Made from "<application id>.PrivacyHelper" on first use.
    IPrivacyHelper* HelperObject();

    std::shared_ptr<IPrivacyHelper> m_HelperObject;
    bool m_HelperLookedUp = false;
    std::shared_ptr<IPrivacyPolicyHelper> m_PrivacyPolcyHelperObj;
    std::shared_ptr<PrivacyAndroidAdapter> m_PrivacyAndroidAdapter;
};

}  // namespace Morvik
