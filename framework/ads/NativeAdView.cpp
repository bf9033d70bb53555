/*
 * Draws one native ad in the game's UI, pulling texts, images and state from a handler that the
 * view looks up by name and does not own. ShowAd binds three listeners that all lead to UpdateUI,
 * so the handler only signals a change and the view rereads everything. While the view is enabled
 * a timer repeats ShowAd, and the panel passes its open arguments to the same call.
 */
#include "framework/ads/NativeAdView.h"

#include <any>

#include "engine/anim/TweenShortcuts.h"
#include "framework/ads/AdsMgr.h"
#include "framework/core/log/Log.h"
#include "framework/core/time/Timer.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/panels/UIRoot.h"

namespace Morvik {

// Handler base

void NativeAdHandler::LoadAd() {
    CleanAd();
    // Set before DoLoadAd, so a load that finishes inside that call and reports through
    // OnTextLoaded ends as Loaded and is not put back to Loading.
    m_AdState = AdState::Loading;
    DoLoadAd();
}

void NativeAdHandler::OnTextLoaded() {
    m_AdState = AdState::Loaded;
    // Runs over a copy, because a listener may bind or unbind during the call and change m_OnText.
    for (const NativeAdListener& listener : std::vector<NativeAdListener>(m_OnText))
        if (listener) listener();
}

// The three lists grow and shrink together and m_BindCount equals the length of each, so a null
// listener is stored too and skipped when called.
void NativeAdHandler::Bind(NativeAdListener onText, NativeAdListener onIcon, NativeAdListener onCover) {
    m_OnText.push_back(std::move(onText));
    m_OnIcon.push_back(std::move(onIcon));
    m_OnCover.push_back(std::move(onCover));
    ++m_BindCount;
}

void NativeAdHandler::UnBind() {
    // Listeners have no identity: a view unbinds the last it bound.
    if (m_BindCount <= 0) return;
    m_OnText.pop_back();
    m_OnIcon.pop_back();
    m_OnCover.pop_back();
    --m_BindCount;
}

void NativeAdView::ShowAd(const std::string& name, bool load) {
    if (name.empty()) return;
    // The old handler is released first, so showing the same name again does not leave a second
    // set of listeners on it.
    Unbind();
    m_AdName = name;
    AdsMgr* ads = AdsMgr::S();
    m_Handler = ads ? dynamic_cast<INativeAdHandler*>(ads->GetNativeAdHandler(name).get()) : nullptr;
    if (!m_Handler) {
        Log::w("Not Find AdHandler:" + name);
        // With no handler the state reads as NONE, which hides the root and shows the loading
        // object.
        UpdateUI();
        return;
    }
    // Bound before LoadAd, so the view also hears a load that completes at once.
    m_Handler->Bind([this] { UpdateUI(); }, [this] { UpdateUI(); }, [this] { UpdateUI(); });
    UpdateUI();
    if (load) m_Handler->LoadAd();
    m_Handler->RegisterGameObjectForImpression(m_Root.get(), m_BtnAction ? m_BtnAction->game_object() : nullptr);
}

void NativeAdView::UpdateUI() {
    const AdState state = m_Handler ? m_Handler->adState() : AdState::NONE;
    const bool loaded = state == AdState::Loaded || state == AdState::Showing;
    if (m_Root) m_Root->set_active(loaded);
    if (loaded) {
        if (m_TxtTitle) m_TxtTitle->set_text(m_Handler->adTitle());
        if (m_TxtSocial) m_TxtSocial->set_text(m_Handler->socialContext());
        if (m_TxtAction) m_TxtAction->set_text(m_Handler->callToAction());
        auto icon = m_Handler->iconSprite();
        auto cover = m_Handler->coverImage();
        // Images may arrive after the texts: an image without a sprite is switched off until a
        // later listener call finds one.
        if (m_ImgIcon) {
            m_ImgIcon->set_sprite(icon);
            m_ImgIcon->set_enabled(icon != nullptr);
        }
        if (m_ImgCover) {
            m_ImgCover->set_sprite(cover);
            m_ImgCover->set_enabled(cover != nullptr);
        }
    }
    SetLoading(!loaded);
}

void NativeAdView::SetLoading(bool loading) {
    if (!m_Loading) return;
    m_Loading->set_active(loading);
    // UpdateUI comes here on every change; without this check each call would restart the spin
    // from the beginning.
    if (loading == m_Spinning) return;
    m_Spinning = loading;
    engine::tween::kill(m_Loading.get());
    if (loading)
        engine::tween::rotate_by(m_Loading->transform(), -360, SPIN_SECONDS)
            ->set_ease(engine::Ease::Linear)
            .set_loops(-1);
}

bool NativeAdView::isLoadingShown() const { return m_Loading && m_Loading->active_self() && m_Spinning; }

void NativeAdView::Unbind() {
    if (!m_Handler) return;
    m_Handler->UnRegisterGameObjectForImpression();
    m_Handler->UnBind();
    m_Handler = nullptr;
}

void NativeAdView::CancelTimer() {
    // Ids above 0 are live timers and -1 means none, so a repeated cancel does nothing.
    if (m_Timer > 0)
        if (Timer* timer = Timer::S()) timer->Cancel(m_Timer);
    m_Timer = -1;
}

void NativeAdView::OnEnable() {
    if (!m_AutoShowOnEnable) return;
    ShowAd(m_AdName);
    CancelTimer();
    // A refresh time of 0 or less shows the ad once. The callback reads m_AdName on each tick, so
    // a name changed meanwhile is used at the next refresh.
    if (m_RefreshTime > 0)
        if (Timer* timer = Timer::S())
            m_Timer = timer->Post2Really(Run<int>([this](int) { ShowAd(m_AdName); }), m_RefreshTime, -1);
}

void NativeAdView::OnDisable() {
    if (m_Root) m_Root->set_active(false);
    if (m_Loading) {
        engine::tween::kill(m_Loading.get());
        // Cleared along with the killed tween; otherwise SetLoading(true) after the next enable
        // would see no change and leave the object still.
        m_Spinning = false;
    }
    CancelTimer();
}

void NativeAdView::OnDestroy() {
    // The timer callback and the bound listeners capture this, so both must be gone before the
    // view is.
    CancelTimer();
    Unbind();
}

engine::FieldTable NativeAdView::Fields() {
    return {engine::field("m_AdName", &NativeAdView::m_AdName),
            engine::field("m_TxtTitle", &NativeAdView::m_TxtTitle),
            engine::field("m_TxtSocial", &NativeAdView::m_TxtSocial),
            engine::field("m_TxtAction", &NativeAdView::m_TxtAction),
            engine::field("m_ImgIcon", &NativeAdView::m_ImgIcon),
            engine::field("m_ImgCover", &NativeAdView::m_ImgCover),
            engine::field("m_BtnAction", &NativeAdView::m_BtnAction),
            engine::field("m_Root", &NativeAdView::m_Root),
            engine::field("m_Loading", &NativeAdView::m_Loading),
            engine::field("m_AutoShowOnEnable", &NativeAdView::m_AutoShowOnEnable),
            engine::field("m_RefreshTime", &NativeAdView::m_RefreshTime)};
}

void NativeAdPanel::OnPanelOpen(const EventParams& args) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The name
    // must be a std::string: a plain character literal does not match and closes the panel.
    const std::string* name = args.empty() ? nullptr : std::any_cast<std::string>(&args[0]);
    if (!name || name->empty() || !m_View) {
        CloseSelfPanel();
        return;
    }
    // The load flag is optional; a missing or non-bool second argument counts as true.
    const bool* load = args.size() > 1 ? std::any_cast<bool>(&args[1]) : nullptr;
    m_View->ShowAd(*name, load ? *load : true);
}

engine::FieldTable NativeAdPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_View", &NativeAdPanel::m_View));
    return fields;
}

engine::GameObject* NativeAdHandlerPanel::Open() {
    UIMgr* ui = UIMgr::Live();
    UIRoot* root = ui ? ui->uiRoot() : nullptr;
    if (!root || !root->panelRoot()) return nullptr;
    engine::GameObject* parent = root->panelRoot()->parent();
    if (parent)
        if (engine::GameObject* existing = parent->find_child("NativeAdHandler")) return existing;
    return engine::GameObject::create("NativeAdHandler", parent);
}

}  // namespace Morvik
