/*
 * Three pop-ups of the credit layer and the opener that puts the warning one on screen. The opener
 * passes its text as the first event argument and falls back to a toast when the panel cannot be
 * opened. The tip panel reads its texts and two optional actions from fixed argument positions,
 * and its buttons run an action before closing. The warning panel leaves through a hide animation
 * whose completion does the real close, while the other two close at once.
 */
#include "framework/credit/panels/CreditCommonPanels.h"

#include <any>
#include <string>

#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"

namespace Morvik {
namespace {

// The pointer form of any_cast yields null on a type mismatch instead of throwing, so a missing
// and a mistyped argument look alike to callers. Only a stored std::string matches, not a const
// char*. The result points into args and must not outlive it.
const std::string* TextArg(const EventParams& args, std::size_t index) {
    return index < args.size() ? std::any_cast<std::string>(&args[index]) : nullptr;
}

// An argument may hold a Run<> or a std::function<void()>. A bare lambda stored in the argument is
// neither of these types and gives an empty action, the same as a missing index.
Run<> ActionArg(const EventParams& args, std::size_t index) {
    if (index >= args.size()) return {};
    if (const auto* run = std::any_cast<Run<>>(&args[index])) return *run;
    if (const auto* function = std::any_cast<std::function<void()>>(&args[index])) return Run<>(*function);
    return {};
}

}  // namespace

// Warning pop-up

void CreditCommonPopOpener::Open(const std::string& text) {
    UIMgr* ui = UIMgr::S();
    if (!ui || !UIDataTable::Get(CreditUI::CreditCommonPopPanel)) {
        ToastService::ShowToast(text);
        return;
    }
    ui->OpenTopPanel(CreditUI::CreditCommonPopPanel, {}, EventParams{text});
}

// The base call comes first, then the optional button, so a layout without a back button still
// initialises.
void CreditCommonPopPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    if (m_BtnBack) m_BtnBack->on_click().add_listener([this] { OnClickBack(); }, this);
}

void CreditCommonPopPanel::OnOpen() {
    AbstractAnimPanel::OnOpen();
    OpenDependPanel(EngineUI::MaskPanel, -1, {});
}

// With no arguments the label keeps its text. An argument that is empty or not a string shows the
// word "null".
void CreditCommonPopPanel::OnPanelOpen(const EventParams& args) {
    if (args.empty() || !m_TxtWarning) return;
    const std::string* text = TextArg(args, 0);
    m_TxtWarning->set_text(text && !text->empty() ? *text : std::string("null"));
}

// With an element to animate, the close is finished by OnPanelHideComplete. Without one there is
// no animation to wait for, so the panel closes here.
void CreditCommonPopPanel::OnClickBack() {
    if (selfElement())
        HideSelfWithAnim();
    else
        CloseSelfPanel();
}

void CreditCommonPopPanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

engine::FieldTable CreditCommonPopPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnBack", &CreditCommonPopPanel::m_BtnBack));
    fields.push_back(engine::field("m_TxtWarning", &CreditCommonPopPanel::m_TxtWarning));
    return fields;
}

void CreditPoptipPanel::OnUIInit() {
    if (m_BtnBg) m_BtnBg->on_click().add_listener([this] { OnClickBg(); }, this);
    if (m_BtnConfirm) m_BtnConfirm->on_click().add_listener([this] { OnClickConfirm(); }, this);
    if (m_BtnClose) m_BtnClose->on_click().add_listener([this] { OnClickClose(); }, this);
}

void CreditPoptipPanel::OnOpen() { OpenDependPanel(EngineUI::MaskPanel, -1, {}); }

// Arguments are read by position and each may be missing. With {"A", "B"} the title and
// description are set, indexes 2 to 4 are out of range, the button keeps its earlier label and
// both actions stay empty.
void CreditPoptipPanel::OnPanelOpen(const EventParams& args) {
    // A new opening forgets the actions of the one before.
    m_ConfirmAction = {};
    m_CloseAction = {};
    if (args.empty()) return;
    if (const std::string* title = TextArg(args, 0); title && m_TxtTitle) m_TxtTitle->set_text(*title);
    if (const std::string* desc = TextArg(args, 1); desc && m_TxtDesc) m_TxtDesc->set_text(*desc);
    if (const std::string* label = TextArg(args, 2); label && m_TextBtn) m_TextBtn->set_text(*label);
    m_ConfirmAction = ActionArg(args, 3);
    m_CloseAction = ActionArg(args, 4);
}

// The action is copied first because it may open this panel again, and OnPanelOpen clears the
// member while the action is still running.
void CreditPoptipPanel::OnClickConfirm() {
    Run<> action = m_ConfirmAction;
    if (action) action();
    CloseSelfPanel();
}

void CreditPoptipPanel::OnClickClose() {
    Run<> action = m_CloseAction;
    if (action) action();
    CloseSelfPanel();
}

// A tap on the background dismisses the tip without running either action.
void CreditPoptipPanel::OnClickBg() { CloseSelfPanel(); }

void CreditPoptipPanel::OnClose() { CloseDependPanel(EngineUI::MaskPanel); }

engine::FieldTable CreditPoptipPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnBg", &CreditPoptipPanel::m_BtnBg));
    fields.push_back(engine::field("m_TxtTitle", &CreditPoptipPanel::m_TxtTitle));
    fields.push_back(engine::field("m_TxtDesc", &CreditPoptipPanel::m_TxtDesc));
    fields.push_back(engine::field("m_TextBtn", &CreditPoptipPanel::m_TextBtn));
    fields.push_back(engine::field("m_BtnConfirm", &CreditPoptipPanel::m_BtnConfirm));
    fields.push_back(engine::field("m_BtnClose", &CreditPoptipPanel::m_BtnClose));
    return fields;
}

void CreditPopRecordPanel::OnUIInit() {
    if (m_BtnBack) m_BtnBack->on_click().add_listener([this] { CloseSelfPanel(); }, this);
}

void CreditPopRecordPanel::OnOpen() { OpenDependPanel(EngineUI::MaskPanel, -1, {}); }

engine::FieldTable CreditPopRecordPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnBack", &CreditPopRecordPanel::m_BtnBack));
    return fields;
}

}  // namespace Morvik
