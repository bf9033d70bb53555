#include "game/features/sign/PhoneSignPanels.h"

#include <algorithm>
#include <any>
#include <regex>

#include "engine/scene/GameObject.h"
#include "engine/scene/Preferences.h"
#include "framework/cash_reward/OXEventID.h"
#include "framework/cash_reward/RichOXMgr.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/EventID.h"
#include "game/core/base/UIID.h"
#include "game/features/sign/SignRules.h"
#include "game/features/sign/SignWidgets.h"
#include "game/ui/widgets/SpriteHandler.h"

namespace Tallowin::Game {
namespace {

using Morvik::OXMissionResult;
using Morvik::OXRespond;

constexpr const char* PANEL_SIGNED = "签到成功!";
constexpr const char* ITEM_SIGNED = "签到成功！";
constexpr const char* CLAIM_FAILED = "领取失败，请稍后再试";
constexpr const char* VIDEO_UNFINISHED = "观看完整的视频才能获得奖励哦";

bool s_ClaimInFlight = false;

double PhoneFee() {
    Morvik::RichOXMgr* ox = Morvik::RichOXMgr::S();
    return ox ? ox->GetAssetCount(PhoneFeeSign::ASSET) : 0;
}

}  // namespace

bool PhoneFeeSign::claimInFlight() { return s_ClaimInFlight; }
void PhoneFeeSign::ResetForTests() { s_ClaimInFlight = false; }

void PhoneFeeSign::Run(bool fromPanel) {
    Morvik::CustomExtensions::PlayAd("signAd", Morvik::Run<bool>([fromPanel](bool) { OnVideoPaid(fromPanel); }),
                                     Morvik::Run<>([] { sign_ui::Toast(VIDEO_UNFINISHED); }), "Reward0", "MainReward");
}

void PhoneFeeSign::OnVideoPaid(bool fromPanel) {
    PhoneFeeSignData* phone = SignRecords::Phone();
    if (!phone) return;
    // A second video of the same day (a double press) signs nothing more.
    if (phone->isOver() || phone->isGetDaily()) {
        Morvik::Log::i("PhoneFeeSign: today's sign is already made, video not counted");
        return;
    }
    phone->DoSign();
    phone->pendingClaims += 1;
    phone->SetDataDirty();
    SendPendingClaim(fromPanel ? PANEL_SIGNED : ITEM_SIGNED);
}

void PhoneFeeSign::SendPendingClaim(const std::string& successToast) {
    PhoneFeeSignData* phone = SignRecords::Phone();
    Morvik::RichOXMgr* ox = Morvik::RichOXMgr::S();
    if (!phone || phone->pendingClaims <= 0 || s_ClaimInFlight) return;
    // Without the SDK's strategy no answer would come: the claim waits for a later opening.
    if (!ox || !ox->hasStrategy()) {
        Morvik::Log::i("PhoneFeeSign: the cash-reward SDK is not ready, claim kept for later");
        return;
    }
    s_ClaimInFlight = true;
    ox->DoCustomRulesMission(MISSION, [successToast](const OXRespond<OXMissionResult>& r) {
        s_ClaimInFlight = false;
        PhoneFeeSignData* record = SignRecords::Phone();
        if (!r.success) {
            sign_ui::Toast(CLAIM_FAILED);
            return;
        }
        if (!record) return;
        record->pendingClaims = std::max(0, record->pendingClaims - 1);
        record->SetDataDirty();
        if (!successToast.empty()) sign_ui::Toast(successToast);
        // Older claims still waiting go one after the other, quietly.
        SendPendingClaim("");
    });
}

engine::FieldTable PhoneSignItemBase::Fields() {
    return {
        engine::field("m_Atlas", &PhoneSignItemBase::m_Atlas),
        engine::field("m_ImgCheck", &PhoneSignItemBase::m_ImgCheck),
        engine::field("m_ImgBg", &PhoneSignItemBase::m_ImgBg),
        engine::field("m_BtnSign", &PhoneSignItemBase::m_BtnSign),
        engine::field("m_TxtDayVal", &PhoneSignItemBase::m_TxtDayVal),
        engine::field("m_ObjEffect", &PhoneSignItemBase::m_ObjEffect),
    };
}

void PhoneSignItemBase::OnEnable() {
    sign_ui::Bind(m_BtnSign, this, [this] { OnBtnSignClick(); });
}

void PhoneSignItemBase::OnDisable() {
    if (engine::Button* button = m_BtnSign.get()) button->on_click().remove_all_listeners();
}

void PhoneSignItemBase::SetView(int index) {
    m_Day = index + 1;
    PhoneFeeSignData* record = SignRecords::Phone();
    if (!record) return;
    if (index < record->signId) return SetSignState(true, false);
    if (index > record->signId) return SetSignState(false, false);
    const bool signAble = record->GetPassDay() != record->passDay;
    Morvik::EventSystem::S()->Send(Morvik::CreditEventID::OnCreditSignChecked, signAble, index);
    SetSignState(false, signAble);
}

void PhoneSignItemBase::SetSignState(bool isSigned, bool isSignAble) {
    sign_ui::SetShown(m_ObjEffect, false);
    engine::Button* button = m_BtnSign.get();
    if (button) button->set_enabled(isSignAble);
    if (isSignAble) sign_ui::SetShown(m_ObjEffect, true);
    if (m_Day != OWN_BACKGROUND_DAY)
        SpriteHandler::S()->SetImageSprite(m_ImgBg.get(), m_Atlas, isSignAble ? SIGNABLE_SPRITE : PLAIN_SPRITE, false);
    if (button) button->set_interactable(!isSigned);
    sign_ui::SetShown(m_ImgCheck, isSigned);
    sign_ui::SetText(m_TxtDayVal, std::to_string(m_Day));
}

void PhoneSignItemBase::OnBtnSignClick() { PhoneFeeSign::Run(false); }

void PhoneFeeSignContainer::InitItems(Morvik::AbstractPanel* panel) {
    m_HoldingPanel = panel;
    m_SignViews = game_object()->get_components_in_children<PhoneSignItemBase>(true);
    if (panel)
        panel->RegisterEvent(EventID::OnPhoneFeeDoSign, Morvik::OnEvent(this, &PhoneFeeSignContainer::UpdateItems));
    UpdateItems(static_cast<int>(EventID::OnPhoneFeeDoSign), {});
}

void PhoneFeeSignContainer::UpdateItems(int /*key*/, const Morvik::EventParams& /*args*/) {
    for (std::size_t i = 0; i < m_SignViews.size(); ++i)
        if (m_SignViews[i]) m_SignViews[i]->SetView(static_cast<int>(i));
}

engine::FieldTable DailyPhoneSignPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnClose", &DailyPhoneSignPanel::m_BtnClose));
    fields.push_back(engine::field("m_BtnSign", &DailyPhoneSignPanel::m_BtnSign));
    fields.push_back(engine::field("m_BtnSignDone", &DailyPhoneSignPanel::m_BtnSignDone));
    fields.push_back(engine::field("m_PhoneFeeLabel", &DailyPhoneSignPanel::m_PhoneFeeLabel));
    fields.push_back(engine::field("m_SignContainer", &DailyPhoneSignPanel::m_SignContainer));
    fields.push_back(engine::field("m_WithdrawButton", &DailyPhoneSignPanel::m_WithdrawButton));
    return fields;
}

void DailyPhoneSignPanel::OnUIInit() {
    sign_ui::Bind(m_BtnClose, this, [this] { OnClickClose(); });
    sign_ui::Bind(m_BtnSign, this, [this] { OnClickSign(); });
    sign_ui::SetShown(m_BtnSignDone, false);
    sign_ui::Bind(m_WithdrawButton, this, [this] { OnClickExchange(); });
}

void DailyPhoneSignPanel::OnPanelOpen(const Morvik::EventParams& args) {
    OpenDependPanel(Morvik::EngineUI::MaskPanel, -1, {});
    m_SignId = -1;
    Morvik::EventSystem::S()->Send(Morvik::CreditEventID::OnCreditTaskRedPoint, false);
    RegisterEvent(Morvik::CreditEventID::OnCreditSignChecked,
                  Morvik::OnEvent(this, &DailyPhoneSignPanel::UpdateButton));
    RegisterEvent(Morvik::OXEventID::OnUserAssetInfoUpdate,
                  Morvik::OnEvent(this, &DailyPhoneSignPanel::UpdateUserAsset));
    UpdateUserAsset(0, {});
    if (PhoneFeeSignContainer* container = m_SignContainer.get()) container->InitItems(this);
    if (PhoneFee() == 0)
        if (Morvik::RichOXMgr* ox = Morvik::RichOXMgr::S()) ox->DoMission(PhoneFeeSign::OPEN_MISSION, nullptr);
    // A sign whose claim was refused before is claimed again.
    PhoneFeeSign::SendPendingClaim("");
    if (!args.empty()) {
        m_SignCloseCallback = nullptr;
        if (const auto* run = std::any_cast<Morvik::Run<>>(&args[0])) {
            Morvik::Run<> action = *run;
            m_SignCloseCallback = [action] { action(); };
        } else if (const auto* function = std::any_cast<std::function<void()>>(&args[0])) {
            m_SignCloseCallback = *function;
        }
    }
}

void DailyPhoneSignPanel::UpdateUserAsset(int /*key*/, const Morvik::EventParams& /*param*/) {
    sign_ui::SetText(m_PhoneFeeLabel, sign_ui::Yuan(PhoneFee()) + "元");
}

void DailyPhoneSignPanel::UpdateButton(int /*key*/, const Morvik::EventParams& args) {
    if (args.size() < 2) return;
    const auto* signAble = std::any_cast<bool>(&args[0]);
    const auto* index = std::any_cast<int>(&args[1]);
    if (!signAble || !index) return;
    m_SignId = *index;
    sign_ui::SetShown(m_BtnSignDone, !*signAble);
    sign_ui::SetShown(m_BtnSign, *signAble);
    if (engine::Button* button = m_BtnSign.get()) button->set_interactable(*signAble);
}

void DailyPhoneSignPanel::OnClickSign() {
    if (m_SignId < 0) return;
    PhoneFeeSign::Run(true);
}

void DailyPhoneSignPanel::OnClickExchange() {
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenPanel(UIID::PhoneFeeExchangePanel);
}

void DailyPhoneSignPanel::OnClose() {
    std::function<void()> callback = std::move(m_SignCloseCallback);
    m_SignCloseCallback = nullptr;
    if (callback) callback();
}

engine::FieldTable PhoneFeeExchangePanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BindPhoneNumBtn", &PhoneFeeExchangePanel::m_BindPhoneNumBtn));
    fields.push_back(engine::field("m_BindPhoneNumInput", &PhoneFeeExchangePanel::m_BindPhoneNumInput));
    fields.push_back(engine::field("m_PhoneFeeLabel", &PhoneFeeExchangePanel::m_PhoneFeeLabel));
    fields.push_back(engine::field("m_CloseButton", &PhoneFeeExchangePanel::m_CloseButton));
    fields.push_back(engine::field("m_ExchangeBtn01", &PhoneFeeExchangePanel::m_ExchangeBtn01));
    fields.push_back(engine::field("m_ExchangeBtn02", &PhoneFeeExchangePanel::m_ExchangeBtn02));
    fields.push_back(engine::field("m_ExchangeBtn03", &PhoneFeeExchangePanel::m_ExchangeBtn03));
    return fields;
}

void PhoneFeeExchangePanel::OnUIInit() {
    sign_ui::Bind(m_BindPhoneNumBtn, this, [this] { OnClickBindPhoneNum(); });
    sign_ui::Bind(m_CloseButton, this, [this] { CloseSelfPanel(); });
    for (const auto* button : {&m_ExchangeBtn01, &m_ExchangeBtn02, &m_ExchangeBtn03})
        sign_ui::Bind(*button, this, [this] { OnClickExchange(); });
}

void PhoneFeeExchangePanel::OnPanelOpen(const Morvik::EventParams& /*args*/) {
    OpenDependPanel(Morvik::EngineUI::MaskPanel, -1, {});
    RegisterEvent(Morvik::OXEventID::OnUserAssetInfoUpdate,
                  Morvik::OnEvent(this, &PhoneFeeExchangePanel::OnUserAssetInfoUpdate));
    if (engine::InputField* input = m_BindPhoneNumInput.get())
        input->set_text_without_notify(engine::Preferences::get_string(BIND_KEY));
    OnUserAssetInfoUpdate(0, {});
}

void PhoneFeeExchangePanel::OnUserAssetInfoUpdate(int /*key*/, const Morvik::EventParams& /*param*/) {
    sign_ui::SetText(m_PhoneFeeLabel, sign_ui::Yuan(PhoneFee()) + "元");
}

void PhoneFeeExchangePanel::OnClickExchange() {
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S())
        ui->OpenPanel(UIID::SignTipsPanel, Morvik::EventParams{SignTipsType::PhoneFeeNotEnough});
}

bool PhoneFeeExchangePanel::IsphoneStr(const std::string& phoneStr) {
    static const std::regex phone("^1[0-9]{10}$");
    return std::regex_match(phoneStr, phone);
}

void PhoneFeeExchangePanel::OnClickBindPhoneNum() {
    engine::InputField* input = m_BindPhoneNumInput.get();
    const std::string number = input ? input->text() : "";
    // The number is personal data: it goes to the preference only, never to a log.
    if (!IsphoneStr(number)) {
        sign_ui::Toast("请输入正确的手机号码~");
        return;
    }
    engine::Preferences::set_string(BIND_KEY, number);
    engine::Preferences::save();
    sign_ui::Toast("号码已绑定成功~");
}

}  // namespace Tallowin::Game
