/*
 * Does the work shared by the withdrawal commit forms. OnUIInit routes the two buttons to handlers
 * that the derived form supplies, and that form can call ReadPayee to get the typed texts. Hiding
 * leads to closing, and destruction empties the inputs first.
 */
#include "framework/credit/core/CreditPayeeForm.h"

#include "framework/core/ports/ToastService.h"

namespace Morvik {

engine::FieldTable CreditPayeeForm::PayeeFormFields() {
    engine::FieldTable fields = PanelFields();
    using P = CreditPayeeForm;
    for (auto f : {engine::field("m_BtnWithdraw", &P::m_BtnWithdraw), engine::field("m_BtnBack", &P::m_BtnBack),
                   engine::field("m_InputName", &P::m_InputName), engine::field("m_InputID", &P::m_InputID),
                   engine::field("m_TrsPhone", &P::m_TrsPhone), engine::field("m_InputPhone", &P::m_InputPhone)})
        fields.push_back(f);
    return fields;
}

void CreditPayeeForm::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    if (engine::Button* go = m_BtnWithdraw.get()) go->on_click().add_listener([this] { OnClickWithdraw(); }, this);
    if (engine::Button* back = m_BtnBack.get()) back->on_click().add_listener([this] { OnClickBack(); }, this);
}

std::optional<CreditPayeeForm::Payee> CreditPayeeForm::ReadPayee() const {
    // An input that is not bound reads as empty text, so the form is refused with the toast.
    Payee payee{m_InputName ? m_InputName->text() : std::string(), m_InputID ? m_InputID->text() : std::string(),
                m_InputPhone ? m_InputPhone->text() : std::string()};
    if (payee.name.empty() || payee.idCard.empty() || payee.phone.empty()) {
        ToastService::ShowToast("姓名、身份证号或手机号不能为空");
        return std::nullopt;
    }
    return payee;
}

void CreditPayeeForm::ClearInputs() {
    // Emptied without notifying, so change listeners do not take the clearing for typing.
    for (engine::InputField* input : {m_InputName.get(), m_InputID.get(), m_InputPhone.get()})
        if (input) input->set_text_without_notify("");
}

void CreditPayeeForm::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    // The base finishes its own hide step before the panel is closed.
    CloseSelfPanel();
}

void CreditPayeeForm::BeforDestroy() {
    // Cleared before the base tears the panel down, while the inputs can still be reached.
    ClearInputs();
    AbstractAnimPanel::BeforDestroy();
}

}  // namespace Morvik
