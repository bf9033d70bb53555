/*
 * Opening the panel starts two independent clocks: a tween that feeds ShowProgress and a timer
 * that ends in OnTimeReach, which hands control to the listener. Neither waits for the other, and
 * closing stops both.
 */
#include "game/start/LogoPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenShortcuts.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/time/Timer.h"

namespace Tallowin::Game {

engine::FieldTable LogoPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_TMPPercent", &LogoPanel::m_TMPPercent));
    fields.push_back(engine::field("m_ImgProgress", &LogoPanel::m_ImgProgress));
    fields.push_back(engine::field("m_ShowTime", &LogoPanel::m_ShowTime));
    return fields;
}

void LogoPanel::OnPanelOpen(const Morvik::EventParams& args) {
    if (!args.empty())
        if (const auto* listener = std::any_cast<Morvik::Run<>>(&args[0])) m_Listener = *listener;
    Morvik::Timer* timer = Morvik::Timer::S();
    // Opening again first stops the previous timer and tween, so two runs never drive the same
    // panel. An id above 0 marks a pending timer, -1 none.
    if (timer && m_TimeID > 0) timer->Cancel(m_TimeID);
    if (timer) m_TimeID = timer->Post2Really(Morvik::Run<int>(this, &LogoPanel::OnTimeReach), m_ShowTime, 1);
    if (m_Tween) m_Tween->kill();
    ShowProgress(0);
    auto tween = engine::tween::value(0.0f, 99.0f, 2.0f, [this](float value) { ShowProgress(value); });
    tween->set_ease(engine::Ease::Linear).set_target(this);
    m_Tween = tween;
}

void LogoPanel::ShowProgress(float value) {
    // Text and bar share the whole number: 49.5 shows 49% and fills 0.49, and the end value 99
    // leaves the bar at 0.99.
    const int shown = static_cast<int>(std::floor(value));
    if (engine::Text* text = m_TMPPercent.get()) text->set_text(Morvik::Format(PERCENT_FORMAT, shown));
    if (engine::Image* image = m_ImgProgress.get()) image->set_fill_amount(std::clamp(shown * 0.01f, 0.0f, 1.0f));
}

void LogoPanel::OnTimeReach(int /*count*/) {
    m_TimeID = -1;
    if (!m_Listener) return;
    // The member is emptied before the call, so the listener runs once, and one that reopens the
    // panel can store a new listener without losing it afterwards.
    Morvik::Run<> listener = m_Listener;
    m_Listener = Morvik::Run<>();
    listener();
}

void LogoPanel::OnClose() {
    if (m_TimeID > 0)
        if (Morvik::Timer* timer = Morvik::Timer::S()) timer->Cancel(m_TimeID);
    m_TimeID = -1;
    // The tween's callback holds this panel's pointer, so it is stopped before the base class
    // closes.
    if (m_Tween) m_Tween->kill();
    m_Tween.reset();
    AbstractPanel::OnClose();
}

}  // namespace Tallowin::Game
