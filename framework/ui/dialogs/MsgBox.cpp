/*
 * Carries a message box from a builder's values to a panel on screen and back to the caller's
 * callbacks. MsgBox::Show fills the shared builder, whose Show copies its values and asks UIMgr
 * for the panel; the open callback then pushes the copy through the panel's setters. From there
 * the style bits decide which texts and buttons are visible, and a click runs the stored callback
 * before it closes the panel. OnClose drops the callbacks, so each opening has to supply its own.
 */
#include "framework/ui/dialogs/MsgBox.h"

#include <memory>

#include "engine/GameObject.h"
#include "framework/ui/EngineUI.h"
#include "framework/ui/UIMgr.h"

namespace Morvik {
namespace {

// Skips a null control or one without a game object, so a layout may leave out the title or a
// button.
void ShowIf(engine::Component* c, bool shown) {
    if (c && c->game_object()) c->game_object()->set_active(shown);
}

}  // namespace

void MsgBoxPanel::set_uiStyle(MsgBoxUIStyle style) {
    // An equal style needs no refresh here, because OnUIInit applies the starting style itself.
    if (style == m_UIStyle) return;
    m_UIStyle = style;
    UpdateStyle();
}

void MsgBoxPanel::set_title(const std::optional<std::string>& title) {
    // A missing title writes an empty text, so nothing from an earlier box stays; whether the text
    // is visible depends on the style bits.
    if (m_Title) m_Title->set_text(title.value_or(""));
}

void MsgBoxPanel::set_context(const std::optional<std::string>& context) {
    if (m_Context) m_Context->set_text(context.value_or(""));
}

void MsgBoxPanel::set_okButtonTitle(const std::optional<std::string>& title) {
    // Null and empty both fall back to the default: nullopt or "" gives "OK", "Yes" stays "Yes".
    // Both captions are written because the style decides whether the OK or the centre button is
    // the visible one.
    const std::string text = title && !title->empty() ? *title : DEFAULT_OK;
    if (m_OkButtonText) m_OkButtonText->set_text(text);
    if (m_CenterButtonText) m_CenterButtonText->set_text(text);
}

void MsgBoxPanel::set_cancelButtonTitle(const std::optional<std::string>& title) {
    if (m_CancelButtonText) m_CancelButtonText->set_text(title && !title->empty() ? *title : DEFAULT_CANCEL);
}

void MsgBoxPanel::set_modalMask(bool modal) {
    if (m_Mask) m_Mask->set_active(modal);
}

// Two buttons win over one. Style 7 (1+2+4) shows title, text and centre button; style 11 (1+2+8)
// shows title, text, OK and Cancel; a style with both 4 and 8 set hides the centre button.
void MsgBoxPanel::UpdateStyle() {
    ShowIf(m_Title.get(), CheckEnable(MsgBoxUIStyle::ShowTitle));
    ShowIf(m_Context.get(), CheckEnable(MsgBoxUIStyle::ShowContext));
    const bool two = CheckEnable(MsgBoxUIStyle::ShowTwoButton);
    ShowIf(m_OkButton.get(), two);
    ShowIf(m_CancelButton.get(), two);
    ShowIf(m_CenterButton.get(), !two && CheckEnable(MsgBoxUIStyle::ShowOneButton));
}

void MsgBoxPanel::OnUIInit() {
    UpdateStyle();
    // The second argument tags each listener with this panel, and BeforDestroy uses the same tag
    // to remove them.
    if (m_CancelButton) m_CancelButton->on_click().add_listener([this] { OnCloseButtonClick(); }, this);
    if (m_OkButton) m_OkButton->on_click().add_listener([this] { OnOkButtonClick(); }, this);
    // The centre button shares the OK handler, so a one-button box answers through the OK
    // callback.
    if (m_CenterButton) m_CenterButton->on_click().add_listener([this] { OnOkButtonClick(); }, this);
}

void MsgBoxPanel::OnOkButtonClick() {
    // Calls a copy, since the callback may close the panel or set a new listener, which would
    // destroy the stored function while it runs.
    if (MsgBoxCallback listener = m_OkListener) listener();
    CloseSelfPanel();
}

void MsgBoxPanel::OnCloseButtonClick() {
    if (MsgBoxCallback listener = m_CancelListener) listener();
    CloseSelfPanel();
}

void MsgBoxPanel::OnClose() {
    // Releases whatever the callbacks captured as soon as the box closes, not when the panel is
    // destroyed.
    m_OkListener = nullptr;
    m_CancelListener = nullptr;
}

void MsgBoxPanel::BeforDestroy() {
    // The listeners capture this, so they have to be gone before the panel is.
    for (engine::Button* b : {m_OkButton.get(), m_CancelButton.get(), m_CenterButton.get()})
        if (b) b->on_click().remove_listeners(this);
    AbstractPanel::BeforDestroy();
}

engine::FieldTable MsgBoxPanel::Fields() {
    // Starts from the inherited fields; returning only the ones below would leave the base panel's
    // own fields unbound.
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_Title", &MsgBoxPanel::m_Title));
    fields.push_back(engine::field("m_Context", &MsgBoxPanel::m_Context));
    fields.push_back(engine::field("m_OkButton", &MsgBoxPanel::m_OkButton));
    fields.push_back(engine::field("m_CancelButton", &MsgBoxPanel::m_CancelButton));
    fields.push_back(engine::field("m_CenterButton", &MsgBoxPanel::m_CenterButton));
    fields.push_back(engine::field("m_OkButtonText", &MsgBoxPanel::m_OkButtonText));
    fields.push_back(engine::field("m_CancelButtonText", &MsgBoxPanel::m_CancelButtonText));
    fields.push_back(engine::field("m_CenterButtonText", &MsgBoxPanel::m_CenterButtonText));
    fields.push_back(engine::field("m_Mask", &MsgBoxPanel::m_Mask));
    return fields;
}

// MsgBox

MsgBox::MsgBoxBuilder& MsgBox::MsgBoxBuilder::SetTitle(std::optional<std::string> title) {
    m_Title = std::move(title);
    return *this;
}
MsgBox::MsgBoxBuilder& MsgBox::MsgBoxBuilder::SetContext(std::optional<std::string> context) {
    m_Context = std::move(context);
    return *this;
}
MsgBox::MsgBoxBuilder& MsgBox::MsgBoxBuilder::SetModal(bool modal) {
    m_IsModal = modal;
    return *this;
}
MsgBox::MsgBoxBuilder& MsgBox::MsgBoxBuilder::SetOkListener(MsgBoxCallback listener) {
    m_OkListener = std::move(listener);
    return *this;
}
MsgBox::MsgBoxBuilder& MsgBox::MsgBoxBuilder::SetCancelListener(MsgBoxCallback listener) {
    m_CancelListener = std::move(listener);
    return *this;
}
MsgBox::MsgBoxBuilder& MsgBox::MsgBoxBuilder::SetUIStyle(MsgBoxUIStyle style) {
    m_UIStyle = style;
    return *this;
}
MsgBox::MsgBoxBuilder& MsgBox::MsgBoxBuilder::SetOKButtonTitle(std::optional<std::string> title) {
    m_OKButtonTitle = std::move(title);
    return *this;
}
MsgBox::MsgBoxBuilder& MsgBox::MsgBoxBuilder::SetCancelButtonTitle(std::optional<std::string> title) {
    m_CancelButtonTitle = std::move(title);
    return *this;
}

void MsgBox::MsgBoxBuilder::Reset() {
    // The style survives: after a box with style 7, the next one from this builder has style 7 too
    // unless SetUIStyle is called.
    m_Title.reset();
    m_Context.reset();
    m_IsModal = false;
    m_OkListener = nullptr;
    m_CancelListener = nullptr;
    m_OKButtonTitle.reset();
    m_CancelButtonTitle.reset();
}

void MsgBox::MsgBoxBuilder::Show() {
    UIMgr* mgr = UIMgr::S();
    if (!mgr) return;
    // The box is filled once it is up, perhaps frames later: it takes the
    // values as they are now, so a second Show before then cannot empty it.
    auto values = std::make_shared<MsgBoxBuilder>(*this);
    // Has to follow the copy above; clearing first would open a box without texts or callbacks.
    if (m_AutoReset) Reset();
    mgr->OpenTopPanel(EngineUI::MsgBoxPanel, PanelOpenCallback([values](AbstractPanel* panel) {
                          auto* box = dynamic_cast<MsgBoxPanel*>(panel);
                          if (!box) return;
                          if (values->m_UIStyle != box->uiStyle()) box->set_uiStyle(values->m_UIStyle);
                          box->set_title(values->m_Title);
                          box->set_context(values->m_Context);
                          // Empty listeners are passed on as well; the button then just closes the
                          // box.
                          box->set_okListener(values->m_OkListener);
                          box->set_cancelListener(values->m_CancelListener);
                          box->set_okButtonTitle(values->m_OKButtonTitle);
                          box->set_cancelButtonTitle(values->m_CancelButtonTitle);
                          // Both modal settings are written for a non-modal box too, so a mask
                          // left on by an earlier modal box is switched off.
                          box->set_hideMask(values->m_IsModal ? PanelHideMask::UnInteractive : PanelHideMask::None);
                          box->set_modalMask(values->m_IsModal);
                      }),
                      EventParams{});
}

void MsgBox::Show(std::optional<std::string> title, std::optional<std::string> context, bool modal, MsgBoxUIStyle style,
                  MsgBoxCallback okCallback, MsgBoxCallback cancelCallback, std::optional<std::string> okTitle,
                  std::optional<std::string> cancelTitle) {
    // Sets every value the builder holds, the style included, so nothing left in the shared
    // builder by an earlier caller reaches this box.
    m_TempBuilder.SetTitle(std::move(title))
        .SetContext(std::move(context))
        .SetModal(modal)
        .SetUIStyle(style)
        .SetOkListener(std::move(okCallback))
        .SetCancelListener(std::move(cancelCallback))
        .SetOKButtonTitle(std::move(okTitle))
        .SetCancelButtonTitle(std::move(cancelTitle))
        .Show();
}

}  // namespace Morvik
