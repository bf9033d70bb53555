/*
 * Runs a panel that scatters reward coins over the screen, and a second panel that shows a
 * full-screen advert. Opening the coin panel plays its banner, then places the coins and gives
 * each an amount. A tap on a coin, or a click on the mixed-view advert, sends that amount to the
 * credit server, and the coin shrinks away once the answer is in. Show has to come before Collect,
 * since it sets the amount and lifts the guards against a second claim.
 */
#include "framework/credit/panels/CreditPopPrizePanels.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Graphic.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditDefine.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/CreditUtils.h"
#include "framework/services/events/SDKEventID.h"

namespace Morvik {

namespace tween = engine::tween;

// The zero scale keeps the coin out of sight until Show grows it, and taps stay off so that an
// unseen coin can't catch them.
void CreditPopPrizeItemBase::Awake() {
    game_object()->transform().set_local_scale({0, 0, 1});
    TakeTaps(false);
}

void CreditPopPrizeItemBase::OnEnable() {
    // The second argument is the key under which OnDisable removes the listener, so switching the
    // coin off and on doesn't stack up listeners.
    if (m_BtnCoin) m_BtnCoin->on_click().add_listener([this] { Collect(); }, this);
}

void CreditPopPrizeItemBase::OnDisable() {
    if (m_BtnCoin) m_BtnCoin->on_click().remove_listeners(this);
}

// Bob loops without end and writes to this object's transform, so it has to be stopped before the
// object goes.
void CreditPopPrizeItemBase::OnDestroy() { tween::kill(game_object()); }

void CreditPopPrizeItemBase::TakeTaps(bool on) {
    engine::GameObject* face = m_BtnCoin ? m_BtnCoin->game_object() : game_object();
    if (engine::Graphic* graphic = face->get_component<engine::Graphic>()) graphic->set_raycast_target(on);
}

void CreditPopPrizeItemBase::Show(int count) {
    m_Reward = count;
    // Gives this show its own number. If show 3 is tapped and the coin is shown again before the
    // answer, the answer carries 3 while m_Shows is 4, so the new coin stays.
    ++m_Shows;
    m_IsShowing = true;
    m_Clicked = false;
    TakeTaps(true);
    engine::GameObject* self = game_object();
    tween::kill(self);
    if (m_TxtGas) {
        m_TxtGas->set_text(Format("+{0}", count));
        // The label fades under its own game object, so the kill above doesn't cover it.
        tween::kill(m_TxtGas->game_object());
        tween::fade(*m_TxtGas, 1, 0.05f);
    }
    self->transform().set_local_scale({0, 0, 1});
    tween::scale(self->transform(), 1, 0.5f)->set_ease(engine::Ease::OutBack).on_complete([this] { Bob(); });
}

void CreditPopPrizeItemBase::Bob() {
    engine::Transform* t = &game_object()->transform();
    // Read once, after the growth is done, as the lower end of the swing: a coin at -300 moves
    // between -300 and -290, one second each way. The x is read afresh at each step, so this tween
    // drives the height alone.
    const float y = t->anchored_position().y;
    // A value tween is given only numbers and a function, so its target is set by hand. The kills
    // in Show, Hide and OnDestroy find the loop by that target.
    tween::value(y, y + 10, 1.0f,
                 [t](float v) {
                     t->set_anchored_position({t->anchored_position().x, v});
                 })
        ->set_loops(-1, engine::LoopType::Yoyo)
        .set_target(game_object());
}

void CreditPopPrizeItemBase::Hide() {
    if (!m_IsShowing) return;
    m_IsShowing = false;
    // From now on a tap here reaches what lies under the coin.
    TakeTaps(false);
    // Stops the growth or the bob first. A growth left running would pull against the shrink and
    // start Bob when it ended.
    tween::kill(game_object());
    tween::scale(game_object()->transform(), 0, 0.1f);
}

void CreditPopPrizeItemBase::Collect() {
    // m_Clicked stays set until the next Show, so one show sends at most one claim, even when a
    // tap and an advert click both arrive while the answer is pending.
    if (!m_IsShowing || m_Clicked) return;
    m_Clicked = true;
    TakeTaps(false);  // it waits for its answer without holding the taps meant for what lies under it
    AnalyticsHub::CustomEvent("PopPrizeClick", game_object()->name());
    CreditServerMgr* server = CreditServerMgr::S();
    if (!server || server->userId().empty()) {
        // Nothing can be sent without an account, so nothing is paid.
        ToastService::ShowToast(CreditDefine::CODE_ERR);
        Hide();
        return;
    }
    // The coin goes with the answer: a refused one must not look paid.
    engine::Ref<CreditPopPrizeItemBase> alive(this);
    // The answer may come after the coin is gone, so the callback reaches it through a Ref that it
    // tests for null, not through this.
    server->MissionSubmit(MISSION_ID, m_Reward,
                          Run<const CreditHttpPortData::Mission_Submit::DataReceive*>(
                              [alive, show = m_Shows](const CreditHttpPortData::Mission_Submit::DataReceive* answer) {
                                  // The order matters: no answer, then a refusal code, then code 0
                                  // without data. Code 0 with data shows no message here. All four
                                  // cases go on to the hiding below.
                                  if (!answer)
                                      ToastService::ShowToast(CreditDefine::CODE_NETWORK_NOTREACHABLE);
                                  else if (answer->code != 0)
                                      CreditServerMgr::S()->ShowRefusal(answer->code, answer->msg);
                                  else if (!answer->data)
                                      ToastService::ShowToast(CreditDefine::CODE_ERR);
                                  CreditPopPrizeItemBase* coin = alive.get();
                                  if (coin && coin->m_Shows == show) coin->Hide();  // not a later show's
                              }),
                          true, true);  // a tapped coin is earned: without an answer it goes again
}

engine::FieldTable CreditPopPrizeItemBase::Fields() {
    return {engine::field("m_BtnCoin", &CreditPopPrizeItemBase::m_BtnCoin),
            engine::field("m_TxtGas", &CreditPopPrizeItemBase::m_TxtGas)};
}

// Coin panel

int CreditPopPrizePanel::AppropDifferScreenY(float y) { return AdViewScreen::AdjustedY(y, AdViewScreen::RootScaler()); }

void CreditPopPrizePanel::OnOpen() {
    RegisterEvent(SDKEventID::OnMixViewViewClicked, OnEvent(this, &CreditPopPrizePanel::OnMixViewClicked));
    RegisterEvent(CreditEventID::OnCreditGetPropClosed, OnEvent(this, &CreditPopPrizePanel::OnGetPropClosed));
    if (!m_ImgShow) {
        ScatterCoins();
        return;
    }
    engine::GameObject* banner = m_ImgShow->game_object();
    tween::kill(banner);
    banner->transform().set_local_scale({0, 0, 1});
    // The coins come when the banner is full size, at 0.2 s. It then rests for 2.3 s and shrinks
    // in 0.2 s, so it is gone about 2.7 s after opening.
    tween::scale(banner->transform(), 1, 0.2f).get()->on_complete([this, banner] {
        ScatterCoins();
        tween::scale(banner->transform(), 0, 0.2f)->set_delay(2.3f);
    });
}

void CreditPopPrizePanel::ScatterCoins() {
    for (std::size_t i = 0; i < m_Coins.size(); ++i) {
        CreditPopPrizeItemBase* coin = m_Coins[i].get();
        if (!coin) continue;
        engine::Transform& t = coin->game_object()->transform();
        // Goes by the place in the list, not by the coins present: if the last entry is empty, no
        // coin gets LAST_COIN_REWARD.
        const bool last = i + 1 == m_Coins.size();
        if (last) {
            t.set_anchored_position({RandomHelper::Range(-200.0f, 200.0f), LAST_COIN_Y});
            coin->Show(CreditUtils::GetStagedRewardAmount(LAST_COIN_REWARD));
        } else {
            t.set_anchored_position({t.anchored_position().x, RandomHelper::Range(-500.0f, -50.0f)});
            // The + 1 is there because the whole-number Range leaves out its upper bound: the
            // factors 1, 2 and 3 give 10, 20 or 30 before staging.
            coin->Show(CreditUtils::GetStagedRewardAmount(COIN_REWARD_UNIT *
                                                          RandomHelper::Range(1, COIN_REWARD_MAX_UNITS + 1)));
        }
    }
}

void CreditPopPrizePanel::OnMixViewClicked(int /*key*/, const EventParams& /*args*/) {
    // The advert pays the coin at that place, when there is one showing there.
    if (m_PopCount < 0 || static_cast<std::size_t>(m_PopCount) >= m_Coins.size()) return;
    // Places count from zero, so 5 means the sixth entry, and a list of five coins pays nothing.
    CreditPopPrizeItemBase* coin = m_Coins[static_cast<std::size_t>(m_PopCount)].get();
    if (coin && coin->isShowing()) coin->Collect();
}

void CreditPopPrizePanel::OnGetPropClosed(int /*key*/, const EventParams& /*args*/) { CloseSelfPanel(); }

void CreditPopPrizePanel::OnClose() {
    for (const auto& coin : m_Coins)
        if (coin) coin->Hide();
}

engine::FieldTable CreditPopPrizePanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_Coins", &CreditPopPrizePanel::m_Coins));
    fields.push_back(engine::field("m_ImgShow", &CreditPopPrizePanel::m_ImgShow));
    fields.push_back(engine::field("m_PopCount", &CreditPopPrizePanel::m_PopCount));
    return fields;
}

// Full-screen mixed view

void CreditMixAdDisplayPanel::OnUIInit() {
    if (m_BtnBack) m_BtnBack->on_click().add_listener([this] { CloseSelfPanel(); }, this);
    // Ties the view to its advert name before OnPanelOpen asks it to show.
    if (m_AdView) m_AdView->BindAdInterface(MIX_VIEW_NAME);
}

void CreditMixAdDisplayPanel::OnOpen() {
    RegisterEvent(SDKEventID::OnMixViewViewClicked, OnEvent(this, &CreditMixAdDisplayPanel::OnMixViewClicked));
}

void CreditMixAdDisplayPanel::OnPanelOpen(const EventParams& args) {
    // Opened without arguments, the panel asks for no advert and m_CurView stays null, so closing
    // has nothing to hide.
    if (args.empty() || !m_AdView) return;
    m_AdView->ShowAd(0, 0, static_cast<int>(AdPosition::Center));
    m_CurView = m_AdView.get();
}

void CreditMixAdDisplayPanel::OnMixViewClicked(int /*key*/, const EventParams& /*args*/) {
    // The coin panel listens for this same event, so with both open one click can pay a coin there
    // and close the advert here.
    if (m_CurView) m_CurView->HideAd();
    CloseSelfPanel();
}

void CreditMixAdDisplayPanel::OnClose() {
    if (m_CurView) m_CurView->HideAd();
    // Forgetting the view makes curView() null after closing, and a later opening without an
    // advert doesn't hide an old one.
    m_CurView = nullptr;
}

engine::FieldTable CreditMixAdDisplayPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnBack", &CreditMixAdDisplayPanel::m_BtnBack));
    fields.push_back(engine::field("m_AdView", &CreditMixAdDisplayPanel::m_AdView));
    return fields;
}

}  // namespace Morvik
