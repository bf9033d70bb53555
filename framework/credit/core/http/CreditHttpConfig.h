#pragma once
// The credit settings: the server's base address, the signing key, the
// remote key/value service and the links the credit panels open.
//
// The asset "Resources/Config/CreditHttpConfig" holds what a build carries.
// The deployment's settings come first: "credit_base_url" replaces the
// asset's base address, and the signing key is only ever the setting
// "credit_sign_key" (or, for the server the application started itself, that
// server's key), and "credit_kv_url" replaces the asset's address of the
// key/value service. Keys and secrets are never logged. The client holds no
// WeChat secret: the credit server exchanges the login code itself.
#include <memory>
#include <string>

namespace Morvik {

class CreditHttpConfig {
public:
    static constexpr const char* CREDIT_HTTP_CONFIG_PATH = "Resources/Config/CreditHttpConfig";

    std::string m_BaseUrl;
    std::string m_SignKey;  // setting "credit_sign_key"
    std::string m_RemoteConfUrl;
    std::string m_RemoteConfAppName = "tallowin";
    std::string m_WXAppid;
    std::string m_WithdrawAccept;
    std::string m_UserAgreement;
    std::string m_Privacy;
    std::string m_FAQ;
    std::string m_CooperationAgreement;
    std::string m_LogoutAgreement;
    std::string m_ShareLink;

    // The transport's settings, read with the asset: the setting
    // "credit_base_url", the time-out and retry delay in seconds
    // ("credit_timeout_seconds" 5, "credit_retry_delay_seconds" 3) and the
    // trusted roots ("tls_ca_file"); how long after its time stamp a kept
    // submission is still sent again ("credit_resend_window_seconds" 540:
    // inside the server's window for time stamps).
    std::string m_BaseUrlSetting;
    std::string m_RemoteConfUrlSetting;  // "credit_kv_url"
    double m_TimeoutSeconds = 5;
    double m_RetryDelaySeconds = 3;
    double m_ResendWindowSeconds = 540;
    std::string m_CaFile;

    // The loaded settings, loaded at first use; null while the asset is missing
    // (each read tries again).
    static CreditHttpConfig* S();
    static CreditHttpConfig* LoadInstance();
    static void Reset();
    // path without its leading "Resources/".
    static std::string ResourcesPath2Path(const std::string& path);

    // The link, with the store channel's host rewritten for a build marked "rir".
    static std::string GetCorrectLink(const std::string& link);

    // The base address in use: the setting, else the asset's, else the
    // address of the server the application started; empty when none.
    std::string baseUrl() const;
    // The signing key in use: the setting, else that of the server the
    // application started; empty when none.
    std::string signKey() const;
    // The key/value service's base address: the setting, else the asset's,
    // else the address of the server the application started (which answers
    // "/v1/kv/" too); empty when none.
    std::string remoteConfUrl() const;
    const std::string& remoteConfAppName() const { return m_RemoteConfAppName; }
    const std::string& wxAppid() const { return m_WXAppid; }
    std::string withdrawAccept() const { return GetCorrectLink(m_WithdrawAccept); }
    std::string userAgreement() const { return GetCorrectLink(m_UserAgreement); }
    std::string privacyAgreement() const { return GetCorrectLink(m_Privacy); }
    std::string FAQ() const { return GetCorrectLink(m_FAQ); }
    std::string cooperAgreement() const { return GetCorrectLink(m_CooperationAgreement); }
    std::string logoutAgreement() const { return GetCorrectLink(m_LogoutAgreement); }
    std::string shareLink() const { return GetCorrectLink(m_ShareLink); }

private:
    static inline std::unique_ptr<CreditHttpConfig> s_Instance;
};

}  // namespace Morvik
