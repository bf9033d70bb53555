#pragma once
// Desktop stand-in for the application's own Android privacy helper. Its
// dialog is the framework's message box ("同意" / "不同意"), or an answer
// given without asking; the answer reaches the listener from the helper's
// own thread, as the Android side calls its proxy. The agreement pages do
// not exist on the desktop: their calls are only recorded. The consent is
// the game's to keep.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "bridges/thread/BridgeThread.h"
#include "framework/services/startup/PrivacyMgr.h"

namespace bridges {

class DesktopPrivacyHelper final : public Morvik::IPrivacyHelper,
                                   public Morvik::IPrivacyPolicyHelper,
                                   public std::enable_shared_from_this<DesktopPrivacyHelper> {
public:
    enum class Answer { Ask, Agree, Refuse };

    DesktopPrivacyHelper() : m_Thread("PrivacyHelper") {}

    void setListener(std::shared_ptr<Morvik::IPrivacyAnswerListener> listener) override;
    std::shared_ptr<Morvik::IPrivacyPolicyHelper> getPrivacyHelper() override { return shared_from_this(); }

    void showDialog() override;
    void jumpToUserAgreement() override { Record(Morvik::PrivacyDefine::METHOD_JUMP_2_USER_AGREEMENT); }
    void jumpToPrivacyPolicy() override { Record(Morvik::PrivacyDefine::METHOD_JUMP_2_PRIVACY_POLICY); }
    void jumpToTopUpAgreement() override { Record(Morvik::PrivacyDefine::METHOD_JUMP_2_TOP_UP_AGREEMENT); }
    void jumpToServiceAgreement() override { Record(Morvik::PrivacyDefine::METHOD_JUMP_2_SERVICE_AGREEMENT); }

    void SetAnswer(Answer answer);
    // The player's choice in the dialog (its buttons call it); from any thread.
    void Reply(bool agree);

    // The Android methods called on the helper, in order.
    std::vector<std::string> calls() const;
    std::string listenerInterface() const;
    void Flush() { m_Thread.Flush(); }

    static constexpr const char* DIALOG_TITLE = "隐私政策";
    static constexpr const char* DIALOG_TEXT =
        "感谢使用田园小农场！\n请阅读并同意《用户协议》\n和《隐私政策》后开始游戏。";

private:
    void Record(const char* method);

    mutable std::mutex m_Mutex;
    Answer m_Answer = Answer::Ask;
    std::shared_ptr<Morvik::IPrivacyAnswerListener> m_Listener;
    std::vector<std::string> m_Calls;
    BridgeThread m_Thread;  // last: stopped before the state above goes
};

// The classes of the application's Android side: its privacy helper only.
class DesktopPrivacyHelperClasses final : public Morvik::IPrivacyHelperClasses {
public:
    std::shared_ptr<Morvik::IPrivacyHelper> New(const std::string& className) override;
    // The helper made last (tests set its answer).
    std::shared_ptr<DesktopPrivacyHelper> helper() const { return m_Helper; }

private:
    std::shared_ptr<DesktopPrivacyHelper> m_Helper;
};

}  // namespace bridges
