#pragma once
// The one road into the policy-dialog and real-name SDK: the privacy dialog
// and its answer, the SDK's start, the real-name request at start-up and
// the age-rating icon and page of the credit login panel. Main thread; the
// SDK's answers are handed to the main-thread queue first.
#include <functional>
#include <memory>

#include "framework/core/events/EventSystem.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/services/ports/PolicySdk.h"

namespace engine {
class Sprite;
}

namespace Morvik {

class TGCenterMgr : public TSingleton<TGCenterMgr> {
public:
    class PrivacyAgreeListener : public IPrivacyAgreeListener {
    public:
        explicit PrivacyAgreeListener(TGCenterMgr* owner) : behaviour(owner) {}
        // From any thread: each answer reaches DealDialogAgreeResult on the main thread.
        void OnUserAgree() override;
        void OnUserDisagree() override;

        TGCenterMgr* behaviour;
    };

    void Init();
    void ShowPolicyDialog(const OnEvent& privacyAccept);
    // Agreement sends the privacy event; refusal ends the process.
    void DealDialogAgreeResult(bool agree);
    void RealName(std::shared_ptr<IRealNameCallback> realNameCallback);
    // The SDK's icon over its whole texture, pivot (0, 0); the sizes asked for do not matter.
    std::shared_ptr<engine::Sprite> GetAgeTipsSprite(int height, int width);
    void ShowAgeTips(std::shared_ptr<IPolicyPageCallback> ageTipCallback);
};

}  // namespace Morvik
