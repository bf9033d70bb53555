#pragma once
// The row of online red packets inside the sign-in panel: a progress bar and
// one box per red packet, in id order. A box shows its state (claimed,
// counting now, waiting, ready); the one counting shows its seconds and
// redraws every second, the others redraw when the boxes change. The row
// listens only while it is shown.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/events/EventSystem.h"

namespace Tallowin::Game {

class OnlineRewardDataItem;

class OnlineBtnItem : public engine::Component {
public:
    engine::Ref<engine::Button> m_BtnMain;
    engine::Ref<engine::GameObject> m_TrsRot;        // counting indicator, with its animator
    engine::Ref<engine::GameObject> m_TrsRotGet;     // ready indicator
    engine::Ref<engine::GameObject> m_TrsRightIcon;  // claimed check mark
    engine::Ref<engine::Text> m_Txtmp;
    engine::Ref<engine::GameObject> m_ImgGift;  // the opened gift of a claimed box

    engine::Animator* m_AnimRot = nullptr;
    int m_Index = 0;
    OnlineRewardDataItem* item = nullptr;

    void Init(int index);
    // The counting box's seconds.
    void RefreshCD(int sum);
    void RefreshShow(int cdIndex);
    void OnClickBtn() {}

    // A waiting box's minutes: seconds / 60 to the nearest whole, a half to the even one.
    static std::string WaitingText(int seconds);

    static engine::FieldTable Fields();
};

class OnlineRewardRoot : public engine::Component {
public:
    engine::Ref<engine::Image> m_ImgPro;
    std::vector<engine::Ref<OnlineBtnItem>> m_ArrOnlineBtnItem;
    int m_CurCDIndex = -1;

    void RefreshShow(int key, const Morvik::EventParams& parm);
    void RefreshCD(int index, int cd);

    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Listen(bool on);
    bool m_Listening = false;
};

}  // namespace Tallowin::Game
