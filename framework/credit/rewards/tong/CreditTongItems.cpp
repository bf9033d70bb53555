/*
 * Passes taps on bubbles and friend slots to callbacks their owner supplies, along with the id
 * stored for them. Button listeners are added in Awake and removed in OnDestroy under the
 * component's own pointer, so callbacks can be replaced without touching the buttons. SetVal
 * readies a bubble for one tap, while SetInfo decides whether a slot offers its invite or its info
 * button.
 */
#include "framework/credit/rewards/tong/CreditTongItems.h"

#include "engine/scene/GameObject.h"

namespace Morvik {
namespace {

template <typename C>
void SetShown(const engine::Ref<C>& component, bool shown) {
    if (C* c = component.get()) c->game_object()->set_active(shown);
}

// Removes only the listeners added under this owner, so Awake must pass the same pointer to
// add_listener.
void Unbind(const engine::Ref<engine::Button>& button, const void* owner) {
    if (engine::Button* b = button.get()) b->on_click().remove_listeners(owner);
}

}  // namespace

engine::FieldTable CreditTongBubbleContri::Fields() {
    using B = CreditTongBubbleContri;
    return {engine::field("m_BtnGet", &B::m_BtnGet), engine::field("m_TxtVal", &B::m_TxtVal)};
}

void CreditTongBubbleContri::Awake() {
    if (engine::Button* b = m_BtnGet.get()) b->on_click().add_listener([this] { OnClickGet(); }, this);
}

void CreditTongBubbleContri::OnDestroy() { Unbind(m_BtnGet, this); }

void CreditTongBubbleContri::SetVal(int val, const std::string& id, ClickCallback callback) {
    m_BubbleId = id;
    m_Clicked = false;
    if (engine::Text* t = m_TxtVal.get()) t->set_text("+" + std::to_string(val));
    m_ClickCallback = std::move(callback);
}

void CreditTongBubbleContri::OnClickGet() {
    if (m_Clicked) return;
    // Set before the callback runs, so a SetVal made inside the callback leaves the bubble ready
    // for a new tap.
    m_Clicked = true;
    if (m_ClickCallback) m_ClickCallback(m_BubbleId, game_object());
}

engine::FieldTable CreditTongInviteItem::Fields() {
    using I = CreditTongInviteItem;
    return {engine::field("m_BtnInvite", &I::m_BtnInvite), engine::field("m_BtnInfo", &I::m_BtnInfo),
            engine::field("m_TxtName", &I::m_TxtName), engine::field("m_ImgPortrait", &I::m_ImgPortrait),
            engine::field("m_ImgPortraitDefualt", &I::m_ImgPortraitDefualt)};
}

void CreditTongInviteItem::Awake() {
    // An item given its id before Awake keeps the info button instead of falling back to an empty
    // slot.
    ShowButtons(m_ItemId.empty());
    if (engine::Button* b = m_BtnInvite.get()) b->on_click().add_listener([this] { OnClickInvite(); }, this);
    if (engine::Button* b = m_BtnInfo.get()) b->on_click().add_listener([this] { OnClickInfo(); }, this);
}

void CreditTongInviteItem::OnDestroy() {
    Unbind(m_BtnInvite, this);
    Unbind(m_BtnInfo, this);
}

void CreditTongInviteItem::ShowButtons(bool empty) {
    SetShown(m_BtnInvite, empty);
    SetShown(m_BtnInfo, !empty);
}

void CreditTongInviteItem::SetCallback(std::function<void()> onInvite, std::function<void(const std::string&)> onInfo) {
    m_InviteCallback = std::move(onInvite);
    m_InfoCallback = std::move(onInfo);
}

void CreditTongInviteItem::SetInfo(const std::string& name, const std::string& portraitUrl, const std::string& itemID) {
    ShowButtons(name.empty());
    NetImageView* portrait = m_ImgPortrait.get();
    if (portrait) portrait->set_imageUrl(portraitUrl);
    // The address is read back from the view, so the default portrait shows when there is no view
    // or no address.
    SetShown(m_ImgPortraitDefualt, !portrait || portrait->imageUrl().empty());
    if (engine::Text* t = m_TxtName.get()) t->set_text(name);
    m_ItemId = itemID;
}

void CreditTongInviteItem::OnClickInvite() {
    if (m_InviteCallback) m_InviteCallback();
}

void CreditTongInviteItem::OnClickInfo() {
    if (m_InfoCallback) m_InfoCallback(m_ItemId);
}

}  // namespace Morvik
