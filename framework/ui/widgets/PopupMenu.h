#pragma once
// Pop-up button menus. A controller button unfolds sub-buttons out of a
// content root, stacked along a direction, and folds them back; an optional
// arrow turns to 180 degrees while unfolded. Every move first stops the item's
// running tweens and takes distance / speed seconds, so a click during a move
// reverses it from where the items are.
//   PopupMenu        sub-buttons used from the last child backwards, filled by code
//   CustomPopopMeau  the same stacking for template-made buttons (every child)
//   PopupAction      content roots sliding between two fixed local positions
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

namespace Morvik {

// What the two stacking menus share: the controller button toggles them, and they start folded.
class PopupMenuBase : public engine::Component {
public:
    enum class eState { kNone = 0, kPull = 1, kPop = 2 };

    void OnClickSelf();
    virtual void Pull(bool anim) = 0;
    virtual void Pop(bool anim) = 0;
    eState currentState() const { return m_CurrentState; }
    int buttonCount() const { return m_ButtonCount; }

    engine::Vec3 m_Direction{0, 1, 0};
    engine::Ref<engine::GameObject> m_ContextRoot;
    float m_AnimSpeed = 200;
    engine::Ref<engine::Button> m_ControllerButton;

protected:
    static engine::FieldTable BaseFields();
    void Awake() override;
    void OnDestroy() override;
    // Before the first fold.
    virtual void OnCreate() {}

    eState m_CurrentState = eState::kNone;
    int m_ButtonCount = 0;
};

class PopupMenu : public PopupMenuBase {
public:
    void set_controllerButtonText(const std::string& text);
    void ResetSubButtons() { m_ButtonCount = 0; }
    bool AddSubButton(const std::string& name, std::function<void()> onClick);
    engine::Transform* AddCustomSubButton(std::function<void()> onClick);
    void RotateDirImage(float angle, float duration);
    void Pull(bool anim) override;
    void Pop(bool anim) override;

    static engine::FieldTable Fields();

    engine::Ref<engine::Image> m_DirImage;

private:
    engine::Transform* TakeNextChild();
};

class CustomPopopMeau : public PopupMenuBase {
public:
    void Pull(bool anim) override;
    void Pop(bool anim) override;
    static engine::FieldTable Fields() { return BaseFields(); }

protected:
    void OnCreate() override;
};

struct PopItem {
    engine::Vec3 m_StartPos;  // local position of the content root when unfolded
    engine::Vec3 m_EndPos;    // and when folded
    engine::Ref<engine::GameObject> m_ContextRoot;
    float m_AnimSpeed = 200;
    engine::Ref<engine::Image> m_DirImage;

    // Each answers the move's duration.
    float Pop();
    float Pull();
};

class PopupAction : public engine::Component {
public:
    using eState = PopupMenuBase::eState;

    void OnClickControlButton();
    void Pop(bool anim);
    void Pull(bool anim);
    eState currentState() const { return m_CurrentState; }
    static engine::FieldTable Fields();

    std::vector<PopItem> m_PopItemArray;
    engine::Ref<engine::Button> m_ControlButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eState m_CurrentState = eState::kNone;
};

}  // namespace Morvik
