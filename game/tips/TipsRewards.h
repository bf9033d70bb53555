#pragma once
// The tips that show a reward: diamonds, cash paid by the server, and a
// completed order.
#include <string>

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "game/tips/TipsBase.h"

namespace Tallowin::Game {

// The diamonds are credited as the tip shows them, so closing the host or
// quitting loses none; a single request for a showing tip adds its diamonds
// to it.
class TipsDiamondReward : public TipsAdsAnimBase {
public:
    void Init(TipsPanel* host, const Morvik::EventParams& parm) override;
    void Refresh(TipsPanel* host, const Morvik::EventParams& parm) override;
    void CloseSelf() { RecycleSelf(); }

    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnOK;
    engine::Ref<engine::Text> m_TmpReward;
    engine::Ref<engine::Text> m_TmpDesc;
    engine::Ref<engine::GameObject> m_Partisystem;  // plays its animator's first state
    int reward = 0;

    static engine::FieldTable Fields();

protected:
    void OnCreate() override;

private:
    void Credit(int diamonds);
    void ShowReward();
};

class TipsCash : public TipsAnimBase {
public:
    void Init(TipsPanel* host, const Morvik::EventParams& parm) override;

    engine::Ref<engine::Text> m_TmpSum;
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnOk;

    static engine::FieldTable Fields();
};

class TipsOrderReward : public TipsBase {
public:
    void Init(TipsPanel* host, const Morvik::EventParams& parm) override;

    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnOK;
    engine::Ref<engine::Text> m_TmpLevel;
    engine::Ref<engine::Text> m_TmpReward;

    static engine::FieldTable Fields();

protected:
    void OnCreate() override;
};

}  // namespace Tallowin::Game
