/*
 * Connects the main screen's controls to the panels and tips they open, and keeps its counters
 * current. OnUIInit attaches the control listeners and fills both counters; OnOpen then subscribes
 * to four events, which all arrive at HandleEvent and are sorted there by key into a refresh or
 * the flow animation. OnClose drops the event subscriptions and BeforDestroy the control
 * listeners, so a stage of set-up has its matching stage of removal. The control listeners are
 * registered with the panel as their owner, and that is what they are later removed by.
 */
#include "game/ui/main/MainPanel.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/resources/audio/AudioMgr.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/widgets/UIBinds.h"
#include "game/core/base/ChatUIID.h"
#include "game/core/base/EventID.h"
#include "game/core/base/UIID.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/core/ports/FeaturePorts.h"
#include "game/core/ports/TipsService.h"
#include "game/farm/FarmData.h"

namespace Tallowin::Game {
namespace {

namespace tween = engine::tween;

constexpr const char* kCashBtnState = "anim_cash_btn";
// PlayFlow starts the marker at local y 0, so this is both the distance it rises and the height
// where it ends.
constexpr float kFlowRise = 45;
constexpr float kFlowTime = 0.5f;

// A template because the ids come from two enums, UIID and ChatUIID. Without a UI manager the
// press does nothing.
template <typename K>
void OpenTop(K id) {
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenTopPanel(id);
}

using Morvik::Bind;

// Takes off only the listeners added under this owner; those that others put on the same button
// stay.
void Unbind(const engine::Ref<engine::Button>& button, const void* owner) {
    if (engine::Button* b = button.get()) b->on_click().remove_listeners(owner);
}

void SetShown(const engine::Ref<engine::Button>& button, bool shown) {
    if (engine::Button* b = button.get()) b->game_object()->set_active(shown);
}

}  // namespace

void MainPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    // localoOrigin is in the field table, so the position is data rather than a constant here.
    if (engine::GameObject* root = m_TrsRoot.get()) root->transform().set_local_position(localoOrigin);

    Bind(m_BtnPerson, this, [] { OpenTop(UIID::PersonalCenterPanel); });
    Bind(m_BtnWithdraw, this, [] { OpenTop(UIID::WithdrawPanel); });
    Bind(m_BtnDiamond, this, [] { GameTips::ShowSingleTipsMsg({TipsType::DiamondGet}); });
    Bind(m_BtnPhone, this, [] { SignPopups::PopPhoneFeeSignPanel(); });
    Bind(m_BtnSeven, this, [] { SignPopups::PopDailyTaskSignPanel(); });
    Bind(m_BtnRootChat, this, [] { OpenTop(ChatUIID::MainPanel); });
    Bind(m_BtnBoost, this, [this] { OnClickBoost(); });

    // From here on music and sound effects go on and off together.
    if (Morvik::AudioMgr* audio = Morvik::AudioMgr::S()) {
        // The toggle reads the other way round: on means muted. With music enabled it is therefore
        // set to off, and without a notification, so that showing the present state does not count
        // as a change.
        if (engine::Toggle* toggle = m_toggleMusic.get()) toggle->set_is_on_without_notify(!audio->isMusicEnable());
        // The music flag wins: music on with sound off becomes both on.
        audio->set_isSoundEnable(audio->isMusicEnable());
    }
    if (engine::Toggle* toggle = m_toggleMusic.get())
        toggle->on_value_changed().add_listener([this](bool isOn) { OnMusicToggle(isOn); }, this);

    RefreshDiamond();
    RefreshServerCoin();
    if (engine::GameObject* flow = m_TrsFlow.get()) flow->set_active(false);
}

void MainPanel::OnOpen() {
    AbstractPanel::OnOpen();
    const Morvik::OnEvent handler(this, &MainPanel::HandleEvent);
    RegisterEvent(EventID::OnAddDiamond, handler);
    RegisterEvent(Morvik::CreditEventID::OnCreditPtUpdate, handler);
    RegisterEvent(EventID::OnCollectRedPacket, handler);
    RegisterEvent(EventID::OnRefreshSign, handler);
    // Called by hand because the switches may have changed while the panel was closed and not
    // subscribed. HandleEvent does not read its parameters, so an empty list is enough.
    HandleEvent(static_cast<int>(EventID::OnRefreshSign), {});
}

void MainPanel::OnClose() {
    // OnOpen registers again at the next opening, so the subscriptions must not outlive this one.
    UnRegisterAllEvent();
    AbstractPanel::OnClose();
}

void MainPanel::BeforDestroy() {
    // These are the buttons bound in OnUIInit. A button bound there has to be listed here too, or
    // its listener stays behind after the panel; the one on m_BtnBoost captures the panel itself.
    for (const auto* button :
         {&m_BtnPerson, &m_BtnWithdraw, &m_BtnDiamond, &m_BtnPhone, &m_BtnSeven, &m_BtnRootChat, &m_BtnBoost})
        Unbind(*button, this);
    if (engine::Toggle* toggle = m_toggleMusic.get()) toggle->on_value_changed().remove_listeners(this);
    AbstractPanel::BeforDestroy();
}

// Gives the zero vector when there is no counter text.
engine::Vec3 MainPanel::ServerCoinPos() const {
    engine::Text* coin = m_TmpServerCoin.get();
    return coin ? coin->transform().position() : engine::Vec3{};
}

void MainPanel::HandleEvent(int key, const Morvik::EventParams& /*parm*/) {
    // Keys are compared as plain ints because EventID and CreditEventID are separate enums that
    // share one handler. A key that matches none of the four is ignored.
    if (key == static_cast<int>(EventID::OnAddDiamond))
        RefreshDiamond();
    else if (key == static_cast<int>(Morvik::CreditEventID::OnCreditPtUpdate))
        RefreshServerCoin();
    else if (key == static_cast<int>(EventID::OnCollectRedPacket))
        PlayFlow();
    else if (key == static_cast<int>(EventID::OnRefreshSign))
        RefreshSignButtons();
}

void MainPanel::PlayFlow() {
    if (engine::GameObject* flow = m_TrsFlow.get()) {
        flow->set_active(true);
        // Back to the start, so that a later play rises from the same place and not from where the
        // last one ended.
        flow->transform().set_local_position({0, 0, 0});
        // A running move is left alone: its own end still hides the marker.
        engine::Ref<engine::GameObject> marker(flow);
        tween::move_local(flow->transform(), tween::Axis::Y, kFlowRise, kFlowTime)
            ->set_target(flow)
            .on_complete([marker] {
                // The callback runs after this method has returned, so it holds a reference and
                // asks it again for the object instead of keeping the raw pointer.
                if (engine::GameObject* object = marker.get()) object->set_active(false);
            });
    }
    if (engine::Animator* anim = m_Anim.get()) {
        anim->rebind();
        anim->play(kCashBtnState);
    }
}

void MainPanel::RefreshDiamond() {
    engine::Text* text = m_TmpDiamond.get();
    const PlayerInfoData* player = PlayerInfoMgr::data();
    // With no player record or diamond data the old number stays on screen.
    if (!text || !player || !player->diamondData) return;
    text->set_text(std::to_string(player->diamondData->diamondCount));
}

void MainPanel::RefreshServerCoin() {
    if (engine::Text* text = m_TmpServerCoin.get())
        text->set_text(Morvik::CreditLocalInfoMgr::S()->GetFormatServerCoin() + "元");
}

void MainPanel::RefreshSignButtons() {
    // The whole game object is switched, so a button whose activity is off is hidden, not just
    // greyed out.
    SetShown(m_BtnSeven, ActivitySwitches::GetSevenActivity());
    SetShown(m_BtnPhone, ActivitySwitches::GetPhoneActivity());
}

void MainPanel::OnClickBoost() {
    const LandsData* lands = FarmDataMgr::GetLandsData();
    // Missing land data is treated like a farm where nothing grows: the toast appears instead of
    // the boost tip.
    if (lands && lands->IsExistGrowCrop())
        GameTips::ShowSingleTipsMsg({TipsType::Boost});
    else
        Morvik::ToastService::ShowToast("当前没有作物在生长");
}

void MainPanel::OnMusicToggle(bool isOn) {
    Morvik::AudioMgr* audio = Morvik::AudioMgr::S();
    if (!audio) return;
    // Inverted as in OnUIInit: isOn true turns both flags off. Both get the same value, which
    // keeps music and sound effects together.
    audio->set_isMusicEnable(!isOn);
    audio->set_isSoundEnable(!isOn);
}

engine::FieldTable MainPanel::Fields() {
    // Starts from the base panel's table, so the inherited fields are kept and these are added
    // behind them.
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_TrsRoot", &MainPanel::m_TrsRoot));
    fields.push_back(engine::field("m_TrsFlow", &MainPanel::m_TrsFlow));
    fields.push_back(engine::field("m_Anim", &MainPanel::m_Anim));
    fields.push_back(engine::field("m_BtnPerson", &MainPanel::m_BtnPerson));
    fields.push_back(engine::field("m_BtnWithdraw", &MainPanel::m_BtnWithdraw));
    fields.push_back(engine::field("m_BtnBoost", &MainPanel::m_BtnBoost));
    fields.push_back(engine::field("m_BtnDiamond", &MainPanel::m_BtnDiamond));
    fields.push_back(engine::field("m_toggleMusic", &MainPanel::m_toggleMusic));
    fields.push_back(engine::field("m_TmpDiamond", &MainPanel::m_TmpDiamond));
    fields.push_back(engine::field("m_TmpServerCoin", &MainPanel::m_TmpServerCoin));
    fields.push_back(engine::field("m_BtnPhone", &MainPanel::m_BtnPhone));
    fields.push_back(engine::field("m_BtnSeven", &MainPanel::m_BtnSeven));
    fields.push_back(engine::field("m_BtnRootChat", &MainPanel::m_BtnRootChat));
    fields.push_back(engine::field("localoOrigin", &MainPanel::localoOrigin));
    return fields;
}

}  // namespace Tallowin::Game
