#pragma once
// The pop-up panel bases of the game: a panel that plays an animator state
// when it opens and another on OnCloseWithAnim(), and closes itself when the
// close state ends. The variants differ in their state names and in whether
// a missing animator is a template error. Without an animator, or without a
// close state that can reach its end, the panel closes at once instead of
// staying open for good. The engine's animator raises a state's end after
// its length whatever its clip holds, so a template need not name an end
// event for the panel to close.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace engine {
class Button;
}

namespace Tallowin::Game {

// The back key on a panel that floats over others: it does what the close
// button does, and never reaches the panels below it, even while that button
// cannot be pressed.
Morvik::BackKeyCodeResult PressOnBackKey(engine::Button* close);

class AbstractAnimPanelFather : public Morvik::AbstractPanel {
public:
    // Starts the close animation.
    virtual void OnCloseWithAnim() {}
    // Closes the panel through its page.
    void OnCloseSelf() { CloseSelfPanel(); }

protected:
    void OnUIInit() override {}
    void OnOpen() override {}
    void OnClose() override {}
    void OnPanelOpen(const Morvik::EventParams&) override {}
};

// The shared machinery of the variants.
class AnimPopPanelBase : public AbstractAnimPanelFather {
public:
    engine::Animator* animator() const { return m_Animator.get(); }
    // The close state has been started and has not ended yet.
    bool isClosing() const { return m_Closing; }
    void OnCloseWithAnim() override;

protected:
    virtual std::string OpenStateName() const = 0;
    virtual std::string CloseStateName() const = 0;
    // A variant whose template must carry an animator logs its absence.
    virtual bool RequiresAnimator() const { return true; }

    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    void BeforDestroy() override;

private:
    void OnStateEnd(const std::string& state);
    bool CanPlayToEnd(const std::string& state) const;

    engine::Ref<engine::Animator> m_Animator;
    bool m_Closing = false;
};

class AbstractAnimPopPanel : public AnimPopPanelBase {
public:
    std::string openAnimName = "PanelOpen";
    std::string closeAnimName = "PanelClose";

    // PanelFields plus "openAnimName" and "closeAnimName".
    static engine::FieldTable PopPanelFields();

protected:
    std::string OpenStateName() const override { return openAnimName; }
    std::string CloseStateName() const override { return closeAnimName; }
    bool RequiresAnimator() const override { return false; }
};

class AbstractAnimPopBigPanel : public AnimPopPanelBase {
protected:
    std::string OpenStateName() const override { return "BigPanelOpen"; }
    std::string CloseStateName() const override { return "BigPanelClose"; }
};

class AbstractAnimPopSmallPanel : public AnimPopPanelBase {
protected:
    std::string OpenStateName() const override { return "PanelOpen"; }
    std::string CloseStateName() const override { return "PanelClose"; }
};

class AbstractAnimCropsPanel : public AnimPopPanelBase {
public:
    void OnCloseWithAnim() override;

protected:
    std::string OpenStateName() const override { return "anim_crop_up"; }
    std::string CloseStateName() const override { return "anim_crop_dowm"; }
};

}  // namespace Tallowin::Game
