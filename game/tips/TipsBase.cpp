/*
 * Carries a tip from its showing to its return to the panel, in three layers. The base stores host
 * and kind and hands the tip back; the animated layer puts the close state between the request to
 * recycle and the actual return; the ad layer listens to panel updates and shows its ad only while
 * the host panel is on top. Tips are reused, so Init has to undo whatever the last showing left
 * behind, and an override has to call its parent's version.
 */
#include "game/tips/TipsBase.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/controls/Button.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/resources/audio/AudioMgr.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/GameSounds.h"
#include "game/tips/TipsArgs.h"
#include "game/tips/TipsPanel.h"

namespace Tallowin::Game {

namespace {

// The world UI, the guide hand and the toasts may sit above the tips panel.
constexpr int kWorldUIPanel = 2;
constexpr int kGuideHandPanel = 100006;
constexpr int kFloatMessagePanel = 100001;

}  // namespace

// When the request names no kind, the kind from the last showing stays.
void TipsBase::Store(TipsPanel* host, const Morvik::EventParams& parm) {
    m_TipsPanel = host;
    if (std::optional<TipsType> type = tips_args::Kind(parm)) m_TipsType = *type;
}

void TipsBase::Init(TipsPanel* host, const Morvik::EventParams& parm) {
    Store(host, parm);
    engine::Transform& placement = game_object()->transform();
    placement.set_local_scale(engine::Vec3::one());
    placement.set_local_rotation(0);
    placement.set_local_position(engine::Vec3{});
    if (engine::RectTransform* rect = game_object()->rect_transform()) rect->set_size_delta(engine::Vec2{0, 0});
}

void TipsBase::Refresh(TipsPanel* host, const Morvik::EventParams& parm) { Store(host, parm); }

void TipsBase::RecycleSelf() {
    // The host is set by Init or Refresh, so a tip that has had neither cannot be returned.
    if (!m_TipsPanel) {
        Morvik::Log::e("m_TipsPanel == null  ");
        return;
    }
    m_TipsPanel->Recycle(this);
}

engine::Button* TipsBase::BackButton() const {
    engine::GameObject* close = game_object()->find_child("Window/BtnClose");
    return close ? close->get_component<engine::Button>() : nullptr;
}

// Because the old listeners go first, a tip shown three times still runs its action once per
// press. This also removes listeners added elsewhere, so anything extra must be added after this
// call.
void TipsBase::Wire(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->on_click().remove_all_listeners();
    button->on_click().add_listener(std::move(action));
}

void TipsBase::PlayTipSound(const std::string& name) {
    if (Morvik::AudioMgr* audio = Morvik::AudioMgr::S()) audio->PlaySound(SoundResource(name));
}

void TipsBase::PlayVideo(const std::string& tag, std::function<void(TipsBase* self)> onReward) {
    // The callback holds a Ref, not this, since the tip may be destroyed while the video plays;
    // onReward must then cope with null.
    engine::Ref<TipsBase> alive(this);
    Morvik::CustomExtensions::PlayAd(tag, Morvik::Run<bool>([alive, onReward = std::move(onReward)](bool) {
                                         if (onReward) onReward(alive.get());
                                     }),
                                     Morvik::Run<>(), "Reward0", "MainReward");
}

// Only a found animator is remembered; while there is none, each call looks again.
engine::Animator* TipsAnimBase::Anim() {
    if (!m_AnimSelf) m_AnimSelf = game_object()->get_component<engine::Animator>();
    return m_AnimSelf;
}

void TipsAnimBase::OnCreate() {
    if (engine::Animator* anim = Anim())
        m_EndListener = anim->state_end().add_listener([this](const std::string& state, const std::string& event) {
            // Either signal closes the tip: the end of the close state, or an animation event
            // named OnCloseSelf in whatever state. The end of the open state is ignored.
            if (state == m_CloseName || event == "OnCloseSelf") OnCloseSelf();
        });
}

void TipsAnimBase::OnDestroy() {
    if (m_AnimSelf && m_EndListener) m_AnimSelf->state_end().remove_listener(m_EndListener);
    m_EndListener = {};
}

void TipsAnimBase::Init(TipsPanel* host, const Morvik::EventParams& parm) {
    TipsBase::Init(host, parm);
    m_Closing = false;
    if (engine::Animator* anim = Anim(); anim && anim->has_state(m_OpenName)) anim->play(m_OpenName);
}

// Only starts the closing. The tip stays with its panel until the state_end listener calls
// OnCloseSelf.
void TipsAnimBase::RecycleSelf() {
    engine::Animator* anim = Anim();
    // Without a close state nothing would ever end it: return at once.
    if (!anim || !anim->has_state(m_CloseName)) {
        TipsBase::RecycleSelf();
        return;
    }
    m_Closing = true;
    anim->play(m_CloseName);
}

void TipsAnimBase::OnCloseSelf() {
    m_Closing = false;
    // The base version is named on purpose: a virtual call would play the close state again, and
    // the tip would never be returned.
    TipsBase::RecycleSelf();
}

engine::FieldTable TipsAnimBase::Fields() {
    return {engine::field("m_OpenName", &TipsAnimBase::m_OpenName),
            engine::field("m_CloseName", &TipsAnimBase::m_CloseName)};
}

namespace {

// None would also map to "MixView", so callers must rule it out first, as OnCreate does.
std::string PlacementOf(MixView view) { return view == MixView::MixViewPerson ? "MixViewPerson" : "MixView"; }

}  // namespace

void TipsAdsAnimBase::OnCreate() {
    TipsAnimBase::OnCreate();
    if (m_MixView == MixView::None) return;
    m_View = game_object()->get_component<Morvik::AdMixViewView>();
    if (!m_View) m_View = game_object()->add_component<Morvik::AdMixViewView>();
    m_View->BindAdInterface(PlacementOf(m_MixView));
}

// Called from both OnShown and Init, because the host is unknown before the first Init and OnShown
// then returns here. Once the host is stored, a later OnShown can subscribe by itself.
// m_Registered keeps it to one subscription.
void TipsAdsAnimBase::Register() {
    if (m_MixView == MixView::None || !m_TipsPanel) return;
    if (!m_Registered) {
        Morvik::EventSystem::S()->Register(Morvik::EngineEventID::OnPanelUpdate,
                                           Morvik::OnEvent(this, &TipsAdsAnimBase::HandPanelUpdate));
        m_Registered = true;
    }
    // Sets the ad at once for the current panel order instead of waiting for the next update
    // event.
    HandPanelUpdate(0, {});
}

void TipsAdsAnimBase::OnShown() { Register(); }

void TipsAdsAnimBase::Init(TipsPanel* host, const Morvik::EventParams& parm) {
    TipsAnimBase::Init(host, parm);
    Register();
}

void TipsAdsAnimBase::HandPanelUpdate(int, const Morvik::EventParams&) {
    // The defaults fill only an empty list, so a list set beforehand is kept.
    if (whiteArr.empty()) whiteArr = {kWorldUIPanel, kGuideHandPanel, kFloatMessagePanel};
    Morvik::UIMgr* ui = Morvik::UIMgr::Live();
    // The two fallbacks differ, -1 and -2, so a missing UI manager and a missing host never
    // compare as equal and the ad is hidden.
    const int top = ui ? ui->FindTopPanel(whiteArr, false) : -1;
    const int host = m_TipsPanel ? m_TipsPanel->uiID() : -2;
    if (top == host)
        ShowAd(0, {});
    else
        HideAd();
}

void TipsAdsAnimBase::ShowAd(int, const Morvik::EventParams&) {
    m_AdShowing = true;
    // The sign is dropped and the fraction cut off: -120.7 and 120.7 both give 120.
    const int y = static_cast<int>(std::abs(m_AdViewY));
    if (m_View) m_View->ShowAd(0, static_cast<float>(y), 0);
}

void TipsAdsAnimBase::HideAd() {
    m_AdShowing = false;
    if (m_View) m_View->HideAd();
}

void TipsAdsAnimBase::StopListening() {
    if (!m_Registered) return;
    Morvik::EventSystem::S()->UnRegister(Morvik::EngineEventID::OnPanelUpdate,
                                         Morvik::OnEvent(this, &TipsAdsAnimBase::HandPanelUpdate));
    m_Registered = false;
}

// Listening stops before the ad is hidden, so no later panel update can bring it back on an
// inactive tip.
void TipsAdsAnimBase::OnHidden() {
    StopListening();
    HideAd();
}

void TipsAdsAnimBase::OnDestroy() {
    // The bus outlives every scene object.
    StopListening();
    TipsAnimBase::OnDestroy();
}

// Starts from the parent's table, so the open and close state names stay settable on ad tips as
// well.
engine::FieldTable TipsAdsAnimBase::Fields() {
    engine::FieldTable fields = TipsAnimBase::Fields();
    fields.push_back(engine::field("m_MixView", &TipsAdsAnimBase::m_MixView));
    fields.push_back(engine::field("m_AdViewY", &TipsAdsAnimBase::m_AdViewY));
    return fields;
}

}  // namespace Tallowin::Game
