/*
 * Small UI pieces that react to a timer tick, a pointer event or a new value and pass the result
 * on to labels, images, objects or the audio manager. ToggleExtend and ButtonSoundCompo add their
 * listeners with their own this pointer as the key and remove them by it. The click sounds share
 * one route, PlayClickSound, and one default name held by SoundButton. The progress bar and the
 * tab control instead go over all their parts again on each change.
 */
#include "framework/ui/widgets/SmallControls.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "framework/core/time/DateFormatHelper.h"
#include "framework/core/time/Timer.h"
#include "framework/resources/audio/AudioMgr.h"

namespace Morvik {

void PlayClickSound(const std::string& name) {
    if (name.empty()) return;
    if (AudioMgr* audio = AudioMgr::S()) audio->PlaySound(name, false, nullptr);
}

void PlayDefaultButtonSound() { PlayClickSound(SoundButton::defaultClickSound()); }

void TimeLabel::Awake() {
    if (!m_TimeLabel) m_TimeLabel = engine::Ref<engine::Text>(game_object()->get_component<engine::Text>());
    engine::Ref<TimeLabel> self(this);
    if (Timer* timer = Timer::S())
        m_TimerID = timer->Post2Scale(Run<int>([self](int) {
                                          if (TimeLabel* label = self.get()) label->ShowTime();
                                      }),
                                      1.0f, -1);
    ShowTime();
}

void TimeLabel::OnDestroy() {
    if (m_TimerID >= 0)
        if (Timer* timer = Timer::S()) timer->Cancel(m_TimerID);
    m_TimerID = -1;
}

void TimeLabel::ShowTime() {
    engine::Text* label = m_TimeLabel.get();
    if (!m_IsRunning || !label) return;
    // Each call is a tick as well as a redraw: while running, a countdown at 10 moves to 9 before
    // it is shown. SetTime goes through here too.
    m_Time += m_TimeMode == TimeMode::CoundDown ? -1 : 1;
    // With m_ZeroPretect only the shown value stops at 0; m_Time itself runs on below it.
    const std::int64_t shown = m_Time >= 0 ? m_Time : (m_ZeroPretect ? 0 : m_Time);
    label->set_text(CustomFormater ? CustomFormater(shown) : DateFormatHelper::FormatMaxUnitTimeOutTwo(shown));
    // Fires once, when m_Time is below 0 rather than at 0. The flag is set before the call so that
    // a SetTime inside OnTimeReach can clear it for a new run.
    if (!m_HasTimeReach && OnTimeReach && m_Time < 0) {
        m_HasTimeReach = true;
        OnTimeReach();
    }
}

void TimeLabel::SetTime(int time) {
    if (time != m_Time) m_HasTimeReach = false;
    m_Time = time;
    ShowTime();
}

engine::FieldTable TimeLabel::Fields() {
    return {engine::field("m_TimeLabel", &TimeLabel::m_TimeLabel),
            engine::field("m_ZeroPretect", &TimeLabel::m_ZeroPretect),
            engine::field("m_TimeMode", &TimeLabel::m_TimeMode)};
}

void ToggleExtend::Awake() {
    if (!m_Toggle) m_Toggle = engine::Ref<engine::Toggle>(game_object()->get_component<engine::Toggle>());
    if (engine::Toggle* toggle = m_Toggle.get()) {
        toggle->on_value_changed().add_listener([this](bool on) { Apply(on); }, this);
        // Brings both roots in line with the toggle now, since the listener reports only later
        // changes.
        Apply(toggle->is_on());
    }
}

void ToggleExtend::OnDestroy() {
    if (engine::Toggle* toggle = m_Toggle.get()) toggle->on_value_changed().remove_listeners(this);
}

void ToggleExtend::Apply(bool on) {
    if (engine::GameObject* enabled = m_EnableStateRoot.get()) enabled->set_active(on);
    if (engine::GameObject* disabled = m_DisableStateRoot.get()) disabled->set_active(!on);
}

engine::FieldTable ToggleExtend::Fields() {
    return {engine::field("m_Toggle", &ToggleExtend::m_Toggle),
            engine::field("m_EnableStateRoot", &ToggleExtend::m_EnableStateRoot),
            engine::field("m_DisableStateRoot", &ToggleExtend::m_DisableStateRoot)};
}

// sound buttons

void SoundButton::OnPointerClick(engine::PointerEventData& data) {
    engine::Button::OnPointerClick(data);
    // Both switches must be on; after that the button's own sound wins over the default.
    if (!m_IsSoundEnable || !s_EnableSoundButton) return;
    if (!m_ClickSound.empty())
        PlayClickSound(m_ClickSound);
    else if (m_UseDefaultSound)
        PlayClickSound(s_defaultClickSound);
}

engine::FieldTable SoundButton::Fields() {
    engine::FieldTable t = engine::Selectable::ui_fields();
    t.push_back(engine::field("m_ClickSound", &SoundButton::m_ClickSound));
    t.push_back(engine::field("m_UseDefaultSound", &SoundButton::m_UseDefaultSound));
    return t;
}

// Paired with OnDisable, so switching the object off and on doesn't pile up listeners. The name is
// read at click time, so a later change to soundName takes effect.
void ButtonSoundCompo::OnEnable() {
    if (auto* button = game_object()->get_component<engine::Button>())
        button->on_click().add_listener(
            [this] { PlayClickSound(!soundName.empty() ? soundName : SoundButton::defaultClickSound()); }, this);
}

void ButtonSoundCompo::OnDisable() {
    if (auto* button = game_object()->get_component<engine::Button>()) button->on_click().remove_listeners(this);
}

engine::FieldTable ButtonSoundCompo::Fields() { return {engine::field("soundName", &ButtonSoundCompo::soundName)}; }

void PopButton::OnPointerDown(engine::PointerEventData&) { transform().set_local_scale(m_ClickDownScale); }
void PopButton::OnPointerUp(engine::PointerEventData&) { transform().set_local_scale(m_NormalScale); }

engine::FieldTable PopButton::Fields() {
    return {engine::field("m_ClickDownScale", &PopButton::m_ClickDownScale),
            engine::field("m_NormalScale", &PopButton::m_NormalScale)};
}

void MultiStepProgressBar::set_progress(float value) {
    m_Progress = std::clamp(value, 0.0f, 1.0f);
    UpdateProgress();
}

void MultiStepProgressBar::UpdateProgress() {
    if (m_TargetImages.empty() || m_Precents.empty()) return;
    float sum = 0;
    for (std::size_t i = 0; i < m_TargetImages.size() && i < m_Precents.size(); ++i) {
        const float share = m_Precents[i];
        // Fills a segment by its own part: with shares 0.25 and 0.75, a progress of 0.625 gives
        // the second (0.625 - 0.25) / 0.75 = 0.5. A share of 0 is skipped, as it would be the
        // divisor.
        if (engine::Image* image = m_TargetImages[i].get(); image && share > 0)
            image->set_fill_amount((m_Progress - sum) / share);
        // A missing image still takes up its share, which keeps the later segments in place.
        sum += share;
    }
}

void MultiStepProgressBar::BuildShares() {
    const float whole = transform().rect().width;
    if (whole <= 0) return;
    m_Precents.clear();
    // A segment 100 wide in a bar of 400 gets 0.25. A missing image gets 0 so that both lists keep
    // the same indexes.
    for (const auto& ref : m_TargetImages) m_Precents.push_back(ref ? ref->transform().rect().width / whole : 0.0f);
}

void MultiStepProgressBar::Awake() {
    if (m_AutoBiild && !m_TargetImages.empty()) BuildShares();
    UpdateProgress();
}

engine::FieldTable MultiStepProgressBar::Fields() {
    return {engine::field("m_AutoBiild", &MultiStepProgressBar::m_AutoBiild),
            engine::field("m_TargetImages", &MultiStepProgressBar::m_TargetImages),
            engine::field("m_Precents", &MultiStepProgressBar::m_Precents),
            engine::property("m_Progress", &MultiStepProgressBar::set_progress)};
}

}  // namespace Morvik

// The listener keeps its own copy of the entry and selects the tab only when the callback returns
// true; without a callback, a click selects nothing.
void TabControl::AddButtonListener(const TabControlEntry& entry, std::function<bool(bool)> Sometihngs) {
    engine::Button* button = entry.Tab();
    if (!button) return;
    engine::Ref<TabControl> self(this);
    button->on_click().add_listener(
        [self, entry, Sometihngs] {
            TabControl* control = self.get();
            if (control && Sometihngs && Sometihngs(true)) control->SelectTab(entry);
        },
        this);
}

void TabControl::SelectTab(const TabControlEntry& selectedEntry) {
    for (const TabControlEntry& entry : entries) {
        // An entry matches on tab and index together. The selected tab's button stops being
        // interactable while the others become so again, and an entry that isn't in the list
        // deselects them all.
        const bool selected = entry.tab == selectedEntry.tab && entry.tabIndex == selectedEntry.tabIndex;
        if (engine::Button* button = entry.Tab()) button->set_interactable(!selected);
        if (engine::GameObject* on = entry.SelectGo()) on->set_active(selected);
        if (engine::GameObject* off = entry.UnSelectGo()) off->set_active(!selected);
    }
}

void TabControl::Init(int select) {
    if (entries.empty() || select < 0) return;  // a negative index selects nothing
    // Indexes above 6 are lowered to 6: 9 picks the seventh of eight entries, and with three
    // entries nothing is selected.
    const std::size_t index = static_cast<std::size_t>(std::min(select, 6));
    if (index < entries.size()) SelectTab(entries[index]);
}

void DropdownCtrl::OnPointerClick(engine::PointerEventData& data) {
    // The dropdown handles the click first, and m_ActionClick runs after it.
    engine::Dropdown::OnPointerClick(data);
    m_ActionClick();
}
