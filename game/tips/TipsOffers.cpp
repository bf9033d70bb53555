/*
 * Sells or gives away boosts, diamonds, worm removal and red packets, in exchange for diamonds or
 * a watched video. Counts, balances and the free-use flag live in the player and farm records,
 * which the views fetch again at each use because a record can be absent. Video callbacks get
 * their tip as a pointer that may be null, so most rewards go to records and static functions and
 * do not need the view. Diamonds won here are not credited here: a DiamondReward request carries
 * the amount, and the reward tip adds it to the balance.
 */
#include "game/tips/TipsOffers.h"

#include "engine/scene/GameObject.h"
#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/core/ports/ServerCoinSubmits.h"
#include "game/core/ports/TipsHooks.h"
#include "game/farm/FarmData.h"
#include "game/tips/TipsArgs.h"
#include "game/tips/TipsMgr.h"

namespace Tallowin::Game {

namespace {

constexpr const char* kBoostUsedUp = "加速次数不足，请明日再来领取~";
constexpr const char* kDiamondVideosUsedUp = "领取次数不足，请明日再来领取~";

// Borrowed from the player record and null without one; fetch it anew instead of keeping the
// pointer.
SpeedUpData* SpeedUp() {
    PlayerInfoData* player = PlayerInfoMgr::data();
    return player ? player->speedUpData.get() : nullptr;
}

DiamondData* Diamonds() {
    PlayerInfoData* player = PlayerInfoMgr::data();
    return player ? player->diamondData.get() : nullptr;
}

// No record counts as no boosts, so a result of 1 or more also proves that SpeedUp() is not null.
int BoostsLeft() {
    SpeedUpData* speed = SpeedUp();
    return speed ? speed->surplusTimes : 0;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->set_active(active);
}

}  // namespace

void TipsBoost::Init(TipsPanel* host, const Morvik::EventParams& parm) {
    TipsAnimBase::Init(host, parm);
    m_IsEnough = false;
    Wire(m_BtnClose.get(), [this] { OnClickClose(); });
    Wire(m_BtnSpeed.get(), [this] { OnClickSpeed(); });
    Wire(m_BtnHire.get(), [this] { OnClickHire(); });
    // The number is read once, when the tip opens; the click handlers check the record again.
    if (m_TmpCount) m_TmpCount->set_text(Morvik::Format("每晚0点重置视频次数(剩余{0}次数)", BoostsLeft()));
    SetActive(m_ObjectDiamond, false);
    SetActive(m_ObjectNoDiamond, true);
    if (m_TmpTitle) m_TmpTitle->set_text("立即加速");
    Morvik::AnalyticsHub::CustomEvent("panel_open", "speed_all");
}

// The hook belongs to the close button alone: leaving after a paid boost or a video does not run
// it.
void TipsBoost::OnClickClose() {
    RecycleSelf();
    TipsHooks::PlayBoostCloseInter();
}

void TipsBoost::OnClickSpeed() {
    // Checked before any payment, so a used-up count costs no diamonds.
    if (BoostsLeft() < 1) {
        Morvik::ToastService::ShowToast(kBoostUsedUp);
        return;
    }
    DiamondData* diamonds = Diamonds();
    // Asks the record to take BOOST_COST, that is to add -100. If it refuses, or there is no
    // record, nothing has been boosted yet; the diamond offer opens and this tip stays.
    if (!diamonds || !diamonds->AddDiamondSum(-BOOST_COST)) {
        TipsMgr::S()->ShowSingleTipsMsg({TipsType::DiamondGet});
        return;
    }
    // Not null here, because BoostsLeft() above returned at least 1.
    SpeedUp()->BoostAll();
    Boost(BOOST_TIME);
    RecycleSelf();
    Morvik::AnalyticsHub::CustomEvent("speed_all_diamond", "0");
}

void TipsBoost::OnClickHire() {
    if (BoostsLeft() < 1) {
        Morvik::ToastService::ShowToast(kBoostUsedUp);
        return;
    }
    // The farm record, not this tip, gets the reward: the tip is closing.
    PlayVideo("speed_all_video", [](TipsBase*) {
        // Runs when the view may already be back in the pool or in use again, so it ignores its
        // argument and captures nothing. The speed record is looked up anew, as the one checked at
        // the click need not exist any more.
        BoostFarm(BOOST_TIME);
        if (SpeedUpData* speed = SpeedUp()) speed->BoostAll();
    });
    // The tip leaves as soon as the video is requested, without waiting for its outcome.
    RecycleSelf();
}

void TipsBoost::Boost(int boostTime) { BoostFarm(boostTime); }

void TipsBoost::BoostFarm(int boostTime) {
    PlayTipSound("boost_all");
    // Without land data the sound still plays but no crop is sped up.
    if (LandsData* lands = FarmDataMgr::GetLandsData()) lands->BoostAll(boostTime);
}

engine::FieldTable TipsBoost::Fields() {
    engine::FieldTable fields = TipsAnimBase::Fields();
    fields.push_back(engine::field("m_TmpTitle", &TipsBoost::m_TmpTitle));
    fields.push_back(engine::field("m_BtnClose", &TipsBoost::m_BtnClose));
    fields.push_back(engine::field("m_BtnSpeed", &TipsBoost::m_BtnSpeed));
    fields.push_back(engine::field("m_BtnHire", &TipsBoost::m_BtnHire));
    fields.push_back(engine::field("m_TmpCount", &TipsBoost::m_TmpCount));
    fields.push_back(engine::field("m_ObjectDiamond", &TipsBoost::m_ObjectDiamond));
    fields.push_back(engine::field("m_ObjectNoDiamond", &TipsBoost::m_ObjectNoDiamond));
    return fields;
}

void TipsDiamondGet::Init(TipsPanel* host, const Morvik::EventParams& parm) {
    TipsAdsAnimBase::Init(host, parm);
    Wire(m_BtnClose.get(), [this] { RecycleSelf(); });
    Wire(m_BtnGetDiamond.get(), [this] { OnClickGet(); });
    DiamondData* diamonds = Diamonds();
    if (m_TmpCount)
        m_TmpCount->set_text(Morvik::Format("每晚0点重置视频次数（剩余{0}次）", diamonds ? diamonds->surplusTimes : 0));
    Morvik::AnalyticsHub::CustomEvent("panel_open", "diamondpanel");
}

void TipsDiamondGet::OnClickGet() {
    DiamondData* diamonds = Diamonds();
    // A missing record is treated like a used-up count and gets the same toast.
    if (!diamonds || diamonds->surplusTimes < 1) {
        Morvik::ToastService::ShowToast(kDiamondVideosUsedUp);
        return;
    }
    // Unlike the boost offer, this tip stays open behind the video and closes in the callback, if
    // it is still there. The count also drops only in the callback, so the click alone uses
    // nothing up.
    PlayVideo("diamond_video", [](TipsBase* self) {
        if (self) self->RecycleSelf();
        if (DiamondData* wallet = Diamonds()) wallet->AddSurplusTimes(-1);
        PlayTipSound("diamond");
        // The single form refreshes a reward tip already showing: one at x100 goes to x200 instead
        // of a second tip opening.
        TipsMgr::S()->ShowSingleTipsMsg({TipsType::DiamondReward, VIDEO_DIAMONDS});
    });
}

engine::FieldTable TipsDiamondGet::Fields() {
    engine::FieldTable fields = TipsAdsAnimBase::Fields();
    fields.push_back(engine::field("m_BtnClose", &TipsDiamondGet::m_BtnClose));
    fields.push_back(engine::field("m_BtnGetDiamond", &TipsDiamondGet::m_BtnGetDiamond));
    fields.push_back(engine::field("m_TmpCount", &TipsDiamondGet::m_TmpCount));
    return fields;
}

void TipsWorm::Init(TipsPanel* host, const Morvik::EventParams& parm) {
    TipsAdsAnimBase::Init(host, parm);
    // Drops a callback left from an earlier showing, for instance one closed without an answer.
    m_Action = {};
    if (parm.size() > 1) {
        // The pointer form of any_cast gives null on a mismatch instead of throwing. The type must
        // match exactly: a bare lambda in the slot is not accepted as a Run<bool>.
        if (const auto* action = std::any_cast<Morvik::Run<bool>>(&parm[1]))
            m_Action = *action;
        else
            Morvik::Log::w("TipsWorm: the second argument is not a callback taking a bool");
    }
    FarmData* farm = FarmDataMgr::data();
    // The flag is read as "today's free removal is used". Exactly one of the two buttons shows,
    // and without a farm record it is the free one.
    const bool freeUsed = farm && farm->isFreeKillWormToday;
    if (m_BtnAds) m_BtnAds->game_object()->set_active(freeUsed);
    if (m_BtnFree) m_BtnFree->game_object()->set_active(!freeUsed);
    // Closing does not run the callback, so the requester hears nothing.
    Wire(m_BtnClose.get(), [this] { RecycleSelf(); });
    Wire(m_BtnFree.get(), [this] {
        // The free use is recorded before the callback runs, so whatever the callback does already
        // sees it as spent.
        if (FarmData* record = FarmDataMgr::data()) record->SetFreeKillWorm();
        Answer(false);
        RecycleSelf();
    });
    Wire(m_BtnAds.get(), [this] {
        PlayVideo("HireBees", [](TipsBase* self) {
            // A null self stays null through the cast. The callback to answer is kept in the view,
            // so if the tip is gone there is nothing to run, unlike the offers that pay without
            // their view.
            auto* worm = static_cast<TipsWorm*>(self);
            if (!worm) return;
            worm->Answer(true);
            worm->RecycleSelf();
        });
    });
}

void TipsWorm::Answer(bool isSeeAds) {
    // Moved out and cleared before the call: a nested Answer then finds nothing to run, and a new
    // callback set during the call is not wiped afterwards.
    Morvik::Run<bool> action = std::move(m_Action);
    m_Action = {};
    if (action) action(isSeeAds);
}

engine::FieldTable TipsWorm::Fields() {
    engine::FieldTable fields = TipsAdsAnimBase::Fields();
    fields.push_back(engine::field("m_BtnClose", &TipsWorm::m_BtnClose));
    fields.push_back(engine::field("m_BtnAds", &TipsWorm::m_BtnAds));
    fields.push_back(engine::field("m_BtnFree", &TipsWorm::m_BtnFree));
    return fields;
}

void TipsRandomRward::Init(TipsPanel* host, const Morvik::EventParams& parm) {
    TipsAdsAnimBase::Init(host, parm);
    Wire(m_BtnClose.get(), [this] { RecycleSelf(); });
    Wire(m_BtnAds.get(), [this] {
        // The reward is given whether or not the tip is still there.
        PlayVideo("piaofuwu_video", [](TipsBase* self) {
            if (self) self->RecycleSelf();
            GiveReward();
        });
    });
    Morvik::AnalyticsHub::CustomEvent("panel_open", "floatpanel");
}

void TipsRandomRward::GiveReward() {
    PlayTipSound("diamond");
    // Uses the plain form, not the single one of TipsDiamondGet, so it does not ask for a showing
    // reward tip to be topped up.
    TipsMgr::S()->ShowTipsMsg({TipsType::DiamondReward, VIDEO_DIAMONDS});
}

engine::FieldTable TipsRandomRward::Fields() {
    engine::FieldTable fields = TipsAdsAnimBase::Fields();
    fields.push_back(engine::field("m_BtnClose", &TipsRandomRward::m_BtnClose));
    fields.push_back(engine::field("m_BtnAds", &TipsRandomRward::m_BtnAds));
    return fields;
}

void TipsRipePack::Init(TipsPanel* host, const Morvik::EventParams& parm) {
    TipsAnimBase::Init(host, parm);
    // Only this button runs the close hook; the video path leaves without it.
    Wire(m_BtnClose.get(), [this] {
        RecycleSelf();
        TipsHooks::PlayPackCloseInter();
    });
    Wire(m_BtnAds.get(), [this] {
        // Closes the tip if it still exists, then hands over to the submit steps. They are an
        // optional port: with none installed the video pays nothing and only a warning is logged.
        PlayVideo("ripe_redpacket", [](TipsBase* self) {
            if (self) self->RecycleSelf();
            // The amount is the server-coin steps' to size and the credit server's to pay.
            if (std::shared_ptr<IServerCoinSubmits> steps = ServerCoinSubmitsSlot::Get())
                steps->OtherHBSubmit();
            else
                Morvik::Log::w("TipsRipePack: no server-coin steps, the red packet pays nothing");
        });
    });
}

engine::FieldTable TipsRipePack::Fields() {
    engine::FieldTable fields = TipsAnimBase::Fields();
    fields.push_back(engine::field("m_BtnClose", &TipsRipePack::m_BtnClose));
    fields.push_back(engine::field("m_BtnAds", &TipsRipePack::m_BtnAds));
    return fields;
}

}  // namespace Tallowin::Game
