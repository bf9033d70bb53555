#pragma once
// The tips that offer something for diamonds or a video: speed up every
// crop, free diamonds, chase off a worm, the floating reward and the
// ripe-crop red packet.
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/events/Run.h"
#include "game/tips/TipsBase.h"

namespace Tallowin::Game {

class TipsBoost : public TipsAnimBase {
public:
    static constexpr int BOOST_TIME = 600;
    static constexpr int BOOST_COST = 100;

    void Init(TipsPanel* host, const Morvik::EventParams& parm) override;
    void Boost(int boostTime);
    // What Boost does, for a reward that comes after the tip closed.
    static void BoostFarm(int boostTime);

    engine::Ref<engine::Text> m_TmpTitle;
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnSpeed;
    engine::Ref<engine::Button> m_BtnHire;
    engine::Ref<engine::Text> m_TmpCount;
    engine::Ref<engine::GameObject> m_ObjectDiamond;
    engine::Ref<engine::GameObject> m_ObjectNoDiamond;
    bool m_IsEnough = false;

    static engine::FieldTable Fields();

private:
    void OnClickClose();
    void OnClickSpeed();
    void OnClickHire();
};

class TipsDiamondGet : public TipsAdsAnimBase {
public:
    static constexpr int VIDEO_DIAMONDS = 100;

    void Init(TipsPanel* host, const Morvik::EventParams& parm) override;

    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnGetDiamond;
    engine::Ref<engine::Text> m_TmpCount;

    static engine::FieldTable Fields();

private:
    void OnClickGet();
};

class TipsWorm : public TipsAdsAnimBase {
public:
    void Init(TipsPanel* host, const Morvik::EventParams& parm) override;

    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnAds;
    engine::Ref<engine::Button> m_BtnFree;
    Morvik::Run<bool> m_Action;

    static engine::FieldTable Fields();

private:
    // Runs the plot's callback once and forgets it.
    void Answer(bool isSeeAds);
};

class TipsRandomRward : public TipsAdsAnimBase {
public:
    static constexpr int VIDEO_DIAMONDS = 100;

    void Init(TipsPanel* host, const Morvik::EventParams& parm) override;
    static void GiveReward();

    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnAds;

    static engine::FieldTable Fields();
};

class TipsRipePack : public TipsAnimBase {
public:
    void Init(TipsPanel* host, const Morvik::EventParams& parm) override;

    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnAds;

    static engine::FieldTable Fields();
};

}  // namespace Tallowin::Game
