#pragma once
// The view controller of one plot: it shows the plot record and acts on
// taps through one state object per plot state, exactly one running. It
// never decides a state itself: it re-reads the record whenever the farm
// manager relays the record's state event for its plot.
#include <functional>
#include <memory>

#include "engine/render/scene/SpriteRenderer.h"
#include "engine/render/scene/TextRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"
#include "framework/core/time/Timer.h"
#include "game/farm/FarmData.h"
#include "game/farm/ports/FarmPlotView.h"
#include "game/ui/farm/LandBtnTips.h"
#include "game/ui/farm/SkeletonAnimCtrl.h"

namespace Tallowin::Game {

class LandCtrl;

class LandStateBase {
public:
    explicit LandStateBase(LandCtrl* ctrl) : m_CropCtrl(ctrl) {}
    virtual ~LandStateBase() = default;
    virtual void Enter(bool isInit) {
        (void)isInit;
        isEnter = true;
    }
    virtual void UpdateState() {}
    virtual void Exit() { isEnter = false; }

    LandCtrl* m_CropCtrl;
    bool isEnter = false;
};

class LandLockState : public LandStateBase {
public:
    using LandStateBase::LandStateBase;
    void Enter(bool isInit) override;
};

class LandCanUnLockState : public LandStateBase {
public:
    using LandStateBase::LandStateBase;
    void Enter(bool isInit) override;
    // Plays the unlock video; its payout unlocks the plot at once.
    void SeeAds();

    bool m_IsAddAds = false;
};

class LandIdleState : public LandStateBase {
public:
    using LandStateBase::LandStateBase;
    void Enter(bool isInit) override;
};

class LandGrowState : public LandStateBase {
public:
    using LandStateBase::LandStateBase;
    void Enter(bool isInit) override;
    void UpdateState() override;
    void Exit() override;

    void HandleCD();
    void CancleCD();
    void ShowCD(std::int64_t value);
    eCropsSkeletonState GetSkeletonState(std::int64_t surplus) const;
    // Spends the boost's diamonds and moves the ripe time earlier.
    void Boost();

    int timerCD = -1;
    eCropsSkeletonState curState = eCropsSkeletonState::None;

private:
    // The timer service the countdown runs on; gone when the runtime ends first.
    engine::Ref<Morvik::Timer> m_Timer;
};

class LandRipeState : public LandStateBase {
public:
    using LandStateBase::LandStateBase;
    void Enter(bool isInit) override;
    void ShowUI();
    void Harvest();
    // The worm tip's answer: true when the removal was paid with a video.
    void OnWormAnswer(bool isSeeAds);
};

class LandCtrl : public engine::Component, public IFarmPlotView {
public:
    using OnClickLandArea = std::function<void()>;

    engine::Ref<SkeletonAnimCtrl> m_SkeletonAnimCtrl;
    engine::Ref<engine::GameObject> m_ObjLock, m_ObjCanUnLock, m_ObjGrow, m_ObjRipe;
    engine::Ref<LandBtnTips> m_LandBtnTips;
    engine::Ref<engine::SpriteRenderer> m_IconTips;  // not used
    engine::Ref<engine::SpriteRenderer> m_IconLand;
    engine::Ref<engine::SpriteRenderer> m_SpriteCdProgress;
    engine::Ref<engine::TextRenderer> m_TxtCD;

    // Once per plot at farm start: the record of that index, made when missing.
    void OnInit(int index) override;
    // Re-reads the record and runs the matching state.
    void ResetCropState(bool isInit) override;
    // Runs the running state's tap action, if any.
    void OnClick() override;
    void InitState();
    void UpdateUI(int state);
    void ChangeState(LandStateBase* state, bool isInit);

    int LandIndex() const override { return m_LandIndex; }
    LandBtnTips* landBtnTips() const { return m_LandBtnTips.get(); }
    engine::SpriteRenderer* IconLand() const { return m_IconLand.get(); }
    engine::GameObject* ObjCanUnLock() const { return m_ObjCanUnLock.get(); }
    engine::SpriteRenderer* SpriteCdProgress() const { return m_SpriteCdProgress.get(); }
    engine::TextRenderer* TxtCD() const { return m_TxtCD.get(); }
    LandData* landData() const override { return m_LandData; }
    SkeletonAnimCtrl* skeletonAnimCtrl() const { return m_SkeletonAnimCtrl.get(); }
    // Shows or hides the crop's skeleton object.
    void ShowSkeleton(bool show);
    void SetSoil(const char* spriteName);

    void set_OnClickLand(OnClickLandArea action) { m_OnClickLand = std::move(action); }
    void clear_OnClickLand() { m_OnClickLand = nullptr; }
    bool hasClickAction() const { return static_cast<bool>(m_OnClickLand); }
    LandStateBase* stateBase() const { return m_StateBase; }

    LandLockState* landLockState() const { return m_Lock.get(); }
    LandCanUnLockState* landCanUnLock() const { return m_CanUnLock.get(); }
    LandIdleState* landIdleState() const { return m_Idle.get(); }
    LandGrowState* landGrowState() const { return m_Grow.get(); }
    LandRipeState* landRipeState() const { return m_Ripe.get(); }

    engine::Transform& plotTransform() override { return transform(); }
    void ShowHint(eFarmPlotHint hint, bool isShow) override;
    bool HintPosition(engine::Vec3& local) const override;
    void BobHint(engine::Vec3 local, bool fingerHeld) override;

    static engine::FieldTable Fields();

protected:
    void OnDestroy() override;

private:
    int m_LandIndex = -1;
    LandData* m_LandData = nullptr;
    OnClickLandArea m_OnClickLand;
    LandStateBase* m_StateBase = nullptr;
    std::unique_ptr<LandLockState> m_Lock;
    std::unique_ptr<LandCanUnLockState> m_CanUnLock;
    std::unique_ptr<LandIdleState> m_Idle;
    std::unique_ptr<LandGrowState> m_Grow;
    std::unique_ptr<LandRipeState> m_Ripe;
};

// The plot controller behind a plot view of the farm, if that is one.
inline LandCtrl* AsLandCtrl(IFarmPlotView* plot) { return dynamic_cast<LandCtrl*>(plot); }

// The sounds of the farm, by their short names ("ripe"), from "Resources/Sounds/".
int PlayFarmSound(const std::string& name);

}  // namespace Tallowin::Game
