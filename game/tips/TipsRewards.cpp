/*
 * Shows what the player has won, reading the amounts from the request slots after the kind. The
 * diamond tip also pays: Init and Refresh both go through Credit, which adds to the player record
 * and to the running total on the label. The cash and order tips only display their numbers and
 * change no balance.
 */
#include "game/tips/TipsRewards.h"

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/tips/TipsArgs.h"

namespace Tallowin::Game {

void TipsDiamondReward::OnCreate() {
    TipsAdsAnimBase::OnCreate();
    // Wired once at creation and not per showing, as the handlers depend on nothing in the
    // request.
    Wire(m_BtnClose.get(), [this] { CloseSelf(); });
    Wire(m_BtnOK.get(), [this] { CloseSelf(); });
}

void TipsDiamondReward::Init(TipsPanel* host, const Morvik::EventParams& parm) {
    TipsAdsAnimBase::Init(host, parm);
    // The view is pooled, so the total of its last showing must not carry over. It has to happen
    // before Credit, which adds to it.
    reward = 0;
    Credit(tips_args::Int(parm, 1).value_or(0));
    // The description in slot 2 is optional. Without that slot the label's parent is hidden as
    // well; with a slot that holds no text the parent shows around an empty label.
    const std::optional<std::string> desc = parm.size() > 2 ? tips_args::Text(parm, 2) : std::nullopt;
    if (m_TmpDesc) {
        if (engine::GameObject* holder = m_TmpDesc->game_object()->parent()) holder->set_active(parm.size() > 2);
        m_TmpDesc->set_text(desc.value_or(""));
    }
    if (m_Partisystem)
        if (auto* anim = m_Partisystem->get_component<engine::Animator>(); anim && !anim->states().empty())
            anim->play(anim->states().front().name);
}

void TipsDiamondReward::Refresh(TipsPanel* host, const Morvik::EventParams& parm) {
    TipsAdsAnimBase::Refresh(host, parm);
    // A request without an amount leaves both balance and label alone.
    if (std::optional<int> more = tips_args::Int(parm, 1)) Credit(*more);
}

// Only amounts passed to the record count towards reward, so the label does not promise diamonds
// that had nowhere to go. Init with 100 shows x100, a Refresh with 50 makes it x150, and one with
// -20 is logged and leaves x150.
void TipsDiamondReward::Credit(int diamonds) {
    if (diamonds > 0) {
        PlayerInfoData* player = PlayerInfoMgr::data();
        if (player && player->diamondData) {
            player->diamondData->AddDiamondSum(diamonds);
            reward += diamonds;
        } else {
            Morvik::Log::e("TipsDiamondReward: no player record, {0} diamonds not credited", diamonds);
        }
    } else if (diamonds < 0) {
        Morvik::Log::w("TipsDiamondReward: a reward of {0} diamonds is not credited", diamonds);
    }
    // Reached on every path, so a zero or refused amount still replaces the text of an earlier
    // showing, with x0 if nothing was credited.
    ShowReward();
}

void TipsDiamondReward::ShowReward() {
    if (m_TmpReward) m_TmpReward->set_text(Morvik::Format("x{0}", reward));
}

engine::FieldTable TipsDiamondReward::Fields() {
    engine::FieldTable fields = TipsAdsAnimBase::Fields();
    fields.push_back(engine::field("m_BtnClose", &TipsDiamondReward::m_BtnClose));
    fields.push_back(engine::field("m_BtnOK", &TipsDiamondReward::m_BtnOK));
    fields.push_back(engine::field("m_TmpReward", &TipsDiamondReward::m_TmpReward));
    fields.push_back(engine::field("m_TmpDesc", &TipsDiamondReward::m_TmpDesc));
    fields.push_back(engine::field("m_Partisystem", &TipsDiamondReward::m_Partisystem));
    return fields;
}

void TipsCash::Init(TipsPanel* host, const Morvik::EventParams& parm) {
    TipsAnimBase::Init(host, parm);
    Wire(m_BtnClose.get(), [this] { RecycleSelf(); });
    Wire(m_BtnOk.get(), [this] { RecycleSelf(); });
    if (m_TmpSum)
        m_TmpSum->set_text(
            Morvik::Format("<size=70>{0}</size> <size=33>元</size>",
                           Morvik::CreditLocalInfoMgr::GetFormatServerCoin(tips_args::Int(parm, 1).value_or(0))));
}

engine::FieldTable TipsCash::Fields() {
    engine::FieldTable fields = TipsAnimBase::Fields();
    fields.push_back(engine::field("m_TmpSum", &TipsCash::m_TmpSum));
    fields.push_back(engine::field("m_BtnClose", &TipsCash::m_BtnClose));
    fields.push_back(engine::field("m_BtnOk", &TipsCash::m_BtnOk));
    return fields;
}

void TipsOrderReward::OnCreate() {
    Wire(m_BtnClose.get(), [this] { RecycleSelf(); });
    Wire(m_BtnOK.get(), [this] { RecycleSelf(); });
}

void TipsOrderReward::Init(TipsPanel* host, const Morvik::EventParams& parm) {
    TipsBase::Init(host, parm);
    if (m_TmpLevel) m_TmpLevel->set_text(Morvik::Format("恭喜完成{0}级订单", tips_args::Int(parm, 1).value_or(0)));
    // Slot 2 is printed as it comes, unlike the amount in TipsCash, so the request must already
    // give it in the unit shown.
    if (m_TmpReward)
        m_TmpReward->set_text(Morvik::Format("获得<color=red>{0}元</color>", tips_args::Int(parm, 2).value_or(0)));
}

// Built from scratch, without the base's table, unlike the two tips above.
engine::FieldTable TipsOrderReward::Fields() {
    return {engine::field("m_BtnClose", &TipsOrderReward::m_BtnClose),
            engine::field("m_BtnOK", &TipsOrderReward::m_BtnOK),
            engine::field("m_TmpLevel", &TipsOrderReward::m_TmpLevel),
            engine::field("m_TmpReward", &TipsOrderReward::m_TmpReward)};
}

}  // namespace Tallowin::Game
