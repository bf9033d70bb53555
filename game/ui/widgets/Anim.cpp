/*
 * Builds tween effects for scale, position, rotation and fading, and drives two components: one
 * bobs and rocks an object, the other cycles sprites over a set of images. The Anim functions
 * return their sequence so that the caller can stop it, and SequenceAnim keeps its two for that
 * purpose. ImagesAnim uses a repeating timer instead and keeps the timer's id.
 */
#include "game/ui/widgets/Anim.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/GameObject.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/core/time/Timer.h"
#include "game/ui/widgets/SpriteHandler.h"

namespace Tallowin::Game {
namespace {

using engine::Ease;
using engine::tween::Axis;
namespace tween = engine::tween;

// The target ties the sequence to its game object, so a tween::kill on that object, as in
// PlayMoveY, reaches it too.
engine::SequencePtr NewSequence(const engine::Object* target) {
    engine::SequencePtr seq = tween::sequence();
    seq->set_target(target);
    return seq;
}

engine::Vec3 Times(engine::Vec3 v, float k) { return {v.x * k, v.y * k, v.z * k}; }

engine::TweenPtr Eased(engine::TweenPtr t, Ease ease) {
    t->set_ease(ease);
    return t;
}

// Image white and transparent, then a separate fade to alpha.
void StartFade(engine::Image& image, float alpha, float duration, Ease ease) {
    image.set_color(engine::Color(1, 1, 1, 0));
    tween::fade(image, alpha, duration)->set_ease(ease);
}

// Targets are fixed from the position at the call: from 10 with range 5 they are 15, 10, 5, 10.
// Ending where it began lets the loop repeat without a jump. The duration is per step, so a round
// takes four.
engine::SequencePtr FourSteps(engine::Transform& trs, Axis axis, float range, float duration) {
    const engine::Vec3 p = trs.local_position();
    const float start = axis == Axis::X ? p.x : p.y;
    engine::SequencePtr seq = NewSequence(&trs.game_object());
    for (float to : {start + range, start, start - range, start})
        seq->append(Eased(tween::move_local(trs, axis, to, duration), Ease::Linear));
    seq->set_loops(-1);
    return seq;
}

}  // namespace

// Both ends are relative to the scale at the call, so call it with the transform at rest: from 1,
// a second call straight after the first would take 0.95 as its base and drop to 0.9025.
Anim::Seq Anim::PlayBreathEffect(engine::Transform& trs, float duration, float delay, int loop) {
    const engine::Vec3 start = trs.local_scale();
    trs.set_local_scale(Times(start, 0.95f));
    Seq seq = NewSequence(&trs.game_object());
    seq->append(Eased(tween::scale(trs, Times(start, 1.05f), duration), Ease::InOutSine));
    seq->append(Eased(tween::scale(trs, Times(start, 0.95f), duration), Ease::InOutSine));
    seq->set_ease(Ease::Linear);
    seq->set_loops(loop);
    seq->set_delay(delay);
    return seq;
}

// Swells to s times the current scale and back, 0.1 s each way: 0.5 with s = 1.2 goes to 0.6, then
// 0.5.
Anim::Seq Anim::PlayJellyEffect(engine::Transform& trs, float s, float /*dur*/, int loop) {
    const engine::Vec3 start = trs.local_scale();
    Seq seq = NewSequence(&trs.game_object());
    seq->append(Eased(tween::scale(trs, Times(start, s), 0.1f), Ease::InOutBounce));
    seq->append(Eased(tween::scale(trs, start, 0.1f), Ease::InOutBounce));
    seq->set_loops(loop);
    return seq;
}

// Targets are absolute, unlike those of the breath and jelly effects, so a transform that starts
// at another scale still ends at 1.
Anim::Seq Anim::PlayShakeEffect(engine::Transform& trs, float dur) {
    Seq seq = NewSequence(&trs.game_object());
    seq->append(Eased(tween::scale(trs, 1.1f, dur), Ease::OutBack));
    seq->append(Eased(tween::scale(trs, 1.0f, dur), Ease::OutBack));
    seq->set_loops(1);
    return seq;
}

// Swings to both sides of the starting angle: from 10 with degree 15 the stops are 25, 10, -5, 10.
// Returning to an absolute angle keeps repeated swings from drifting.
Anim::Seq Anim::PlayRotateEffect(engine::Transform& trs, float degree, float duration, int loop) {
    const float start = trs.local_rotation();
    Seq seq = NewSequence(&trs.game_object());
    seq->append(tween::rotate_by(trs, degree, duration));
    seq->append(tween::rotate_to(trs, start, duration));
    seq->append(tween::rotate_by(trs, -degree, duration));
    seq->append(tween::rotate_to(trs, start, duration));
    seq->set_loops(loop);
    return seq;
}

Anim::Seq Anim::PlayLargenEffect(engine::Transform& trs, float duration) {
    trs.set_local_scale({0, 0, 0});
    Seq seq = NewSequence(&trs.game_object());
    seq->append(Eased(tween::scale(trs, 1.3f, duration), Ease::Linear));
    if (auto* image = trs.game_object().get_component<engine::Image>()) {
        // This fade runs beside the growth and is not part of the returned sequence; the fade-out
        // appended next is, and doubles the sequence's length.
        StartFade(*image, 0.3f, duration, Ease::Linear);
        seq->append(Eased(tween::fade(*image, 0, duration), Ease::Linear));
    }
    seq->set_loops(1);
    return seq;
}

Anim::Seq Anim::PlayMoveX(engine::Transform& trs, float endPos, float duration) {
    Seq seq = NewSequence(&trs.game_object());
    seq->append(Eased(tween::move_local(trs, Axis::X, endPos, duration), Ease::Linear));
    seq->set_loops(-1);
    return seq;
}

Anim::Seq Anim::PlayMoveY(engine::Transform& trs, float endPos, float duration) {
    // Stops the tweens already acting on this object, so that an earlier one can't pull it
    // elsewhere during the move.
    tween::kill(&trs.game_object());
    Seq seq = NewSequence(&trs.game_object());
    seq->append(Eased(tween::move_local(trs, Axis::Y, endPos, duration), Ease::Linear));
    seq->set_loops(1);
    return seq;
}

Anim::Seq Anim::PlayMoveUpDown(engine::Transform& trs, float range, float duration) {
    return FourSteps(trs, Axis::Y, range, duration);
}

Anim::Seq Anim::PlayPingPongMoveX(engine::Transform& trs, float range, float duration) {
    Seq seq = FourSteps(trs, Axis::X, range, duration);
    seq->set_delay(0.3f);
    return seq;
}

Anim::Seq Anim::PlayShine(engine::Image& image, float dur, float delay, float /*scale*/) {
    engine::Transform& trs = image.transform();
    // Zero scale, set at once, keeps the image unseen during the delay.
    trs.set_local_scale({0, 0, 0});
    StartFade(image, 1, dur, Ease::InOutQuad);
    Seq seq = NewSequence(&trs.game_object());
    seq->append(Eased(tween::scale(trs, 1.0f, dur), Ease::InOutQuad));
    seq->append(Eased(tween::fade(image, 0, dur), Ease::InOutQuad));
    seq->set_loops(-1);
    seq->set_delay(delay);
    return seq;
}

engine::FieldTable SequenceAnim::Fields() {
    return {engine::field("m_TrsPlay", &SequenceAnim::m_TrsPlay),
            engine::field("m_Duration", &SequenceAnim::m_Duration), engine::field("m_Angle", &SequenceAnim::m_Angle)};
}

void SequenceAnim::Kill() {
    if (m_Sequene) m_Sequene->kill();
    if (m_Sequene2) m_Sequene2->kill();
    m_Sequene.reset();
    m_Sequene2.reset();
}

void SequenceAnim::OnEnable() {
    // Without this, enabling again would leave the old pair running beside the new one on the same
    // transform.
    Kill();
    engine::GameObject* play = m_TrsPlay.get();
    if (!play) return;
    engine::Transform& trs = play->transform();
    // Four steps of half m_Duration make a bob of 2 * m_Duration, against 4 * m_Duration for the
    // rocking below: at 1 s, two bobs per swing.
    m_Sequene = Anim::PlayMoveUpDown(trs, 3.5f, m_Duration * 0.5f);
    m_Sequene2 = NewSequence(&trs.game_object());
    m_Sequene2->append(tween::rotate_by(trs, m_Angle, m_Duration));
    m_Sequene2->append(tween::rotate_to(trs, 0, m_Duration));
    m_Sequene2->append(tween::rotate_by(trs, -m_Angle, m_Duration));
    m_Sequene2->append(tween::rotate_to(trs, 0, m_Duration));
    m_Sequene2->set_loops(-1);
}

engine::FieldTable ImagesAnim::Fields() {
    return {engine::field("m_ArrImages", &ImagesAnim::m_ArrImages), engine::field("m_Names", &ImagesAnim::m_Names),
            engine::field("m_Duration", &ImagesAnim::m_Duration)};
}

void ImagesAnim::Awake() {
    if (m_TimerID >= 1)
        if (Morvik::Timer* timer = Morvik::Timer::S()) timer->Cancel(m_TimerID);
    m_TimerID = 0;
    if (m_Names.empty() || m_ArrImages.empty()) return;
    m_SpritesArray.clear();
    for (const std::string& name : m_Names) m_SpritesArray.push_back(SpriteHandler::S()->GetSprite(ATLAS, name));
    // Shows the first set now instead of leaving it to the timer.
    Step();
    if (Morvik::Timer* timer = Morvik::Timer::S())
        m_TimerID =
            timer->Post2Scale(Morvik::Run<int>(Morvik::CallableToken(this), [this](int) { Step(); }), m_Duration, -1);
}

// Shifts the sprites one place along the images per call: 2 images and 3 sprites show 0 and 1,
// then 1 and 2, then 2 and 0.
void ImagesAnim::Step() {
    const std::size_t n = m_SpritesArray.size();
    if (n == 0) return;
    for (std::size_t i = 0; i < m_ArrImages.size(); ++i)
        if (engine::Image* image = m_ArrImages[i].get())
            image->set_sprite(m_SpritesArray[(i + static_cast<std::size_t>(m_CurrentIndex)) % n]);
    ++m_CurrentIndex;
}

void ImagesAnim::OnDestroy() {
    // The timer singleton is not asked for while the application quits; the id is cleared either
    // way.
    if (m_TimerID >= 1 && !Morvik::MonoSingleton::isApplicationQuit())
        if (Morvik::Timer* timer = Morvik::Timer::S()) timer->Cancel(m_TimerID);
    m_TimerID = 0;
}

}  // namespace Tallowin::Game
