#include "framework/ui/animation/UIAnimations.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/log/TextFormat.h"

namespace Morvik {
namespace {

constexpr float kPi = 3.14159265358979323846f;

float FrameTime() {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? runtime->clock().delta_time() : 0;
}

engine::Vec3 Scaled(engine::Vec3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }

}  // namespace

BubbleAnim::SCScaleWrap::SCScaleWrap(engine::Transform& transform, std::shared_ptr<SCValue> t,
                                     std::shared_ptr<SCValue> r)
    : m_Transfrom(&transform.game_object()),
      m_DefaultScale(transform.local_scale()),
      m_T(std::move(t)),
      m_R(std::move(r)) {}

void BubbleAnim::SCScaleWrap::set_schedule(float s) {
    m_Schedule = s;
    engine::GameObject* object = m_Transfrom.get();
    if (!object) return;
    const float a = std::sin(m_T->value()) * m_R->value() * (1 - s);
    object->transform().set_local_scale({m_DefaultScale.x + a, m_DefaultScale.y - a, m_DefaultScale.z});
}

engine::TweenPtr BubbleAnim::PlayPopAction(engine::Transform& transform, float duration) {
    const engine::Vec3 current = transform.local_scale();
    auto sequence = engine::tween::sequence();
    sequence->append(engine::tween::scale(transform, Scaled(current, 1.2f), 0.6f * duration));
    sequence->append(engine::tween::scale(transform, current, 0.4f * duration));
    sequence->set_target(&transform.game_object());
    return sequence;
}

engine::TweenPtr BubbleAnim::PlayBubbleAction(engine::Transform& transform, float duration, float circle, int loop) {
    auto t = std::make_shared<SCValue>(SCValue{0});
    auto r = std::make_shared<SCValue>(SCValue{0.1f});
    auto wrap = std::make_shared<SCScaleWrap>(transform, t, r);
    auto sequence = engine::tween::sequence();
    sequence->append(engine::tween::value(0.0f, circle * kPi, duration, [t](float v) { t->set_value(v); }));
    sequence->join(engine::tween::value(0.0f, 1.0f, duration, [wrap](float v) { wrap->set_schedule(v); }));
    sequence->set_loops(loop);
    sequence->set_target(&transform.game_object());
    return sequence;
}

engine::TweenPtr BubbleAnim::PlayBubbleAction2(engine::Transform& transform, float duration, float delay, int loop) {
    const engine::Vec3 current = transform.local_scale();
    auto sequence = engine::tween::sequence();
    if (delay > 0) sequence->append_interval(delay);
    auto up = engine::tween::scale(transform, Scaled(current, 1.1f), duration);
    up->set_ease(engine::Ease::OutElastic, 0.1f, 0.3f);
    auto down = engine::tween::scale(transform, current, duration);
    down->set_ease(engine::Ease::OutElastic, 0.1f, 0.3f);
    sequence->append(up).append(down);
    sequence->set_loops(loop);
    sequence->set_ease(engine::Ease::Linear);
    sequence->set_target(&transform.game_object());
    return sequence;
}

engine::TweenPtr BubbleAnim::PlayBreathEffect(engine::Transform& transform, float duration, int loop) {
    const engine::Vec3 c = transform.local_scale();
    transform.set_local_scale(Scaled(c, 0.9f));
    auto sequence = engine::tween::sequence();
    auto grow = engine::tween::scale(transform, Scaled(c, 1.1f), duration);
    grow->set_ease(engine::Ease::InOutSine);
    auto shrink = engine::tween::scale(transform, Scaled(c, 0.9f), duration);
    shrink->set_ease(engine::Ease::InOutSine);
    sequence->append(grow).append_interval(0.2f * duration).append(shrink);
    sequence->set_loops(loop);
    sequence->set_ease(engine::Ease::Linear);
    sequence->set_target(&transform.game_object());
    return sequence;
}

void BubbleAnim::playTweenToTarget(const engine::Object* object, engine::TweenPtr tween, const std::string& name,
                                   bool complete) {
    const std::string key = Format("{0}-{1}", reinterpret_cast<std::uintptr_t>(object), name);
    auto it = s_AllTweenMap.find(key);
    if (it != s_AllTweenMap.end()) {
        if (it->second && !it->second->is_complete()) it->second->kill(complete);
        s_AllTweenMap.erase(it);
    }
    s_AllTweenMap[key] = std::move(tween);
}

void StarAnim::Awake() {
    if (m_Stars.empty())
        for (engine::Image* image : game_object()->get_components_in_children<engine::Image>())
            m_Stars.emplace_back(image);
    if (!m_IsAutoPlay) return;
    for (const auto& ref : m_Stars) {
        engine::Image* star = ref.get();
        if (!star) continue;
        auto sequence = engine::tween::sequence();
        sequence->append(engine::tween::fade(*star, 0, RandomHelper::Range(1.0f, 2.0f)));
        sequence->append(engine::tween::fade(*star, 1, RandomHelper::Range(0.5f, 2.0f)));
        sequence->set_delay(RandomHelper::Range(1.0f, 4.0f));
        sequence->set_loops(-1);
        sequence->set_target(star->game_object());
    }
}

void StarAnim::Flash(float up_min, float up_max, float delay, float down_min, float down_max) {
    for (const auto& ref : m_Stars) {
        engine::Image* star = ref.get();
        if (!star) continue;
        engine::tween::kill(star->game_object());
        auto sequence = engine::tween::sequence();
        sequence->append(engine::tween::fade(*star, 1, RandomHelper::Range(up_min, up_max)));
        sequence->append(engine::tween::fade(*star, 0, RandomHelper::Range(down_min, down_max)));
        sequence->set_delay(delay);
        sequence->set_target(star->game_object());
    }
}

void StarAnim::ShowOnce() { Flash(0.2f, 0.5f, 1.0f, 0.5f, 1.0f); }

void StarAnim::ShowLoop() {
    m_Looping = true;
    m_LoopWait = 0;
}

void StarAnim::Update() {
    if (!m_Looping) return;
    m_LoopWait -= FrameTime();
    if (m_LoopWait > 0) return;
    Flash(0.2f, 0.3f, 0.8f, 0.5f, 0.6f);
    m_LoopWait = 1.8f;
}

void CircleRotateAnim::OnPointerDown(engine::PointerEventData&) { StartAction(); }

void CircleRotateAnim::StartAction() {
    if (m_RandomDecalFactor) {
        m_CurrentDecalFactor = std::max(m_DecalFactor + static_cast<float>(RandomHelper::Range(-5, 5)), 2.0f);
        m_CurrentMaxOffsetAngle = std::max(m_MaxOffsetAngle + static_cast<float>(RandomHelper::Range(-10, 10)), 5.0f);
    } else {
        m_CurrentDecalFactor = m_DecalFactor;
        m_CurrentMaxOffsetAngle = m_MaxOffsetAngle;
    }
    m_CurrentAngle = 0;
    m_AnimDuration = 0;
    m_Running = true;
}

void CircleRotateAnim::OnEnable() {
    if (engine::GameObject* target = m_Target.get()) target->transform().set_local_rotation(0);
}

void CircleRotateAnim::Update() {
    if (!m_Running) return;
    const float a = m_CurrentMaxOffsetAngle - m_AnimDuration * m_CurrentDecalFactor;
    if (a <= 0) {
        m_Running = false;
        if (OnFinish) OnFinish();
        return;
    }
    const float dt = FrameTime();
    const float s = std::sin(m_CurrentAngle * kPi / 180);
    m_CurrentAngle += m_RotateSpeed * dt;
    m_AnimDuration += dt;
    if (engine::GameObject* target = m_Target.get()) {
        const float angle = a * s;
        engine::Transform& t = target->transform();
        t.set_local_rotation(t.local_rotation() + angle - m_PreRotateAngle);
        m_PreRotateAngle = angle;
    }
}

void CloudAnim::Awake() {
    m_OriPosition = transform().local_position();
    RandomPath(true);
}

void CloudAnim::RandomPath(bool ori) {
    const int k = RandomHelper::Range(0, 10);
    float speed = std::trunc(RandomHelper::Range(30.0f, m_SpeedX));
    m_BaseY = m_OriPosition.y + static_cast<float>(RandomHelper::Range(10, 100));
    if (k > 5) {
        speed = -speed;
        if (!ori) transform().set_local_position({m_Rect.x + m_Rect.width, m_BaseY, 0});
    } else if (!ori) {
        transform().set_local_position({m_Rect.x, m_BaseY, 0});
    }
    m_CurrentSpeed = speed;
    m_R = RandomHelper::Range(15.0f, m_Rect.height);
}

void CloudAnim::Update() {
    const engine::Vec3 p = transform().local_position();
    const float x = p.x + m_CurrentSpeed * FrameTime();
    const float y = m_BaseY + std::sin(x * 0.03f) * m_R;
    transform().set_local_position({x, y, p.z});
    if (x > m_Rect.x + m_Rect.width || x < m_Rect.x) RandomPath(false);
}

void FlipAnim::FlipPage(engine::Ease ease, float duration) {
    engine::GameObject* front = m_FrontPage.get();
    engine::GameObject* back = m_BackPage.get();
    if (!front || !back) return;
    front->transform().set_local_scale({1, 1, 1});
    back->transform().set_local_scale({0, 1, 1});
    engine::tween::scale(front->transform(), engine::Vec3{0, 1, 1}, duration)->set_ease(ease);
    auto second = engine::tween::scale(back->transform(), engine::Vec3{1, 1, 1}, duration);
    second->set_ease(ease);
    second->set_delay(duration);
    std::swap(m_FrontPage, m_BackPage);
}

void NumberUpdateAnim::Awake() {
    if (!m_ShowNumberLabel) m_ShowNumberLabel = engine::Ref<engine::Text>(game_object()->get_component<engine::Text>());
}

void NumberUpdateAnim::Show() {
    if (engine::Text* label = m_ShowNumberLabel.get()) label->set_text(m_Unit + m_Number.ToString());
}

void NumberUpdateAnim::InitLabel(const BigInteger& number, const std::string& unit) {
    m_Unit = unit;
    m_Number = number;
    Show();
}

void NumberUpdateAnim::SetTargetValue(const BigInteger& num, float dur) {
    if (num == m_Number) return;
    m_TargetNumber = num;
    if (m_IsChange) return;
    m_Duration = dur;
    m_StepValue = num - m_Number;
    m_IsChange = true;
}

void NumberUpdateAnim::Update() {
    if (!m_IsChange) return;
    const float dt = FrameTime();
    if (dt <= 0) return;  // a paused frame moves nothing (and divides by nothing)
    m_Passtime += dt;
    m_StepCount = std::max(1, static_cast<int>(m_Duration / dt));
    m_Number += m_StepValue / BigInteger(m_StepCount);
    Show();
    if (m_Passtime >= m_Duration) {
        m_Number = m_TargetNumber;
        Show();
        m_IsChange = false;
        m_Passtime = 0;
    }
}

void TextCountChanger::Awake() {
    if (!m_Label) m_Label = engine::Ref<engine::Text>(game_object()->get_component<engine::Text>());
}

void TextCountChanger::SetCount(int count, bool anim) {
    if (m_Count > 0 && anim) PlayPopAnim();
    m_Count = count;
    if (engine::Text* label = m_Label.get()) label->set_text(std::to_string(count));
}

void TextCountChanger::PlayPopAnim() {
    if (m_Tweener) m_Tweener->kill();
    auto sequence = engine::tween::sequence();
    sequence->append(engine::tween::scale(transform(), 1.2f, 0.3f));
    sequence->append(engine::tween::scale(transform(), 1.0f, 0.2f));
    sequence->set_target(game_object());
    engine::Ref<TextCountChanger> self(this);
    sequence->on_complete([self] {
        if (TextCountChanger* changer = self.get()) changer->m_Tweener.reset();
    });
    m_Tweener = sequence;
}

void PositionAdjuster::AdjustPosition() {
    engine::GameObject* root = m_Root.get();
    engine::Runtime* runtime = engine::Runtime::current();
    if (!root || !runtime) return;
    engine::Transform& t = root->transform();
    engine::tween::kill(root);
    t.set_local_scale({1, 1, 1});
    t.set_pivot(m_CenterVec);
    // Canvases draw in screen space: the pointer's screen point is its world point.
    const engine::Vec2 pointer = runtime->input().pointer_position();
    const engine::Vec2 screen{static_cast<float>(runtime->application().screen_width()),
                              static_cast<float>(runtime->application().screen_height())};
    const engine::Vec2 v{screen.x > 0 ? pointer.x / screen.x : 0, screen.y > 0 ? pointer.y / screen.y : 0};
    t.set_position({pointer.x, pointer.y, t.position().z});
    const engine::Vec3 local = t.local_position();
    const engine::Vec3 target{local.x + m_Offset.x, local.y + m_Offset.y, 0};
    t.set_local_position(target);
    engine::Vec2 pivot{v.x > 0.5f ? 1.0f : 0.0f, v.y > 0.5f ? 1.0f : 0.0f};
    const engine::Rect r = t.rect();
    const engine::Rect parent = transform().rect();
    const engine::Vec2 lower_left{target.x + r.x, target.y + r.y};
    if (lower_left.x - r.width * 0.5f < parent.x) pivot.x = 0;
    if (lower_left.y - r.height * 0.5f < parent.y) pivot.y = 0;
    t.set_pivot(pivot);
    t.set_local_position(target);
    if (m_AnimTime > 0) {
        t.set_local_scale({0, 0, 0});
        engine::tween::scale(t, 1.0f, m_AnimTime)->set_ease(m_AnimEase);
    }
}

// TransformHandler, AlphaGradient, ProgressPositionSetter

void TransformHandler::set_degreeValue(float degrees) {
    m_DegreeValue = degrees;
    if (engine::GameObject* target = m_Target.get()) target->transform().set_local_rotation(degrees);
}

void AlphaGradient::Awake() {
    if (!m_Target) m_Target = engine::Ref<engine::Graphic>(game_object()->get_component<engine::Graphic>());
}

float AlphaGradient::Alpha() const {
    const engine::GameObject* parent = game_object()->parent();
    if (!parent || parent->child_count() < 1) return 1;  // alone: nothing to fade against
    const int n = parent->child_count();
    int index = 0;
    for (int i = 0; i < n; ++i)
        if (parent->child(i) == game_object()) index = i;
    const float step = std::min(m_MaxStep, 1.0f / static_cast<float>(n));
    return std::max(0.2f, std::min(1 - step * static_cast<float>(n - index), 1.0f));
}

void AlphaGradient::Update() {
    engine::Graphic* target = m_Target.get();
    if (!target) return;
    engine::Color c = target->color();
    c.a = Alpha();
    target->set_color(c);
}

void ProgressPositionSetter::set_progress(float progress) {
    m_Progress = progress;
    if (engine::GameObject* target = m_Target.get())
        target->transform().set_local_position(m_StartLocalPosition +
                                               (m_EndLocalPosition - m_StartLocalPosition) * progress);
}

engine::FieldTable StarAnim::Fields() {
    return {engine::field("m_Stars", &StarAnim::m_Stars), engine::field("m_IsAutoPlay", &StarAnim::m_IsAutoPlay)};
}
engine::FieldTable CircleRotateAnim::Fields() {
    return {engine::field("m_MaxOffsetAngle", &CircleRotateAnim::m_MaxOffsetAngle),
            engine::field("m_DecalFactor", &CircleRotateAnim::m_DecalFactor),
            engine::field("m_RotateSpeed", &CircleRotateAnim::m_RotateSpeed),
            engine::field("m_RandomDecalFactor", &CircleRotateAnim::m_RandomDecalFactor),
            engine::field("m_Target", &CircleRotateAnim::m_Target)};
}
engine::FieldTable CloudAnim::Fields() {
    return {engine::field("m_Rect", &CloudAnim::m_Rect), engine::field("m_SpeedX", &CloudAnim::m_SpeedX),
            engine::field("m_R", &CloudAnim::m_R)};
}
engine::FieldTable FlipAnim::Fields() {
    return {engine::field("m_FrontPage", &FlipAnim::m_FrontPage), engine::field("m_BackPage", &FlipAnim::m_BackPage)};
}
engine::FieldTable NumberUpdateAnim::Fields() {
    return {engine::field("m_ShowNumberLabel", &NumberUpdateAnim::m_ShowNumberLabel)};
}
engine::FieldTable TextCountChanger::Fields() { return {engine::field("m_Label", &TextCountChanger::m_Label)}; }
engine::FieldTable PositionAdjuster::Fields() {
    return {engine::field("m_Root", &PositionAdjuster::m_Root), engine::field("m_Offset", &PositionAdjuster::m_Offset),
            engine::field("m_AnimTime", &PositionAdjuster::m_AnimTime),
            engine::field("m_CenterVec", &PositionAdjuster::m_CenterVec)};
}
engine::FieldTable AlphaGradient::Fields() {
    return {engine::field("m_Target", &AlphaGradient::m_Target), engine::field("m_MaxStep", &AlphaGradient::m_MaxStep)};
}
engine::FieldTable ProgressPositionSetter::Fields() {
    return {engine::field("m_Target", &ProgressPositionSetter::m_Target),
            engine::field("m_StartLocalPosition", &ProgressPositionSetter::m_StartLocalPosition),
            engine::field("m_EndLocalPosition", &ProgressPositionSetter::m_EndLocalPosition),
            engine::property("m_Progress", &ProgressPositionSetter::set_progress)};
}

void RegisterAnimationComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<StarAnim>("StarAnim", StarAnim::Fields());
        ComponentRegistry::register_type<CircleRotateAnim>("CircleRotateAnim", CircleRotateAnim::Fields());
        ComponentRegistry::register_type<CloudAnim>("CloudAnim", CloudAnim::Fields());
        ComponentRegistry::register_type<FlipAnim>("FlipAnim", FlipAnim::Fields());
        ComponentRegistry::register_type<NumberUpdateAnim>("NumberUpdateAnim", NumberUpdateAnim::Fields());
        ComponentRegistry::register_type<TextCountChanger>("TextCountChanger", TextCountChanger::Fields());
        ComponentRegistry::register_type<PositionAdjuster>("PositionAdjuster", PositionAdjuster::Fields());
        ComponentRegistry::register_type<AlphaGradient>("AlphaGradient", AlphaGradient::Fields());
        ComponentRegistry::register_type<ProgressPositionSetter>("ProgressPositionSetter",
                                                                 ProgressPositionSetter::Fields());
    });
}

}  // namespace Morvik
