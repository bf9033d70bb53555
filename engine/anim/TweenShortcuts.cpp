/*
 * Builds ready-made tweens for transforms, graphics and canvas groups and starts them. The object
 * shortcuts pair a getter and a setter with a lerp in a ValueTween and pass it to started, which
 * binds the target if there is one and calls play to hand it to the current runtime's
 * TweenManager. The getter runs when the tween first starts, after its delay, and the setter on
 * each step. The lambdas hold raw pointers, so the binding is what stops a tween before it touches
 * a destroyed object.
 */
#include "engine/anim/TweenShortcuts.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Graphic.h"

namespace engine::tween {
namespace {

// t is not clamped, so an ease that overshoots takes the value past b for a while.
float lerp_float(const float& a, const float& b, float t) { return a + (b - a) * t; }
Vec3 lerp_vec3(const Vec3& a, const Vec3& b, float t) { return Vec3::lerp(a, b, t); }
Color lerp_color(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// A whole number shows once reached, so counting up by one per step is even.
int lerp_int(const int& a, const int& b, float t) {
    // Also catches an ease that overshoots, so a count never passes its end.
    if (t >= 1) return b;
    const double v = a + static_cast<double>(b - a) * t;
    // From 0 to 10, t = 0.7 as a float gives just under 7, and the 1e-4 lets it count as 7. Going
    // down from 10 to 0, t = 0.35 gives 6.5 and shows 7, since 6 is not reached yet.
    return static_cast<int>(b >= a ? std::floor(v + 1e-4) : std::ceil(v - 1e-4));
}

template <typename T>
std::shared_ptr<T> started(std::shared_ptr<T> tween, const Object* target) {
    // A tween without a target is not found by kill(target); its own kill or kill_all ends it
    // early.
    if (target) tween->set_target(target);
    play(tween);
    return tween;
}

float axis_of(Vec3 v, Axis axis) { return axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z; }
// v is a copy: (1, 2, 3) with Y and 5 gives back (1, 5, 3), and the caller's vector stays as it
// was.
Vec3 with_axis(Vec3 v, Axis axis, float value) {
    (axis == Axis::X ? v.x : axis == Axis::Y ? v.y : v.z) = value;
    return v;
}

}  // namespace

// Without a current runtime the tween joins no manager, so nothing advances it unless the caller
// does.
void play(const TweenPtr& tween) {
    if (Runtime* runtime = Runtime::current()) runtime->service<TweenManager>().add(tween);
}

std::shared_ptr<ValueTween<float>> to(std::function<float()> getter, std::function<void(float)> setter, float end,
                                      float duration) {
    return started(std::make_shared<ValueTween<float>>(std::move(getter), std::move(setter), end, duration, lerp_float),
                   nullptr);
}

std::shared_ptr<ValueTween<float>> value(float from, float to, float duration, std::function<void(float)> setter) {
    auto t = std::make_shared<ValueTween<float>>(nullptr, std::move(setter), to, duration, lerp_float);
    t->set_from(from);
    return started(t, nullptr);
}

std::shared_ptr<ValueTween<int>> value(int from, int to, float duration, std::function<void(int)> setter) {
    auto t = std::make_shared<ValueTween<int>>(nullptr, std::move(setter), to, duration, lerp_int);
    t->set_from(from);
    return started(t, nullptr);
}

std::shared_ptr<ValueTween<Vec3>> move_local(Transform& transform, Vec3 end, float duration) {
    Transform* t = &transform;
    return started(
        std::make_shared<ValueTween<Vec3>>([t] { return t->local_position(); },
                                           [t](Vec3 v) { t->set_local_position(v); }, end, duration, lerp_vec3),
        &transform.game_object());
}

// Each step reads the position again and changes one axis, so another tween may move the other
// axes at the same time.
std::shared_ptr<ValueTween<float>> move_local(Transform& transform, Axis axis, float end, float duration) {
    Transform* t = &transform;
    return started(std::make_shared<ValueTween<float>>(
                       [t, axis] { return axis_of(t->local_position(), axis); },
                       [t, axis](float v) { t->set_local_position(with_axis(t->local_position(), axis, v)); }, end,
                       duration, lerp_float),
                   &transform.game_object());
}

std::shared_ptr<ValueTween<Vec3>> move(Transform& transform, Vec3 end, float duration) {
    Transform* t = &transform;
    return started(std::make_shared<ValueTween<Vec3>>([t] { return t->position(); },
                                                      [t](Vec3 v) { t->set_position(v); }, end, duration, lerp_vec3),
                   &transform.game_object());
}

std::shared_ptr<ValueTween<float>> move(Transform& transform, Axis axis, float end, float duration) {
    Transform* t = &transform;
    return started(
        std::make_shared<ValueTween<float>>([t, axis] { return axis_of(t->position(), axis); },
                                            [t, axis](float v) { t->set_position(with_axis(t->position(), axis, v)); },
                                            end, duration, lerp_float),
        &transform.game_object());
}

std::shared_ptr<ValueTween<Vec3>> scale(Transform& transform, Vec3 end, float duration) {
    Transform* t = &transform;
    return started(std::make_shared<ValueTween<Vec3>>([t] { return t->local_scale(); },
                                                      [t](Vec3 v) { t->set_local_scale(v); }, end, duration, lerp_vec3),
                   &transform.game_object());
}

std::shared_ptr<ValueTween<Vec3>> scale(Transform& transform, float end, float duration) {
    return scale(transform, Vec3(end, end, end), duration);
}

std::shared_ptr<ValueTween<float>> rotate_by(Transform& transform, float degrees, float duration) {
    Transform* t = &transform;
    auto tween = std::make_shared<ValueTween<float>>(
        [t] { return t->local_rotation(); }, [t](float v) { t->set_local_rotation(v); }, degrees, duration, lerp_float);
    // The end is fixed when the tween starts: from 30 degrees, a turn by 90 ends at 120.
    tween->set_relative(true);
    return started(tween, &transform.game_object());
}

// Goes through the plain numbers and does not look for the shorter way: from 350 to 10 it turns
// back by 340 degrees.
std::shared_ptr<ValueTween<float>> rotate_to(Transform& transform, float degrees, float duration) {
    Transform* t = &transform;
    return started(
        std::make_shared<ValueTween<float>>([t] { return t->local_rotation(); },
                                            [t](float v) { t->set_local_rotation(v); }, degrees, duration, lerp_float),
        &transform.game_object());
}

std::shared_ptr<ValueTween<Color>> color(Graphic& graphic, Color end, float duration) {
    Graphic* g = &graphic;
    // Bound to the graphic itself, not its game object, so kill needs the graphic as its target.
    return started(std::make_shared<ValueTween<Color>>([g] { return g->color(); }, [g](Color c) { g->set_color(c); },
                                                       end, duration, lerp_color),
                   &graphic);
}

std::shared_ptr<ValueTween<float>> fade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return started(std::make_shared<ValueTween<float>>([g] { return g->color().a; },
                                                       [g](float a) {
                                                           // Read afresh, so changes to red, green and blue
                                                           // during the fade are kept.
                                                           Color c = g->color();
                                                           c.a = a;
                                                           g->set_color(c);
                                                       },
                                                       alpha, duration, lerp_float),
                   &graphic);
}

std::shared_ptr<ValueTween<float>> fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    return started(std::make_shared<ValueTween<float>>([g] { return g->alpha(); }, [g](float a) { g->set_alpha(a); },
                                                       alpha, duration, lerp_float),
                   &group);
}

// With no getter or setter it moves nothing; it only takes up time and runs its callbacks, alone
// or inside a sequence.
TweenPtr delay(float seconds) {
    return started(std::make_shared<ValueTween<float>>(nullptr, nullptr, 1.0f, seconds, lerp_float), nullptr);
}

// It plays from the moment it is made, with length 0, and an empty one completes at the manager's
// next update, so fill it before then.
SequencePtr sequence() { return started(std::make_shared<Sequence>(), nullptr); }

// Gives 0 for a null target as well as without a runtime.
int kill(const Object* target, bool complete) {
    Runtime* runtime = Runtime::current();
    return runtime ? runtime->service<TweenManager>().kill_target(target, complete) : 0;
}

int kill_all(bool complete) {
    Runtime* runtime = Runtime::current();
    return runtime ? runtime->service<TweenManager>().kill_all(complete) : 0;
}

int playing_count() {
    Runtime* runtime = Runtime::current();
    return runtime ? runtime->service<TweenManager>().playing_count() : 0;
}

}  // namespace engine::tween
