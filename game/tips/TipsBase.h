#pragma once
// The base classes of every tip view: a component on the root of each tip
// template, shown by the tips panel from a per-kind pool.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/events/UiEvent.h"
#include "framework/ads/AdViews.h"
#include "framework/core/events/EventSystem.h"
#include "game/core/ports/TipsService.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace Tallowin::Game {

class TipsPanel;

class TipsBase : public engine::Component {
public:
    TipsType TipsItemType() const { return m_TipsType; }
    TipsPanel* tipsPanel() const { return m_TipsPanel; }

    // Once, when the tip object is first made active.
    virtual void OnCreate() {}
    // Each time the object becomes active / inactive.
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void Trick() {}
    // Stores host and kind and resets the tip's placement.
    virtual void Init(TipsPanel* host, const Morvik::EventParams& parm);
    // Stores host and kind only: a refreshed tip keeps what it shows.
    virtual void Refresh(TipsPanel* host, const Morvik::EventParams& parm);
    virtual void RecycleSelf();
    // The button the back key presses while this tip is on top: its window's
    // close button; none for a tip that takes the key itself.
    virtual engine::Button* BackButton() const;

    static engine::FieldTable Fields() { return {}; }

protected:
    // Replaces every listener of the button with the action (tips are reused).
    static void Wire(engine::Button* button, std::function<void()> action);
    static void PlayTipSound(const std::string& name);
    // A rewarded video of the tag; onReward runs only after it paid out,
    // with this tip, or null when the tip has gone meanwhile.
    void PlayVideo(const std::string& tag, std::function<void(TipsBase* self)> onReward);

    void Awake() override { OnCreate(); }
    void OnEnable() override { OnShown(); }
    void OnDisable() override { OnHidden(); }

    TipsPanel* m_TipsPanel = nullptr;
    TipsType m_TipsType = TipsType::Waitting;

private:
    void Store(TipsPanel* host, const Morvik::EventParams& parm);
};

// A tip that opens and closes with animator states; it leaves its pool only
// when the close state has ended.
class TipsAnimBase : public TipsBase {
public:
    void Init(TipsPanel* host, const Morvik::EventParams& parm) override;
    void RecycleSelf() override;
    // The end of the close state returns the tip.
    void OnCloseSelf();

    std::string m_OpenName = "PanelOpen";
    std::string m_CloseName = "PanelClose";

    static engine::FieldTable Fields();

protected:
    void OnCreate() override;
    void OnDestroy() override;
    engine::Animator* Anim();

    engine::Animator* m_AnimSelf = nullptr;
    engine::UiListenerId m_EndListener{};
    bool m_Closing = false;
};

// Where a tip's native ad shows; its value's name is the placement id.
enum class MixView { None = 0, MixView = 1, MixViewPerson = 2 };

// An animated tip with a native ad that shows only while the tips panel is on top.
class TipsAdsAnimBase : public TipsAnimBase {
public:
    void Init(TipsPanel* host, const Morvik::EventParams& parm) override;
    void Register();
    void HandPanelUpdate(int id, const Morvik::EventParams& args);
    void ShowAd(int key, const Morvik::EventParams& args);
    bool adShowing() const { return m_AdShowing; }

    MixView m_MixView = MixView::None;
    float m_AdViewY = 0;  // the ad view's anchored Y position
    std::vector<int> whiteArr;

    // The tip's mixed view, on its own object (made when the tip has none).
    Morvik::AdMixViewView* adView() const { return m_View; }
    static engine::FieldTable Fields();

protected:
    void OnCreate() override;
    void OnShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void HideAd();
    void StopListening();
    bool m_Registered = false;
    bool m_AdShowing = false;
    Morvik::AdMixViewView* m_View = nullptr;
};

}  // namespace Tallowin::Game
