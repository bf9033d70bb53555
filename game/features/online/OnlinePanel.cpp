/*
 * Wires the pop-up's two buttons: one plays a video and then closes the panel and submits the cash
 * reward, the other only closes. The submission is static and needs no panel, so it still works
 * when the pop-up has gone in the meantime.
 */
#include "game/features/online/OnlinePanel.h"

#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "game/core/base/EventID.h"
#include "game/features/servercoin/ServerCoinStep.h"

namespace Tallowin::Game {

// The pop-up base's own fields come first; leaving them out would drop them from this panel's
// table.
engine::FieldTable OnlinePanel::Fields() {
    engine::FieldTable fields = PopPanelFields();
    fields.push_back(engine::field("m_BtnDouble", &OnlinePanel::m_BtnDouble));
    fields.push_back(engine::field("m_BtnGet", &OnlinePanel::m_BtnGet));
    fields.push_back(engine::field("m_TextCash", &OnlinePanel::m_TextCash));
    return fields;
}

void OnlinePanel::OnUIInit() {
    AbstractAnimPopPanel::OnUIInit();
    if (engine::Button* video = m_BtnDouble.get())
        video->on_click().add_listener(
            [this] {
                // The video may outlast the panel, so the callback holds a Ref and tests it
                // instead of using a captured this.
                engine::Ref<OnlinePanel> alive(this);
                Morvik::CustomExtensions::PlayAd("keep_red", Morvik::Run<bool>([alive](bool) {
                                                     if (OnlinePanel* panel = alive.get()) panel->CloseSelfPanel();
                                                     OpenCashRewardPanel(1);
                                                 }),
                                                 Morvik::Run<>(), "Reward0", "MainReward");
            },
            this);
    if (engine::Button* close = m_BtnGet.get()) close->on_click().add_listener([this] { CloseSelfPanel(); }, this);
}

// The refresh event follows the submit call, so listeners hear of it only after the step has been
// handed over.
void OnlinePanel::OpenCashRewardPanel(int count) {
    ServerCoinStepMgr::S()->OnlineCashSubmit(count);
    Morvik::EventSystem::S()->Send(EventID::OnRefreshOnlineState);
}

}  // namespace Tallowin::Game
