/*
 * Drives a looping spinner, a transparent mask and a close button that unlocks after a countdown.
 * The spinner turns its parent without end while a repeating timer starts staggered turns of the
 * children; the button's timer lowers a counter that both the label and the press check read. The
 * timer callbacks capture the raw object, so the spinner cancels its timer on recycle and destroy,
 * and the button on disable.
 */
#include "game/tips/MechanicalTips.h"

#include <string>

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/time/Timer.h"

namespace Tallowin::Game {

namespace {

// A negative id means no timer. The id is reset through the reference even when the runtime has
// gone, so a second call does nothing.
void CancelTimer(int& id) {
    if (id < 0) return;
    if (engine::Runtime::current())
        if (Morvik::Timer* timer = Morvik::Timer::S()) timer->Cancel(id);
    id = -1;
}

}  // namespace

void TipsWaitting::Init(TipsPanel* host, const Morvik::EventParams& parm) {
    TipsBase::Init(host, parm);
    // Only the number of arguments counts: a request with just the kind gives alpha 0.4, any
    // second argument gives 0.
    if (m_Bg) m_Bg->set_color(engine::Color{0, 0, 0, parm.size() > 1 ? 0.0f : 0.4f});
    // A reused tip gets Init again, so the old tweens and timer must go first or they would stack.
    StopAll();
    if (engine::GameObject* parent = m_TrsParent.get())
        engine::tween::rotate_by(parent->transform(), 360, PARENT_TURN_SECONDS)
            ->set_ease(engine::Ease::Linear)
            .set_loops(-1);
    SetChildRot();
    if (Morvik::Timer* timer = Morvik::Timer::S())
        m_Timers = timer->Post2Scale(Morvik::Run<int>([this](int) { SetChildRot(); }), CHILD_ROUND_SECONDS, -1);
}

void TipsWaitting::KillChildTweens() {
    for (const auto& child : m_ArrChildTrs)
        if (child) engine::tween::kill(child.get());
}

// Child i ends its turn 1.3 + 0.1 * i seconds into a round of 2.4: child 3 at 1.6, child 10 at
// 2.3. From child 12 on, the kill at the start of the next round would cut the turn short.
void TipsWaitting::SetChildRot() {
    KillChildTweens();
    for (std::size_t i = 0; i < m_ArrChildTrs.size(); ++i) {
        engine::GameObject* child = m_ArrChildTrs[i].get();
        if (!child) continue;
        engine::tween::rotate_by(child->transform(), 360, CHILD_TURN_SECONDS)
            ->set_ease(engine::Ease::InOutQuad)
            .set_delay(CHILD_STAGGER_SECONDS * static_cast<float>(i));
    }
}

void TipsWaitting::StopAll() {
    CancelTimer(m_Timers);
    KillChildTweens();
    if (m_TrsParent) engine::tween::kill(m_TrsParent.get());
}

void TipsWaitting::RecycleSelf() {
    StopAll();
    TipsBase::RecycleSelf();
}

engine::FieldTable TipsWaitting::Fields() {
    return {engine::field("m_TrsParent", &TipsWaitting::m_TrsParent),
            engine::field("m_ArrChildTrs", &TipsWaitting::m_ArrChildTrs), engine::field("m_Bg", &TipsWaitting::m_Bg)};
}

void TipsMask::Init(TipsPanel* host, const Morvik::EventParams& parm) {
    if (!m_IsInit) OnCreate();
    TipsBase::Init(host, parm);
    if (m_ImgBg) m_ImgBg->set_color(engine::Color{0, 0, 0, 0});
}

engine::FieldTable TipsMask::Fields() {
    return {engine::field("m_ImgBg", &TipsMask::m_ImgBg), engine::field("m_TrsChild", &TipsMask::m_TrsChild)};
}

void TimeClose::Awake() {
    m_Btn = game_object()->get_component<engine::Button>();
    m_Txt = game_object()->get_component_in_children<engine::Text>(true);
}

void TimeClose::Start() {
    if (m_Btn) m_ClickListener = m_Btn->on_click().add_listener([this] { OnClick(); });
}

// The count starts at 0, so presses work at once until StartClose raises it.
void TimeClose::OnClick() {
    if (m_ClickAction && m_RepectCount < 1) m_ClickAction();
}

// With Sec at 5 the label runs 5, 4, 3, 2, 1, X over five ticks, and presses work from X on. The
// old timer is cancelled first, as two of them would lower the count twice as fast.
void TimeClose::StartClose() {
    CancelTimer(m_CDTimer);
    m_RepectCount = Sec;
    Show();
    if (Morvik::Timer* timer = Morvik::Timer::S())
        m_CDTimer = timer->Post2Really(Morvik::Run<int>([this](int tick) { OnTick(tick); }), 1, Sec);
}

void TimeClose::OnTick(int) {
    m_RepectCount -= 1;
    Show();
}

void TimeClose::Show() {
    if (!m_Txt) return;
    m_Txt->set_text(m_RepectCount < 1 ? std::string("X") : std::to_string(m_RepectCount));
}

// The count stays where it stood: a button disabled at 3 remains locked until StartClose runs a
// new countdown to its end.
void TimeClose::OnDisable() { CancelTimer(m_CDTimer); }

void TimeClose::OnDestroy() {
    if (m_Btn && m_ClickListener) m_Btn->on_click().remove_listener(m_ClickListener);
    m_ClickListener = {};
}

engine::FieldTable TimeClose::Fields() { return {engine::field("Sec", &TimeClose::Sec)}; }

}  // namespace Tallowin::Game
