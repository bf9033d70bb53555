#pragma once
// The base of the framework's tween animation components, and the one that
// moves its node from a start to an end position.
#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"

namespace Morvik {

class TweenBehaviour : public engine::Component {
public:
    TweenBehaviour() = default;
    TweenBehaviour(const TweenBehaviour&) = default;

    virtual void StartAnim(float /*delayTime*/) {}
    virtual void StopAnim() {}

    // "m_DebugFlag", "m_AutoPlayOnStart", "m_IsLoop".
    static engine::FieldTable Fields();

protected:
    void Start() override {
        if (m_AutoPlayOnStart) StartAnim(0);
    }

    bool m_DebugFlag = false;
    bool m_AutoPlayOnStart = false;
    bool m_IsLoop = false;
};

class PositionTweenBehaviour : public TweenBehaviour {
public:
    PositionTweenBehaviour() = default;
    PositionTweenBehaviour(const PositionTweenBehaviour& other);

    engine::Vec3 startPos() const { return m_StartPos; }
    engine::Vec3 endPos() const { return m_EndPosition; }
    const engine::TweenPtr& tweener() const { return m_Tweener; }

    void StartAnim(float delayTime) override;
    void StopAnim() override;

    static engine::FieldTable Fields();

protected:
    void Awake() override { FirstSetup(); }

private:
    void FirstSetup();
    engine::Vec3 Position() const;
    void SetPosition(engine::Vec3 position);

    float m_DelayTime = 0;
    bool m_IsLocalPosition = true;
    bool m_AutoSyncStartPosition = false;
    bool m_AdjustStartPosition = true;
    engine::Vec3 m_StartPos;
    engine::Vec3 m_EndPosition;
    float m_Duration = 0.6f;
    engine::Ease m_EaseMode = engine::Ease::OutElastic;
    float m_V0 = 0.1f;
    float m_V1 = 0.3f;
    engine::TweenPtr m_Tweener;
    bool m_HasInit = false;
};

void RegisterTweenBehaviours();

}  // namespace Morvik
