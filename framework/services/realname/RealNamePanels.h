#pragma once
// The screens of the real-name system: the choice between verifying and
// playing as a guest, the entry of name and identity number, a message
// box, a notice that closes itself after 2 seconds, the guest-time-over
// screen, the minor warning with its quit button, and the rules for
// minors. Templates under "Resources/UI/Panels/RealNamePanel/" hold the
// layout and fixed texts; the code sets only what it names.
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

// Registers the panel classes with the component registry and the panel ids.
void RegisterRealNameComponents();

// Once per installation: below 1 under flagKey, report the event and store 1.
void ReportOncePerInstall(const std::string& flagKey, const std::string& eventId, const std::string& label);

class RealNameSkipPanel : public AbstractPanel {
public:
    static constexpr const char* SHOW_FLAG = "RealName_PanelShow_Confirm2ndPanel";
    void OnClickSkip();
    void OnClickConfirm();
    void OnClickProtect();
    void HandleEvent(int id, const EventParams& param);
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    engine::Ref<engine::Button> m_SkipBtn, m_ConfirmBtn, m_ProtectBtn;
};

class RealNameCommitPanel : public AbstractPanel {
public:
    void OnClickAgree();
    void OnClickClose() { CloseSelfPanel(); }
    engine::InputField* inputName() const { return m_InputName.get(); }
    engine::InputField* inputCard() const { return m_InputCard.get(); }
    engine::Text* txtContent() const { return m_TxtContent.get(); }
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    engine::Ref<engine::Button> m_BtnAgree, m_BtnClose;
    engine::Ref<engine::Text> m_TxtContent;
    engine::Ref<engine::InputField> m_InputName, m_InputCard;
};

class RealNamePopPanel : public AbstractPanel {
public:
    void OnClickAgree();
    void OnClickBack() { CloseSelfPanel(); }
    engine::Text* txtTitle() const { return m_TxtTitle.get(); }
    engine::Text* txtContent() const { return m_TxtContent.get(); }
    engine::Button* btnAgree() const { return m_BtnAgree.get(); }
    engine::Button* btnBack() const { return m_BtnBack.get(); }
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const EventParams& args) override;

private:
    engine::Ref<engine::Button> m_BtnAgree, m_BtnBack;
    engine::Ref<engine::Text> m_TxtTitle, m_TxtContent;
};

class RealNameTipPopPanel : public AbstractPanel {
public:
    static constexpr float CLOSE_DELAY = 2;
    engine::Text* titleText() const { return m_TitleText.get(); }
    engine::Text* contentText() const { return m_ContentText.get(); }
    static engine::FieldTable Fields();

protected:
    void OnPanelOpen(const EventParams& args) override;
    void OnClose() override;

private:
    void DelayClose(int);
    engine::Ref<engine::Text> m_TitleText, m_ContentText;
    int m_CloseTimer = 0;
};

class RealNameGuestFinishPanel : public AbstractPanel {
public:
    static constexpr const char* CONFIRM_FLAG = "RealName_From_ForcePanel_Guest";
    void OnClickConfirm();
    void OnClickClose() { CloseSelfPanel(); }
    void HandleEvent(int id, const EventParams& param);
    engine::Button* closeBtn() const { return m_CloseBtn.get(); }
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    engine::Ref<engine::Text> m_ContentText;
    engine::Ref<engine::Button> m_CloseBtn, m_ConfirmBtn;
};

class RealNameChildWarningPopPanel : public AbstractPanel {
public:
    static constexpr const char* QUIT_FLAG = "RealName_ForceOffline";
    void OnClickQuit();
    void OnClickClose() { CloseSelfPanel(); }
    engine::Button* closeBtn() const { return m_CloseBtn.get(); }
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    engine::Ref<engine::Button> m_CloseBtn, m_QuiteBtn;
};

class RealNameChildProtectedPanel : public AbstractPanel {
public:
    static constexpr const char* SHOW_FLAG = "RealName_PanelShow_RulesPanel";
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    engine::Ref<engine::Button> m_CloseBtn;
};

// The introduction; it has no panel id and nothing opens it.
class RealNamePanel : public AbstractPanel {
public:
    void OnClickAgree();
    void OnClickClose() { CloseSelfPanel(); }
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;

private:
    engine::Ref<engine::Button> m_BtnAgree, m_BtnClose;
    engine::Ref<engine::Text> m_TxtContent;
};

}  // namespace Morvik
