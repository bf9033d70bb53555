#pragma once
// Small animations for UI elements: bubble-like scale effects, twinkling
// stars, a dying wobble on press, drifting clouds, a card flip, rolling
// numbers, a pop when a counter changes, a pop-up placed at the pointer, a
// rotation holder for tweens, an alpha fading along siblings, and a position
// driven by a progress value. Times are seconds of scaled game time.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/events/Run.h"
#include "framework/core/helpers/BigInteger.h"

namespace Morvik {

class BubbleAnim {
public:
    struct SCValue {
        float m_Value = 0;
        float value() const { return m_Value; }
        void set_value(float v) { m_Value = v; }
    };
    // The squash-and-stretch state of one transform.
    struct SCScaleWrap {
        SCScaleWrap(engine::Transform& transform, std::shared_ptr<SCValue> t, std::shared_ptr<SCValue> r);
        float schedule() const { return m_Schedule; }
        void set_schedule(float s);

        engine::Ref<engine::GameObject> m_Transfrom;
        engine::Vec3 m_DefaultScale;
        std::shared_ptr<SCValue> m_T, m_R;
        float m_Schedule = 0;
    };

    static engine::TweenPtr PlayPopAction(engine::Transform& transform, float duration);
    static engine::TweenPtr PlayBubbleAction(engine::Transform& transform, float duration, float circle, int loop);
    static engine::TweenPtr PlayBubbleAction2(engine::Transform& transform, float duration, float delay, int loop);
    static engine::TweenPtr PlayBreathEffect(engine::Transform& transform, float duration, int loop);
    // Keeps one tween per (object, name): the one before is completed (or killed) first.
    static void playTweenToTarget(const engine::Object* object, engine::TweenPtr tween, const std::string& name,
                                  bool complete);
    static std::size_t trackedCount() { return s_AllTweenMap.size(); }

private:
    static inline std::map<std::string, engine::TweenPtr> s_AllTweenMap;
};

class StarAnim : public engine::Component {
public:
    void ShowOnce();
    void ShowLoop();
    static engine::FieldTable Fields();

    std::vector<engine::Ref<engine::Image>> m_Stars;
    bool m_IsAutoPlay = true;

protected:
    void Awake() override;
    void Update() override;

private:
    void Flash(float up_min, float up_max, float delay, float down_min, float down_max);
    bool m_Looping = false;
    float m_LoopWait = 0;
};

class CircleRotateAnim : public engine::Component, public engine::IPointerDownHandler {
public:
    void StartAction();
    void OnPointerDown(engine::PointerEventData& data) override;
    bool running() const { return m_Running; }
    static engine::FieldTable Fields();

    float m_MaxOffsetAngle = 45;
    float m_DecalFactor = 10;
    float m_RotateSpeed = 10;
    bool m_RandomDecalFactor = false;
    engine::Ref<engine::GameObject> m_Target;
    Run<> OnFinish;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool m_Running = false;
    float m_CurrentAngle = 0, m_AnimDuration = 0, m_PreRotateAngle = 0, m_CurrentMaxOffsetAngle = 0,
          m_CurrentDecalFactor = 0;
};

class CloudAnim : public engine::Component {
public:
    void RandomPath(bool ori);
    float currentSpeed() const { return m_CurrentSpeed; }
    static engine::FieldTable Fields();

    engine::Rect m_Rect;
    float m_SpeedX = 10;
    float m_R = 5;

protected:
    void Awake() override;
    void Update() override;

private:
    float m_BaseY = 0;
    float m_CurrentSpeed = 0;
    engine::Vec3 m_OriPosition;
};

class FlipAnim : public engine::Component {
public:
    void FlipPage(engine::Ease ease, float duration);
    void FlipPage() { FlipPage(engine::Ease::OutQuad, 0.3f); }
    static engine::FieldTable Fields();

    engine::Ref<engine::GameObject> m_FrontPage;
    engine::Ref<engine::GameObject> m_BackPage;
};

class NumberUpdateAnim : public engine::Component {
public:
    void InitLabel(const BigInteger& number, const std::string& unit);
    void SetTargetValue(const BigInteger& num, float dur);
    const BigInteger& number() const { return m_Number; }
    bool isChanging() const { return m_IsChange; }
    static engine::FieldTable Fields();

    engine::Ref<engine::Text> m_ShowNumberLabel;

protected:
    void Awake() override;
    void Update() override;

private:
    void Show();
    BigInteger m_Number, m_TargetNumber, m_StepValue;
    bool m_IsChange = false;
    float m_Duration = 0, m_Passtime = 0;
    int m_StepCount = 0;
    std::string m_Unit;
};

class TextCountChanger : public engine::Component {
public:
    void SetCount(int count, bool anim);
    bool popping() const { return static_cast<bool>(m_Tweener); }
    static engine::FieldTable Fields();

    engine::Ref<engine::Text> m_Label;

protected:
    void Awake() override;

private:
    void PlayPopAnim();
    int m_Count = -1;
    engine::TweenPtr m_Tweener;
};

class PositionAdjuster : public engine::Component {
public:
    // Opens m_Root beside the pointer, toward the screen centre, inside the own rectangle.
    void AdjustPosition();
    static engine::FieldTable Fields();

    engine::Ref<engine::GameObject> m_Root;
    engine::Vec2 m_Offset;
    float m_AnimTime = 0.2f;
    engine::Ease m_AnimEase = engine::Ease::OutQuint;
    engine::Vec2 m_CenterVec{0.5f, 0.5f};
};

class TransformHandler {
public:
    explicit TransformHandler(engine::Transform& target) : m_Target(&target.game_object()) {}
    float degreeValue() const { return m_DegreeValue; }
    void set_degreeValue(float degrees);

private:
    engine::Ref<engine::GameObject> m_Target;
    float m_DegreeValue = 0;
};

class AlphaGradient : public engine::Component {
public:
    static engine::FieldTable Fields();
    engine::Ref<engine::Graphic> m_Target;
    float m_MaxStep = 0.2f;
    // The alpha for this sibling position; 1 without a parent.
    float Alpha() const;

protected:
    void Awake() override;
    void Update() override;
};

class ProgressPositionSetter : public engine::Component {
public:
    float progress() const { return m_Progress; }
    void set_progress(float progress);
    static engine::FieldTable Fields();

    engine::Ref<engine::GameObject> m_Target;
    engine::Vec3 m_StartLocalPosition;
    engine::Vec3 m_EndLocalPosition;

private:
    float m_Progress = 0;
};

void RegisterAnimationComponents();

}  // namespace Morvik
