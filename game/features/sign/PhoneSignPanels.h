#pragma once
// The phone-fee sign-in: eight signs, one a calendar day, each after a
// rewarded video, each claiming the cash-reward mission "huafei" (credited
// to "话费"). The sign is made first; a claim the SDK refuses stays pending
// in the record and is sent again at the next opening until accepted.
// Beside it, the exchange panel with the balance and the bound number.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Tallowin::Game {

// The flow both sign buttons run, and the claims behind it.
struct PhoneFeeSign {
    static constexpr const char* MISSION = "huafei";
    static constexpr const char* OPEN_MISSION = "huafei0";
    static constexpr const char* ASSET = "话费";

    // Plays the video; fromPanel picks the success toast's wording.
    static void Run(bool fromPanel);
    // The video paid: today's sign, then its claim.
    static void OnVideoPaid(bool fromPanel);
    // Sends one pending claim when none is on its way and the SDK can answer.
    static void SendPendingClaim(const std::string& successToast);
    static bool claimInFlight();
    static void ResetForTests();
};

class PhoneSignItemBase : public engine::Component {
public:
    static constexpr const char* SIGNABLE_SPRITE = "qd_kp_01@2x";
    static constexpr const char* PLAIN_SPRITE = "qd_kp_02@2x";
    static constexpr int OWN_BACKGROUND_DAY = 7;

    std::string m_Atlas = "PhoneSignAtlas";
    engine::Ref<engine::Image> m_ImgCheck;
    engine::Ref<engine::Image> m_ImgBg;
    engine::Ref<engine::Button> m_BtnSign;
    engine::Ref<engine::Text> m_TxtDayVal;
    engine::Ref<engine::GameObject> m_ObjEffect;
    int m_Day = 0;

    void SetView(int index);
    void SetSignState(bool isSigned, bool isSignAble);
    void OnBtnSignClick();

    static engine::FieldTable Fields();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class PhoneFeeSignContainer : public engine::Component {
public:
    std::vector<PhoneSignItemBase*> m_SignViews;
    Morvik::AbstractPanel* m_HoldingPanel = nullptr;

    void InitItems(Morvik::AbstractPanel* panel);
    void UpdateItems(int key, const Morvik::EventParams& args);

    static engine::FieldTable Fields() { return {}; }
};

class DailyPhoneSignPanel : public Morvik::AbstractPanel {
public:
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnSign;
    engine::Ref<engine::GameObject> m_BtnSignDone;
    engine::Ref<engine::Text> m_PhoneFeeLabel;
    engine::Ref<PhoneFeeSignContainer> m_SignContainer;
    engine::Ref<engine::Button> m_WithdrawButton;
    int m_SignId = -1;
    std::function<void()> m_SignCloseCallback;

    void OnClickClose() { CloseSelfPanel(); }
    void OnClickSign();
    void OnClickExchange();
    void UpdateUserAsset(int key, const Morvik::EventParams& param);
    void UpdateButton(int key, const Morvik::EventParams& args);

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Morvik::EventParams& args) override;
    void OnClose() override;
};

class PhoneFeeExchangePanel : public Morvik::AbstractPanel {
public:
    static constexpr const char* BIND_KEY = "bind_phone_num";

    engine::Ref<engine::Button> m_BindPhoneNumBtn;
    engine::Ref<engine::InputField> m_BindPhoneNumInput;
    engine::Ref<engine::Text> m_PhoneFeeLabel;
    engine::Ref<engine::Button> m_CloseButton;
    engine::Ref<engine::Button> m_ExchangeBtn01;
    engine::Ref<engine::Button> m_ExchangeBtn02;
    engine::Ref<engine::Button> m_ExchangeBtn03;

    void OnUserAssetInfoUpdate(int key, const Morvik::EventParams& param);
    void OnClickExchange();
    void OnClickBindPhoneNum();
    // A mainland mobile number: 1 and ten more digits, nothing else.
    static bool IsphoneStr(const std::string& phoneStr);

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Morvik::EventParams& args) override;
};

}  // namespace Tallowin::Game
