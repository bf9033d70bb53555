#pragma once
// Desktop stand-in for the policy-dialog and real-name SDK. It keeps the
// consent in its own file in the data folder, as the SDK keeps it on the
// phone, so a later start is not asked again. Its dialog is the framework's
// message box ("同意" / "不同意"), or, when told to, an answer given without
// asking (headless runs). Every answer comes from the SDK's own thread.
#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "bridges/thread/BridgeThread.h"
#include "framework/services/ports/PolicySdk.h"

namespace bridges {

enum class PolicyAnswer { Ask, Agree, Refuse };

class DesktopPolicySdk final : public Morvik::IPolicySdk {
public:
    // consentFile empty: the consent lives in memory only.
    explicit DesktopPolicySdk(std::filesystem::path consentFile = {});

    bool HasAgreedPolicy() override;
    void SetAgreeListener(std::shared_ptr<Morvik::IPrivacyAgreeListener> listener) override;
    void ShowPrivacyPolicyDialog() override;
    void Init(const Morvik::PolicySdkStartRecord& record) override;
    void RealName(std::shared_ptr<Morvik::IRealNameCallback> callback) override;
    // The age-rating picture of the package's credit panels.
    std::shared_ptr<engine::Texture> AgeTipIcon() override;
    void ShowAgeTips(std::shared_ptr<Morvik::IPolicyPageCallback> callback) override;

    void SetAnswer(PolicyAnswer answer);
    void SetRealNameUser(const Morvik::RealNameUser& user);
    // The player's choice in the dialog (the buttons call it); from any thread.
    void Answer(bool agree);

    int dialogCount() const;
    std::vector<Morvik::PolicySdkStartRecord> startRecords() const;
    void Flush() { m_Thread.Flush(); }

    static constexpr const char* DIALOG_TITLE = "用户协议与隐私政策";
    static constexpr const char* DIALOG_TEXT =
        "欢迎来到晴禾小筑！\n请阅读并同意《用户协议》\n和《隐私政策》，我们将依此\n保护您的个人信息。";

private:
    void StoreConsent();

    mutable std::mutex m_Mutex;
    std::filesystem::path m_ConsentFile;
    bool m_Agreed = false;
    PolicyAnswer m_Answer = PolicyAnswer::Ask;
    Morvik::RealNameUser m_User{20, false, false, true};
    std::shared_ptr<Morvik::IPrivacyAgreeListener> m_Listener;
    int m_DialogCount = 0;
    std::vector<Morvik::PolicySdkStartRecord> m_StartRecords;
    BridgeThread m_Thread;  // last: stopped before the state above goes
};

}  // namespace bridges
