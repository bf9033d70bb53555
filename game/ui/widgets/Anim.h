/*
 * Separates the tween builders, which are static and take the transform or image to animate as an
 * argument, from the components that live in the scene. Anim holds no state, so the sequence a
 * builder returns is the caller's handle on the running tween. SequenceAnim instead keeps its two
 * sequences as members and shares them through accessors. ImagesAnim keeps its sprites, timer id
 * and position private and lets other code read just the position.
 */
#pragma once
// Looping tween presets, and the components that play them: a bob and sway
// loop restarted each time its object is enabled, and a row of images
// cycling the sprites of the wheel atlas.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"
#include "engine/ui/graphics/Image.h"

namespace Tallowin::Game {

class Anim {
public:
    Anim() = delete;
    using Seq = engine::SequencePtr;

    static Seq PlayBreathEffect(engine::Transform& trs, float duration, float delay, int loop);
    static Seq PlayJellyEffect(engine::Transform& trs, float s, float dur, int loop);
    static Seq PlayShakeEffect(engine::Transform& trs, float dur);
    static Seq PlayRotateEffect(engine::Transform& trs, float degree, float duration, int loop);
    static Seq PlayLargenEffect(engine::Transform& trs, float duration);
    static Seq PlayMoveX(engine::Transform& trs, float endPos, float duration);
    static Seq PlayMoveY(engine::Transform& trs, float endPos, float duration);
    static Seq PlayMoveUpDown(engine::Transform& trs, float range, float duration);
    static Seq PlayPingPongMoveX(engine::Transform& trs, float range, float duration);
    static Seq PlayShine(engine::Image& image, float dur, float delay, float scale);
};

class SequenceAnim : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_TrsPlay;
    float m_Duration = 0.2f;
    float m_Angle = 12.5f;

    void Kill();
    // The reference follows the member, so a caller holding it sees a new sequence once the member
    // is reassigned, and must not use it after the component is gone. Copy the pointer to keep
    // hold of one particular sequence.
    const engine::SequencePtr& moveSequence() const { return m_Sequene; }
    const engine::SequencePtr& swaySequence() const { return m_Sequene2; }
    static engine::FieldTable Fields();

protected:
    void OnEnable() override;

private:
    engine::SequencePtr m_Sequene;
    engine::SequencePtr m_Sequene2;
};

class ImagesAnim : public engine::Component {
public:
    static constexpr const char* ATLAS = "sprite_atlas_wheel";

    std::vector<engine::Ref<engine::Image>> m_ArrImages;
    std::vector<std::string> m_Names;
    float m_Duration = 1;

    int currentIndex() const { return m_CurrentIndex; }
    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Step();

    std::vector<std::shared_ptr<engine::Sprite>> m_SpritesArray;
    int m_TimerID = 0;
    int m_CurrentIndex = 0;
};

}  // namespace Tallowin::Game
