#pragma once
// The feedback mail: a player's feedback, with an optional file of the data
// folder attached, sent over SMTP (libcurl) to the configured receiver. The
// mail goes only over TLS (STARTTLS, or implicit TLS on port 465) with the
// normal certificate checks; settings that ask for a plain connection are
// refused. The sender account and its password are the settings
// "mail_sender" and "mail_password" and are never logged. The send runs on
// its own thread; its outcome reaches the callbacks on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/singletons/TSingleton.h"

namespace Morvik {

class MailConfig {
public:
    enum class MailClientType { HOTMAIL = 0, GMAIL = 1, CUSTOM = 2 };
    static constexpr const char* MAIL_CONFIG_PATH = "Resources/Config/MailConfig";

    std::string m_MailSender;  // setting "mail_sender"
    std::string m_MailPWD;     // setting "mail_password"
    std::string m_MailReceiver;
    bool m_EnableSSL = true;
    int m_SmtpPort = 587;
    int m_MailClient = static_cast<int>(MailClientType::HOTMAIL);  // may hold a value outside the type
    std::string m_CustomSmtp;

    // The loaded settings; loads them at first use and whenever none are loaded.
    static MailConfig* S();
    static MailConfig* LoadInstance();
    static void Reset();
    // path without its leading "Resources/".
    static std::string ResourcesPath2Path(const std::string& path);

    static std::string mailSender() { return S() ? S()->m_MailSender : std::string(); }
    static std::string mailReceiver() { return S() ? S()->m_MailReceiver : std::string(); }
    static bool enableSSL() { return S() && S()->m_EnableSSL; }
    static int smtpPort() { return S() ? S()->m_SmtpPort : 0; }
    static int mailClient() { return S() ? S()->m_MailClient : -1; }
    static std::string customSmtp() { return S() ? S()->m_CustomSmtp : std::string(); }

private:
    static inline std::unique_ptr<MailConfig> s_Instance;
};

// How a send ended.
struct MailResult {
    bool cancelled = false;
    std::string error;  // empty on success
};

class MailMgr : public TSingleton<MailMgr> {
public:
    void OnSingletonInit() override {}

    // Builds the mail and starts sending it; false (logged) when nothing is sent.
    bool SendFeedbackMail(const std::string& name, const std::string& addr, const std::string& content,
                          const std::string& attachmentPath);
    bool IsMailConfValid();
    static bool IsInputInvalid(const std::string& input);
    // The SMTP address ("smtp://host:port" or "smtps://host:port"); none for an
    // unknown client type or a configuration that does not ask for TLS.
    std::optional<std::string> GetSmtpClient();
    // Main thread: logs the outcome and calls the callbacks.
    void OnMailSendComplete(const MailResult& result);

    // The body text of a feedback mail.
    static std::string MailBody(const std::string& name, const std::string& addr, const std::string& content);
    static std::string DisplayName();

    std::function<void()> sentCallback;
    std::function<void(const std::string& error)> failedCallback;
};

}  // namespace Morvik
