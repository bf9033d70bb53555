#pragma once
// Ready-made tweens, each playing at once and bound to the object it moves.
// Values: float and int tweens through a setter; moves of the local or world
// position (all axes or one); scale; rotation by an added angle (an angle
// past 360 turns the long way round); colour and alpha of UI graphics
// (images, texts) and canvas groups; sequences.
#include <functional>
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/platform/Math.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Transform;

namespace tween {

// From the getter's value at start to end.
std::shared_ptr<ValueTween<float>> to(std::function<float()> getter, std::function<void(float)> setter, float end,
                                      float duration);
// From a fixed start.
std::shared_ptr<ValueTween<float>> value(float from, float to, float duration, std::function<void(float)> setter);
// Steps of whole numbers: a value shows once it is reached.
std::shared_ptr<ValueTween<int>> value(int from, int to, float duration, std::function<void(int)> setter);

enum class Axis { X, Y, Z };

std::shared_ptr<ValueTween<Vec3>> move_local(Transform& transform, Vec3 end, float duration);
std::shared_ptr<ValueTween<float>> move_local(Transform& transform, Axis axis, float end, float duration);
std::shared_ptr<ValueTween<Vec3>> move(Transform& transform, Vec3 end, float duration);
std::shared_ptr<ValueTween<float>> move(Transform& transform, Axis axis, float end, float duration);
std::shared_ptr<ValueTween<Vec3>> scale(Transform& transform, Vec3 end, float duration);
std::shared_ptr<ValueTween<Vec3>> scale(Transform& transform, float end, float duration);
// The local rotation to start + degrees, turning through every degree in between.
std::shared_ptr<ValueTween<float>> rotate_by(Transform& transform, float degrees, float duration);
// The local rotation to an angle, turning through the difference as given.
std::shared_ptr<ValueTween<float>> rotate_to(Transform& transform, float degrees, float duration);

std::shared_ptr<ValueTween<Color>> color(Graphic& graphic, Color end, float duration);
std::shared_ptr<ValueTween<float>> fade(Graphic& graphic, float alpha, float duration);
std::shared_ptr<ValueTween<float>> fade(CanvasGroup& group, float alpha, float duration);

// A delay with nothing to move; hang callbacks on it.
TweenPtr delay(float seconds);
SequencePtr sequence();

// Kills every playing tween bound to the object; answers how many.
int kill(const Object* target, bool complete = false);
int kill_all(bool complete = false);
int playing_count();

// Starts a tween made by hand: the manager advances it from the next step.
void play(const TweenPtr& tween);

}  // namespace tween
}  // namespace engine
