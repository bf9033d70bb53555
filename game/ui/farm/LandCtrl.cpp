/*
 * Drives one plot of the farm: the state number in the land record picks one of five state
 * objects, and that object dresses the plot and decides what a tap does. OnInit binds the record
 * and builds the states. ResetCropState then brings the plot in line with the record, through
 * UpdateUI for the object groups and ChangeState for leaving one state and entering the next. The
 * states do not switch the plot themselves but write to the record, with calls such as SetCropId
 * and SetLandState. A growing plot also runs a countdown, which has to be cancelled when that
 * state is left.
 */
#include "game/ui/farm/LandCtrl.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/time/Timer.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/resources/audio/AudioMgr.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/ChatUIID.h"
#include "game/core/base/Define.h"
#include "game/core/base/EventID.h"
#include "game/core/base/GameSounds.h"
#include "game/core/base/HttpTime.h"
#include "game/core/base/UIID.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/core/ports/TipsService.h"
#include "game/effects/EffCtrl.h"
#include "game/farm/FarmMgr.h"
#include "game/ui/farm/FarmOrders.h"
#include "game/ui/widgets/SpriteHandler.h"

namespace Tallowin::Game {
namespace {

constexpr const char* kMainAtlas = "sprite_atlas_main";
constexpr const char* kCropsAtlas = "sprite_atlas_crops";

void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (engine::GameObject* o = object.get(); o && o->active_self() != visible) o->set_active(visible);
}

}  // namespace

int PlayFarmSound(const std::string& name) {
    Morvik::AudioMgr* audio = Morvik::AudioMgr::S();
    // Passes on what PlaySound returns, or -1 without an audio manager.
    return audio ? audio->PlaySound(SoundResource(name)) : -1;
}

// LandCtrl

void LandCtrl::OnInit(int index) {
    m_LandIndex = index;
    m_LandData = FarmDataMgr::GetLandByIndex(index);
    // Has to come before ResetCropState, which picks from these objects. Without a land record
    // that call returns at once and the plot stays without a state.
    InitState();
    ResetCropState(true);
}

// The plot owns one object per state and reuses it, so ChangeState can compare pointers to tell
// whether the state has changed. m_StateBase only points into them and is cleared here, because
// the objects it could point to have just been replaced.
void LandCtrl::InitState() {
    m_Idle = std::make_unique<LandIdleState>(this);
    m_Lock = std::make_unique<LandLockState>(this);
    m_Grow = std::make_unique<LandGrowState>(this);
    m_Ripe = std::make_unique<LandRipeState>(this);
    m_CanUnLock = std::make_unique<LandCanUnLockState>(this);
    m_StateBase = nullptr;
}

void LandCtrl::ResetCropState(bool isInit) {
    if (!m_LandData) return;
    const int state = m_LandData->curState;
    LandStateBase* chosen = nullptr;
    if (state == static_cast<int>(eLandState::Grow)) {
        // A growing plot whose time has run out turns ripe here, for example when it ripened while
        // no countdown was running. The setter without an event is enough, since this call itself
        // goes on to enter the ripe state.
        if (m_LandData->GetRipeSurplusTime() <= 0) {
            m_LandData->SetLandStateNoEvent(eLandState::Ripe);
            UpdateUI(static_cast<int>(eLandState::Ripe));
            chosen = m_Ripe.get();
        } else {
            UpdateUI(state);
            chosen = m_Grow.get();
        }
    } else {
        UpdateUI(state);
        switch (state) {
            case static_cast<int>(eLandState::Lock): chosen = m_Lock.get(); break;
            case static_cast<int>(eLandState::CanUnLock): chosen = m_CanUnLock.get(); break;
            case static_cast<int>(eLandState::Idle): chosen = m_Idle.get(); break;
            case static_cast<int>(eLandState::Ripe): chosen = m_Ripe.get(); break;
            default: return;  // no such state: leave the plot as it is
        }
    }
    ChangeState(chosen, isInit);
}

// An idle plot has no group of its own: its state matches none of the four, so all are hidden.
void LandCtrl::UpdateUI(int state) {
    Show(m_ObjLock, state == static_cast<int>(eLandState::Lock));
    Show(m_ObjCanUnLock, state == static_cast<int>(eLandState::CanUnLock));
    Show(m_ObjGrow, state == static_cast<int>(eLandState::Grow));
    Show(m_ObjRipe, state == static_cast<int>(eLandState::Ripe));
}

void LandCtrl::ChangeState(LandStateBase* state, bool isInit) {
    // The same state is updated, not entered again: a plot that is still growing restarts its
    // countdown with the new remaining time, while its skeleton, hint and tap action stay.
    if (state == m_StateBase) {
        if (state) state->UpdateState();
        return;
    }
    if (m_StateBase && m_StateBase->isEnter) m_StateBase->Exit();
    m_StateBase = state;
    if (!state) return;
    // Clears the hint, the skeleton and the tap action of the previous state. This must precede
    // Enter, where the new state switches on what it needs; afterwards it would wipe that out.
    if (LandBtnTips* tips = m_LandBtnTips.get()) tips->SetTipsActiveType(eLandBtnTipsType::Normal, false);
    ShowSkeleton(false);
    m_OnClickLand = nullptr;
    state->Enter(isInit);
}

void LandCtrl::OnClick() {
    if (m_OnClickLand) {
        // Called through a copy, because the action can lead to ChangeState, which clears
        // m_OnClickLand; the function object must not be destroyed while it is running.
        auto action = m_OnClickLand;
        action();
    }
}

void LandCtrl::ShowHint(eFarmPlotHint hint, bool isShow) {
    // A hint other than Boost is shown as the finger.
    if (LandBtnTips* tips = landBtnTips())
        tips->SetTipsActiveType(hint == eFarmPlotHint::Boost ? eLandBtnTipsType::Boost : eLandBtnTipsType::Finger,
                                isShow);
}

bool LandCtrl::HintPosition(engine::Vec3& local) const {
    LandBtnTips* tips = landBtnTips();
    // On false, local keeps the value the caller passed in.
    if (!tips) return false;
    local = tips->transform().local_position();
    return true;
}

void LandCtrl::BobHint(engine::Vec3 local, bool fingerHeld) {
    if (LandBtnTips* tips = landBtnTips()) {
        // This is the same local position that HintPosition reads, so a caller can take the
        // resting place there and hand back moved positions here.
        tips->transform().set_local_position(local);
        tips->SetFingerHeld(fingerHeld);
    }
}

void LandCtrl::ShowSkeleton(bool show) {
    if (SkeletonAnimCtrl* ctrl = m_SkeletonAnimCtrl.get())
        if (ctrl->game_object()->active_self() != show) ctrl->game_object()->set_active(show);
}

void LandCtrl::SetSoil(const char* spriteName) {
    SpriteHandler::S()->SetSpriteRenderer(m_IconLand.get(), kMainAtlas, spriteName);
}

void LandCtrl::OnDestroy() {
    // Leaving the state cancels a growing plot's countdown. Its callback holds a bare pointer to
    // the state object, which is destroyed along with the plot.
    if (m_StateBase && m_StateBase->isEnter) m_StateBase->Exit();
    m_StateBase = nullptr;
}

engine::FieldTable LandCtrl::Fields() {
    return {engine::field("m_SkeletonAnimCtrl", &LandCtrl::m_SkeletonAnimCtrl),
            engine::field("m_ObjLock", &LandCtrl::m_ObjLock),
            engine::field("m_ObjCanUnLock", &LandCtrl::m_ObjCanUnLock),
            engine::field("m_ObjGrow", &LandCtrl::m_ObjGrow),
            engine::field("m_ObjRipe", &LandCtrl::m_ObjRipe),
            engine::field("m_LandBtnTips", &LandCtrl::m_LandBtnTips),
            engine::field("m_IconTips", &LandCtrl::m_IconTips),
            engine::field("m_IconLand", &LandCtrl::m_IconLand),
            engine::field("m_SpriteCdProgress", &LandCtrl::m_SpriteCdProgress),
            engine::field("m_TxtCD", &LandCtrl::m_TxtCD)};
}

// Lock

void LandLockState::Enter(bool isInit) {
    LandStateBase::Enter(isInit);
    m_CropCtrl->SetSoil("zjm_bg_di003");
}

// CanUnLock

void LandCanUnLockState::Enter(bool isInit) {
    LandStateBase::Enter(isInit);
    // Each entry arms the video again; the flag is set once a payout has been used.
    m_IsAddAds = false;
    m_CropCtrl->SetSoil("zjm_bg_di003");
    m_CropCtrl->set_OnClickLand([this] { SeeAds(); });
}

void LandCanUnLockState::SeeAds() {
    if (m_IsAddAds) return;
    LandCtrl* ctrl = m_CropCtrl;
    // The answer comes later, when the plot may be gone. The plot owns this state object, so the
    // callback touches neither until the Ref has shown that the plot still exists.
    engine::Ref<LandCtrl> alive(ctrl);
    Morvik::CustomExtensions::PlayAd("unlock_tudi", Morvik::Run<bool>([this, alive](bool) {
                                         LandCtrl* ctrl = alive.get();
                                         if (!ctrl || !ctrl->landData()) return;
                                         LandData* land = ctrl->landData();
                                         // A payout that reaches a plot no longer waiting for it unlocks nothing twice.
                                         if (land->curState != static_cast<int>(eLandState::CanUnLock)) return;
                                         // Set ahead of the record change, so a further tap during
                                         // this stay starts no second video.
                                         m_IsAddAds = true;
                                         if (engine::GameObject* canUnLock = ctrl->ObjCanUnLock())
                                             canUnLock->set_active(false);
                                         // The unlock is the video's reward: it is committed now, whatever
                                         // becomes of the animation below.
                                         land->SetCropId(-1, 0);
                                         // Runs after the unlock is written, so the check already
                                         // sees this plot in its new state.
                                         if (LandsData* lands = FarmDataMgr::GetLandsData())
                                             lands->CheckCanUnLockIndex();

                                         EffCtrl* effects = EffCtrl::S();
                                         engine::GameObject* eff =
                                             effects ? effects->GetObjByName("eff_spin_land_lock") : nullptr;
                                         if (!eff) return;
                                         auto* player = eff->get_component<PlaySkeletonAnim>();
                                         // A pooled effect may have been given its player on an
                                         // earlier use, so one is added only when the lookup finds
                                         // none.
                                         if (!player) player = eff->add_component<PlaySkeletonAnim>();
                                         eff->set_parent(ctrl->game_object(), false);
                                         // Scale, position and rotation are all set anew, since a
                                         // pooled object can still carry those of its last use.
                                         eff->transform().set_local_scale({0.7f, 0.7f, 0.7f});
                                         eff->transform().set_local_position({0, 0, 0});
                                         eff->transform().set_local_rotation(0);
                                         eff->set_active(true);
                                         // The effect now hangs under the plot and can be
                                         // destroyed with it before the animation ends, so the
                                         // callback looks it up again before recycling.
                                         engine::Ref<engine::GameObject> effRef(eff);
                                         player->PlayAnim("PaDi", false, [effRef] {
                                             if (engine::GameObject* done = effRef.get())
                                                 if (EffCtrl* pool = EffCtrl::S()) pool->Recycle(done);
                                         });
                                     }),
                                     Morvik::Run<>(), "Reward0", "MainReward");
}

// Idle

void LandIdleState::Enter(bool isInit) {
    LandStateBase::Enter(isInit);
    // A plot that becomes idle during play can change which idle plot is the first, so the farm
    // places the finger again. The initial setup skips this.
    if (!isInit)
        if (FarmMgr* farm = FarmMgr::S()) farm->SetFirstIdleFingerShow();
    if (LandBtnTips* tips = m_CropCtrl->landBtnTips()) tips->SetNormalSprite(kMainAtlas, "zjm_icon_main003");
    m_CropCtrl->SetSoil("zjm_bg_di002");
    // The tap passes no plot along. The panel plants into the first idle plot, which need not be
    // the one that was tapped.
    m_CropCtrl->set_OnClickLand([] {
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenTopPanel(UIID::CropsPanel);
    });
}

// Grow

void LandGrowState::Enter(bool isInit) {
    LandStateBase::Enter(isInit);
    // None differs from both growing stages, so the first ShowCD starts an animation even if the
    // previous crop ended in the same stage.
    curState = eCropsSkeletonState::None;
    m_CropCtrl->ShowSkeleton(true);
    // Comes before HandleCD, whose first ShowCD already plays an animation and needs this crop's
    // graphics in place.
    if (SkeletonAnimCtrl* anim = m_CropCtrl->skeletonAnimCtrl()) anim->SetGraphicInfo(m_CropCtrl->landData()->cropId);
    HandleCD();
    m_CropCtrl->set_OnClickLand([this] { Boost(); });
    // Planting takes this plot out of the idle ones, so the finger may have to move to another.
    if (!isInit)
        if (FarmMgr* farm = FarmMgr::S()) farm->SetFirstIdleFingerShow();
    // Follows the finger update, so this plot ends up with the boost bubble even if that update
    // touched its hint.
    if (LandBtnTips* tips = m_CropCtrl->landBtnTips()) tips->SetTipsActiveType(eLandBtnTipsType::Boost, true);
}

void LandGrowState::UpdateState() {
    // Reached when the record is applied again while the crop is still growing; the countdown then
    // starts over from the time now left.
    if (isEnter) HandleCD();
}

void LandGrowState::Exit() {
    // Stopped before the base Exit, so no further tick works on a state that has been left.
    CancleCD();
    LandStateBase::Exit();
}

void LandGrowState::HandleCD() {
    // The old timer goes first, so a plot never has two countdowns running.
    CancleCD();
    const std::int64_t rem = m_CropCtrl->landData()->GetRipeSurplusTime();
    ShowCD(rem);
    if (rem < 1 || !isEnter) return;  // ShowCD has turned the plot ripe
    Morvik::Timer* timer = Morvik::Timer::S();
    if (!timer) return;
    m_Timer = timer;
    // The count is shared, so it survives the callback being copied and each call adds to the same
    // number. With rem 90 the first call shows 89 and the ninetieth shows 0, which turns the plot
    // ripe. The value comes from counting calls; the record is not asked again until the next
    // HandleCD.
    auto calls = std::make_shared<std::int64_t>(0);
    // The repeat count equals the remaining time, capped at 1 << 30 so that the 64-bit value fits
    // an int.
    timerCD = timer->Post2Really(
        [this, rem, calls](int) {
            ++*calls;
            ShowCD(rem - *calls);
        },
        1.0f, static_cast<int>(std::min<std::int64_t>(rem, 1 << 30)));
}

void LandGrowState::CancleCD() {
    // -1 stands for no timer, so a second call cancels nothing. The Ref covers a timer manager
    // that is already gone.
    if (timerCD >= 0)
        if (Morvik::Timer* timer = m_Timer.get()) timer->Cancel(timerCD);
    timerCD = -1;
}

eCropsSkeletonState LandGrowState::GetSkeletonState(std::int64_t surplus) const {
    const int grow = m_CropCtrl->landData()->m_growTime;
    // f is the share of the growth time still left. With m_growTime 600, a surplus of 450 gives
    // 0.75 and Anim2, 300 gives exactly 0.5 and still Anim2, and 299 gives Anim1. A growth time of
    // zero counts as nothing left, which also avoids the division.
    const double f = grow > 0 ? std::clamp(static_cast<double>(surplus) / grow, 0.0, 1.0) : 0.0;
    return f >= 0.5 ? eCropsSkeletonState::Anim2 : eCropsSkeletonState::Anim1;
}

void LandGrowState::ShowCD(std::int64_t value) {
    LandData* land = m_CropCtrl->landData();
    const eCropsSkeletonState stage = GetSkeletonState(value);
    // The animation starts on a change of stage only; otherwise each tick would start it over.
    if (stage != curState) {
        curState = stage;
        if (SkeletonAnimCtrl* anim = m_CropCtrl->skeletonAnimCtrl()) anim->PlayAnim(stage);
    }
    if (engine::TextRenderer* text = m_CropCtrl->TxtCD())
        text->set_text(HttpTime::FormatTimeEx3(std::max<std::int64_t>(value, 0)));
    // The bar widens as the time runs out, up to 1.06. With m_growTime 600 and 150 left, f is 0.25
    // and the width 0.75 * 1.06 = 0.795.
    const double f = land->m_growTime > 0 ? std::clamp(static_cast<double>(value) / land->m_growTime, 0.0, 1.0) : 0.0;
    if (engine::SpriteRenderer* bar = m_CropCtrl->SpriteCdProgress())
        bar->set_size({static_cast<float>((1 - f) * 1.06), 0.15f});
    // Kept last, since turning ripe can move the plot on to another state while this call is still
    // running.
    if (value < 1) land->SetLandState(eLandState::Ripe);
}

void LandGrowState::Boost() {
    PlayerInfoData* player = PlayerInfoMgr::data();
    DiamondData* diamonds = player ? player->diamondData.get() : nullptr;
    // The negative amount makes this call both the check and the payment, and the time is
    // shortened only when it succeeds. Missing player data ends at the same tip as too few
    // diamonds.
    if (diamonds && diamonds->AddDiamondSum(-Define::DIAMOND_SINGLE_BOOST_SPEND)) {
        PlayFarmSound("boost_normal");
        m_CropCtrl->landData()->Boost(Define::DIAMOND_BOOST_TIME);
        Morvik::EventSystem::S()->Send(TaskEventId::AddDailyTimes, static_cast<int>(ETaskDailyType::SingleSpeedUp));
        Morvik::AnalyticsHub::CustomEvent("speed_one", "0");
        return;
    }
    GameTips::ShowSingleTipsMsg({TipsType::DiamondGet});
}

// Ripe

void LandRipeState::Enter(bool isInit) {
    LandStateBase::Enter(isInit);
    m_CropCtrl->set_OnClickLand([this] { Harvest(); });
    m_CropCtrl->SetSoil("zjm_bg_di001");
    if (LandBtnTips* tips = m_CropCtrl->landBtnTips()) tips->SetTipsActiveType(eLandBtnTipsType::Ripe, true);
    m_CropCtrl->ShowSkeleton(true);
    if (SkeletonAnimCtrl* anim = m_CropCtrl->skeletonAnimCtrl()) {
        anim->SetGraphicInfo(m_CropCtrl->landData()->cropId);
        // The growing state uses the first two animations; the third belongs to the ripe crop.
        anim->PlayAnim(eCropsSkeletonState::Anim3);
    }
    // Replaces the ripe face set above with the icon bubble when the crop has a worm.
    ShowUI();
}

void LandRipeState::ShowUI() {
    LandBtnTips* tips = m_CropCtrl->landBtnTips();
    if (!tips) return;
    const bool worm = m_CropCtrl->landData()->isHasWorn;
    tips->SetTipsActiveType(worm ? eLandBtnTipsType::Normal : eLandBtnTipsType::Ripe, true);
    tips->SetNormalSprite(kMainAtlas, worm ? "zjm_icon_main001" : "zjm_icon_main002");
}

void LandRipeState::Harvest() {
    LandData* land = m_CropCtrl->landData();
    // A worm holds the harvest back: this tap only asks the player. Either answer removes the worm
    // and leaves the plot ripe, so it takes another tap to reap.
    if (land->isHasWorn) {
        // The tip can outlast the plot, so the answer counts only while the plot exists.
        engine::Ref<LandCtrl> alive(m_CropCtrl);
        GameTips::ShowTipsMsg({TipsType::Worm, Morvik::Run<bool>([this, alive](bool isSeeAds) {
                                   if (alive) OnWormAnswer(isSeeAds);
                               })});
        return;
    }
    const int cropId = land->cropId;
    Morvik::AnalyticsHub::CustomEvent("shouhuo", static_cast<std::int64_t>(cropId));
    PlayFarmSound("ripe");
    // Counted before the order is checked, so the harvest that completes an order opens the chat
    // at once.
    if (CropsData* crops = FarmDataMgr::GetCropsData()) crops->AddReapSum(cropId, 1);
    if (IsCurOrderReadyToHandIn()) {
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenTopPanel(ChatUIID::MainPanel);
        Morvik::EventSystem::S()->Send(EventID::OnGuideOrderComplete);
    }

    engine::Transform& plot = m_CropCtrl->transform();
    const engine::Vec3 at = plot.position();
    if (EffCtrl* effects = EffCtrl::S()) {
        if (engine::GameObject* flying = effects->GetObjByName("eff_crop_ripe_move")) {
            auto* crops = flying->get_component<EffCropsCtrl>();
            if (FarmMgr* farm = FarmMgr::S()) flying->set_parent(farm->game_object());
            if (crops) {
                flying->set_active(true);
                // The crop flies from half a unit above the plot to the house; without a farm
                // manager the goal is the plot's own position.
                const engine::Vec3 house = FarmMgr::S() ? FarmMgr::S()->HousePos() : at;
                crops->SetPosScale(at + engine::Vec3{0, 0.5f, 0}, house, 0.5f);
                crops->SetSpriteRenderer(kCropsAtlas, CropIconName(cropId));
                crops->Play();
            } else {
                // Without its controller the effect cannot fly, so it goes back to the pool
                // unused.
                effects->Recycle(flying);
            }
        }
        effects->PlayPosEffect(&plot, at, "eff_crop_harvest", false);
        effects->PlayRipeResultEff(&plot, cropId);
        effects->PlayRipeRedpacketEff(at);
    }
    Morvik::CreditServerMgr::S()->MissionSingleSubmit("shouhuo_red", true);
    // Emptying the record comes last: it can take the plot out of the ripe state, and the effects
    // above still belong to the crop just reaped.
    land->SetCropId(-1, 0);
}

void LandRipeState::OnWormAnswer(bool isSeeAds) {
    LandData* land = m_CropCtrl->landData();
    // Only a true answer brings the sound and the reward tip; the worm goes in both cases.
    if (isSeeAds) {
        PlayFarmSound("diamond");
        GameTips::ShowTipsMsg({TipsType::DiamondReward, 100, std::string("恭喜赶走了害虫")});
    }
    land->isHasWorn = false;
    // The flag is written straight into the field, so the record has to be marked as changed by
    // hand.
    land->SetDataDirty();
    // The worm is noted on the crop's record as well as on the plot's, so both are cleared.
    if (CropData* crop = FarmDataMgr::GetCropByKey(land->cropId)) crop->SetAppearWorm(false);
    // Brings the ripe basket back in place of the worm icon.
    ShowUI();
}

}  // namespace Tallowin::Game
