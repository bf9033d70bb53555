#pragma once
// The hint bubble over a plot: one of three faces (an icon, the boost, the
// ripe basket) on the bubble's background, and the finger marker beside it,
// which shows while the bubble itself is hidden.
#include <string>

#include "engine/render/scene/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/GameObject.h"

namespace Tallowin::Game {

enum class eLandBtnTipsType { Normal = 0, Boost = 1, Finger = 2, Ripe = 3 };

class LandBtnTips : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_ObjNormal, m_ObjBoost, m_ObjFinger, m_ObjRipe;
    engine::Ref<engine::SpriteRenderer> m_NormalSprite;
    // The bubble's own background; its object is the bubble.
    engine::Ref<engine::SpriteRenderer> m_ThisSprite;

    void SetTipsActiveType(eLandBtnTipsType type, bool isShow);
    // Shows or hides the bubble, only when that changes it.
    void SetActive(bool isActive);
    void SetNormalSprite(const std::string& atlasName, const std::string& spriteName);
    // Whether the bubble is shown.
    bool activeSelf() const;
    // Whether the finger marks this plot (it may be held back from the screen meanwhile).
    bool fingerShown() const { return m_FingerWanted; }
    // Keeps the finger off the screen while something else points the player
    // somewhere (a guide step, a panel or a tip); it comes back when released.
    void SetFingerHeld(bool held);
    bool fingerOnScreen() const;

    static engine::FieldTable Fields();

private:
    engine::GameObject* bubble() const;
    void ShowFinger();

    bool m_FingerWanted = false;
    bool m_FingerHeld = false;
};

}  // namespace Tallowin::Game
