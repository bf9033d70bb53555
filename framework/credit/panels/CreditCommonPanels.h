#pragma once
// The credit layer's common pop-ups: the warning pop-up the server facade and
// the reward features open with their texts, the title-text-buttons tip, and
// the record pop-up.
#include <functional>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/events/Run.h"
#include "framework/credit/core/ports/CreditCommonPopPort.h"
#include "framework/ui/panels/AbstractAnimPanel.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

class CreditCommonPopPanel : public AbstractAnimPanel {
public:
    void OnClickBack();
    engine::Text* txtWarning() const { return m_TxtWarning.get(); }
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelOpen(const EventParams& args) override;
    void OnPanelHideComplete() override;

private:
    engine::Ref<engine::Button> m_BtnBack;
    engine::Ref<engine::Text> m_TxtWarning;
};

// The credit core's common pop-up port: the warning pop-up on the top
// layer with the text; a toast in a build without that panel.
class CreditCommonPopOpener final : public ICreditCommonPop {
public:
    void Open(const std::string& text) override;
};

// Arguments: title, description, button text, then optionally a confirm
// action and a close action (Run<>).
class CreditPoptipPanel : public AbstractPanel {
public:
    void OnClickConfirm();
    void OnClickClose();
    void OnClickBg();
    engine::Text* txtTitle() const { return m_TxtTitle.get(); }
    engine::Text* txtDesc() const { return m_TxtDesc.get(); }
    engine::Text* textBtn() const { return m_TextBtn.get(); }
    static engine::FieldTable Fields();

    engine::Ref<engine::Button> m_BtnBg, m_BtnConfirm, m_BtnClose;

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelOpen(const EventParams& args) override;
    void OnClose() override;

private:
    engine::Ref<engine::Text> m_TxtTitle, m_TxtDesc, m_TextBtn;
    Run<> m_ConfirmAction, m_CloseAction;
};

class CreditPopRecordPanel : public AbstractPanel {
public:
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    engine::Ref<engine::Button> m_BtnBack;
};

}  // namespace Morvik
