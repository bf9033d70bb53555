#pragma once
// The base of the withdrawal commit forms: the payee's legal name,
// identity-card number and phone number, the withdraw and back buttons.
// What is typed goes only into the request: it is never logged or kept, and
// the inputs are emptied when the form is done or destroyed. The form closes
// once its hide animation ends.
#include <optional>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "framework/ui/panels/AbstractAnimPanel.h"

namespace Morvik {

class CreditPayeeForm : public AbstractAnimPanel {
public:
    engine::Ref<engine::Button> m_BtnWithdraw;
    engine::Ref<engine::Button> m_BtnBack;
    engine::Ref<engine::InputField> m_InputName;
    engine::Ref<engine::InputField> m_InputID;
    engine::Ref<engine::GameObject> m_TrsPhone;
    engine::Ref<engine::InputField> m_InputPhone;

    virtual void OnClickWithdraw() = 0;
    virtual void OnClickBack() = 0;

    // PanelFields and the six above.
    static engine::FieldTable PayeeFormFields();

protected:
    struct Payee {
        std::string name;
        std::string idCard;
        std::string phone;
    };
    // The three texts; none (after the toast) when one is empty.
    std::optional<Payee> ReadPayee() const;
    void ClearInputs();

    // Binds the two buttons.
    void OnUIInit() override;
    void OnPanelHideComplete() override;
    void BeforDestroy() override;
};

}  // namespace Morvik
