#pragma once
// The two tip kinds with no game content (the waiting spinner and the input
// mask) and the countdown close button a tip template may carry.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "game/tips/TipsBase.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Tallowin::Game {

// A spinning wheel of dots; the background dims unless the request asks for it clear.
class TipsWaitting : public TipsBase {
public:
    static constexpr float PARENT_TURN_SECONDS = 2;
    static constexpr float CHILD_ROUND_SECONDS = 2.4f;
    static constexpr float CHILD_TURN_SECONDS = 1.3f;
    static constexpr float CHILD_STAGGER_SECONDS = 0.1f;

    void Init(TipsPanel* host, const Morvik::EventParams& parm) override;
    void RecycleSelf() override;
    void SetChildRot();

    engine::Ref<engine::GameObject> m_TrsParent;
    std::vector<engine::Ref<engine::GameObject>> m_ArrChildTrs;
    engine::Ref<engine::Image> m_Bg;
    int m_Timers = -1;

    static engine::FieldTable Fields();

protected:
    void OnDestroy() override { StopAll(); }

private:
    void StopAll();
    void KillChildTweens();
};

// A clear full-size blocker of touches below it; only a recycle removes it.
class TipsMask : public TipsBase {
public:
    void OnCreate() override { m_IsInit = true; }
    void Init(TipsPanel* host, const Morvik::EventParams& parm) override;

    engine::Ref<engine::Image> m_ImgBg;
    engine::Ref<engine::GameObject> m_TrsChild;
    bool m_IsInit = false;

    static engine::FieldTable Fields();
};

// A close button that counts down from Sec before a press closes.
class TimeClose : public engine::Component {
public:
    int Sec = 5;
    int m_RepectCount = 0;

    void SetListener(std::function<void()> callback) { m_ClickAction = std::move(callback); }
    void StartClose();

    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Show();
    void OnTick(int);
    void OnClick();

    engine::Button* m_Btn = nullptr;
    engine::Text* m_Txt = nullptr;
    int m_CDTimer = -1;
    engine::UiListenerId m_ClickListener{};
    std::function<void()> m_ClickAction;
};

}  // namespace Tallowin::Game
