// The feedback mail against a loopback SMTP server that offers STARTTLS
// with a certificate made by the test.
#include <cctype>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include "framework/core/app/Settings.h"
#include "framework/services/social/MailMgr.h"
#include "tests/engine/resources/ResourceTestHelpers.h"
#include "tests/support/SmtpLoopbackServer.h"
#include "tests/support/TestCertificate.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::LogKind;
using Morvik::MailConfig;
using Morvik::MailMgr;
using testing_support::SmtpLoopbackServer;

// Sends real feedback mails to an SMTP server on the loopback address and checks what the server
// received, or that it received nothing. The fixture writes the mail asset and the settings file,
// hooks both outcome callbacks of the shared MailMgr and notes the thread they run on. Configure
// must come before a send that should work. SendFeedbackMail answers at once whether the mail was
// accepted for sending; the outcome arrives through a callback while WaitForOutcome pumps frames.
// This decoder and the Base64 helper turn the expected text and the received text into comparable
// forms.
std::string DecodeQuotedPrintable(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An equals sign at a line's end is a soft break and is dropped whole. The loop's own step
        // covers the sign, and the added 2 the CR and LF. The size test keeps both look-aheads
        // inside the text.
        if (text[i] == '=' && i + 2 < text.size() && text[i + 1] == '\r' && text[i + 2] == '\n') {
            i += 2;
        } else if (text[i] == '=' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                   std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            // For =3D the two digits read as hexadecimal 61, which is the equals sign itself.
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::string Base64(const std::string& text) {
    // Four characters for each started group of three bytes, plus one for the terminating zero
    // that EVP_EncodeBlock writes. For 21 bytes that is 4 * 7 + 1 = 29.
    std::string out(4 * ((text.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                            reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    // The returned length leaves out the terminating zero, so this cuts it off, 29 to 28 in the
    // example.
    out.resize(static_cast<std::size_t>(n));
    return out;
}

class MailMgrTest : public testing_support::RuntimeTest {
protected:
    MailMgrTest() : m_Cert(testing_support::TestCertificate::Make(data_dir())) {
        m_Package = data_dir() / "package";
        runtime().application().set_package_path(m_Package);
        resource_test::write_file(m_Package / "Resources/Config/ProjectConfig.json", "{}");
        MailConfig::Reset();
        // MailMgr is shared and outlives the fixture, while these lambdas hold this. The
        // destructor has to clear them, or a later outcome would call into a destroyed object.
        m_Mgr->sentCallback = [this] {
            ++m_Sent;
            // Once set, the flag stays set, so a single callback on another thread is enough to be
            // noticed at the end of the test.
            m_OffMain = m_OffMain || std::this_thread::get_id() != m_Main;
        };
        m_Mgr->failedCallback = [this](const std::string& error) {
            m_Errors.push_back(error);
            m_OffMain = m_OffMain || std::this_thread::get_id() != m_Main;
        };
    }
    ~MailMgrTest() override {
        m_Mgr->sentCallback = nullptr;
        m_Mgr->failedCallback = nullptr;
        MailConfig::Reset();
        Morvik::Settings::SetFile({});
    }
    // Writes a complete, working setup and lays the given keys over it, so a test names only what
    // differs. Both files are rewritten in full, and nothing of an earlier call remains.
    void Configure(int port, nlohmann::json asset = {}, nlohmann::json settings = {}) {
        nlohmann::json a = {{"asset", "MailConfig"}, {"m_MailReceiver", "ops@example.org, lead@example.org"},
                            {"m_EnableSSL", true},   {"m_SmtpPort", port},
                            {"m_MailClient", 2},     {"m_CustomSmtp", "127.0.0.1"}};
        // An argument left out, or given as {}, is a JSON null, and update throws on that; the
        // check turns it into no change.
        if (asset.is_object()) a.update(asset);
        resource_test::write_file(m_Package / "Resources/Config/MailConfig.json", a.dump());
        nlohmann::json s = {{"mail_sender", "farm@example.org"},
                            {"mail_password", "pw-9!secret"},
                            {"tls_ca_file", m_Cert.ca_file.string()}};
        if (settings.is_object()) s.update(settings);
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before Settings is pointed at it.
        std::ofstream(data_dir() / "deploy.json") << s.dump();
        Morvik::Settings::SetFile(data_dir() / "deploy.json");
        // Comes last, so that the next use loads the asset just written.
        MailConfig::Reset();
    }
    // Either outcome ends the wait. The counters are not cleared here, so after one outcome a
    // second call returns at once.
    bool WaitForOutcome() {
        return pump_until([this] { return m_Sent + static_cast<int>(m_Errors.size()) > 0; });
    }
    std::filesystem::path Attachment(const std::string& content) {
        std::filesystem::path file = data_dir() / "logs" / "feedback.txt";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << content;
        return file;
    }

    testing_support::TestCertificate m_Cert;
    std::filesystem::path m_Package;
    MailMgr* m_Mgr = MailMgr::S();
    int m_Sent = 0;
    std::vector<std::string> m_Errors;
    std::thread::id m_Main = std::this_thread::get_id();
    bool m_OffMain = false;
};

TEST_F(MailMgrTest, FeedbackGoesOverStartTlsWithTheBodyAndTheAttachment) {
    // Without a certificate the server could not offer TLS, and the later failures would mislead.
    ASSERT_TRUE(m_Cert.ok);
    SmtpLoopbackServer server(m_Cert.cert_file, m_Cert.key_file);
    Configure(server.port());
    std::filesystem::path file = Attachment("frame 12: crop stuck\n");

    // The name carries a line break with a header after it, the address ends in a line break, and
    // the message uses bare line feeds.
    ASSERT_TRUE(m_Mgr->SendFeedbackMail("Ann\r\nBcc: evil@example.org", "ann@example.org\n", "The wheel\nis stuck.",
                                        file.string()));
    ASSERT_TRUE(WaitForOutcome());
    EXPECT_EQ(m_Sent, 1);
    EXPECT_TRUE(m_Errors.empty());
    EXPECT_FALSE(m_OffMain);
    EXPECT_EQ(m_log.count(LogKind::Info, "Mail sent!"), 1);

    auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u);
    const auto& mail = mails[0];
    EXPECT_TRUE(mail.tls);
    EXPECT_EQ(mail.user, "farm@example.org");
    EXPECT_EQ(mail.password, "pw-9!secret");
    EXPECT_EQ(mail.from, "FROM:<farm@example.org>");
    // The one configured text, split at its comma, becomes two recipients without the space
    // between them.
    EXPECT_EQ(mail.to, (std::vector<std::string>{"TO:<ops@example.org>", "TO:<lead@example.org>"}));
    // The product name is Chinese: the name and subject go as encoded words ("Feedback from 晴禾小筑").
    const std::string words = "=?UTF-8?B?RmVlZGJhY2sgZnJvbSDmmbTnpr7lsI/nrZE=?=";
    // The sender is the configured account; the address the player typed appears only in the body.
    EXPECT_NE(mail.data.find("From: " + words + " <farm@example.org>\r\n"), std::string::npos) << mail.data;
    EXPECT_NE(mail.data.find("Subject: " + words + "\r\n"), std::string::npos);
    EXPECT_NE(mail.data.find("To: ops@example.org, lead@example.org\r\n"), std::string::npos);
    // The line breaks of the name and address are gone: no header can be added through them.
    EXPECT_EQ(mail.data.find("\r\nBcc:"), std::string::npos);
    // Decoded first, because the encoding may fold lines or escape characters in the middle of the
    // expected text. The name's break is removed, which gives AnnBcc, while the message's line
    // feeds become CR LF.
    EXPECT_NE(DecodeQuotedPrintable(mail.data).find(
                  "Name: AnnBcc: evil@example.org\r\nEmail: ann@example.org\r\n\r\nFeedback\r\n\r\n"
                  "The wheel\r\nis stuck."),
              std::string::npos);
    // The file name goes out without its folder.
    EXPECT_NE(mail.data.find("filename=\"feedback.txt\""), std::string::npos);
    // The 28 characters fit on one line of the mail, so they can be searched for in one piece; a
    // longer content could be folded.
    EXPECT_NE(mail.data.find(Base64("frame 12: crop stuck\n")), std::string::npos);
    EXPECT_EQ(m_log.count("pw-9!secret"), 0);
}

TEST_F(MailMgrTest, AServerWithoutStartTlsGetsNoLogin) {
    // The last argument makes a server that does not offer STARTTLS.
    SmtpLoopbackServer server(m_Cert.cert_file, m_Cert.key_file, false);
    Configure(server.port());
    // True means only that the send has begun; the failure comes later through the callback. An
    // empty path means no attachment.
    ASSERT_TRUE(m_Mgr->SendFeedbackMail("Ann", "ann@example.org", "hi", ""));
    ASSERT_TRUE(WaitForOutcome());
    EXPECT_EQ(m_Sent, 0);
    ASSERT_EQ(m_Errors.size(), 1u);
    EXPECT_FALSE(m_OffMain);
    EXPECT_TRUE(server.mails().empty());
    // The connection ends before the account's login goes out unencrypted: there is no fallback to
    // plain text.
    EXPECT_FALSE(server.plain_login_seen());
    EXPECT_EQ(m_log.count(LogKind::Error, "Mail Error: "), 1);
}

TEST_F(MailMgrTest, AnUntrustedServerCertificateFailsTheSend) {
    SmtpLoopbackServer server(m_Cert.cert_file, m_Cert.key_file);
    // The server offers STARTTLS as before. Only the authority file is taken away, so nothing
    // vouches for the certificate made by this test.
    Configure(server.port(), {}, {{"tls_ca_file", ""}});
    ASSERT_TRUE(m_Mgr->SendFeedbackMail("Ann", "ann@example.org", "hi", ""));
    ASSERT_TRUE(WaitForOutcome());
    EXPECT_EQ(m_Sent, 0);
    EXPECT_EQ(m_Errors.size(), 1u);
    EXPECT_TRUE(server.mails().empty());
    EXPECT_FALSE(server.plain_login_seen());
}

TEST_F(MailMgrTest, RefusedSettingsSendNothing) {
    SmtpLoopbackServer server(m_Cert.cert_file, m_Cert.key_file);
    struct Case {
        const char* what;
        nlohmann::json asset;
        nlohmann::json settings;
        const char* log;
    };
    // Each case spoils one value of the working setup. A blank value counts as not set, and a
    // receiver with a line break in it is rejected as an address.
    const Case cases[] = {
        {"no password", {}, {{"mail_password", ""}}, "the setting mail_password is not set"},
        {"no sender", {}, {{"mail_sender", " "}}, "the setting mail_sender is not set"},
        {"blank receiver", {{"m_MailReceiver", "   "}}, {}, "m_MailReceiver is not set"},
        {"plain connection", {{"m_EnableSSL", false}}, {}, "sent only over TLS"},
        {"unknown client", {{"m_MailClient", 7}}, {}, "unknown mail client type 7"},
        {"bad receiver", {{"m_MailReceiver", "ops@example.org\r\nRCPT TO:<x@y.z>"}}, {}, "not a mail address"},
    };
    for (const Case& c : cases) {
        Configure(server.port(), c.asset, c.settings);
        m_log.clear();
        EXPECT_FALSE(m_Mgr->SendFeedbackMail("Ann", "ann@example.org", "hi", "")) << c.what;
        EXPECT_EQ(m_log.count(LogKind::Error, c.log), 1) << c.what;
        EXPECT_EQ(m_log.count("pw-9!secret"), 0) << c.what;
    }
    // Leaves a few frames for a connection or a callback that should not come.
    step(3);
    EXPECT_EQ(server.connections(), 0);
    // A refusal shows in the return value and the log; neither callback is called for it.
    EXPECT_EQ(m_Sent + static_cast<int>(m_Errors.size()), 0);
}

TEST_F(MailMgrTest, OnlyAFileOfTheDataFolderMayBeAttached) {
    SmtpLoopbackServer server(m_Cert.cert_file, m_Cert.key_file);
    Configure(server.port());
    // Next to the data folder, not in it. The data folder's own name is part of the file name, so
    // fixtures with different folders do not share the file.
    std::filesystem::path outside = data_dir().parent_path() / ("outside-" + data_dir().filename().string());
    std::ofstream(outside) << "not yours";
    std::filesystem::create_directories(data_dir() / "logs");
    // The link's own path lies inside the data folder, so the refusal depends on following it to
    // its target.
    std::filesystem::create_symlink(outside, data_dir() / "logs" / "link.txt");
    // In order: an absolute path outside, a way out through the parent folder, the link, a file
    // that does not exist, and a folder instead of a file.
    const std::string refused[] = {outside.string(), (data_dir() / ".." / outside.filename()).string(),
                                   (data_dir() / "logs" / "link.txt").string(), (data_dir() / "missing.txt").string(),
                                   (data_dir() / "logs").string()};
    for (const std::string& path : refused) {
        m_log.clear();
        EXPECT_FALSE(m_Mgr->SendFeedbackMail("Ann", "ann@example.org", "hi", path)) << path;
        EXPECT_EQ(m_log.count(LogKind::Error, "attachment must be a file under the data folder"), 1) << path;
    }
    // It lies outside the data folder, so the test removes it itself.
    std::filesystem::remove(outside);
    EXPECT_EQ(server.connections(), 0);

    // A path relative to the data folder is fine.
    Attachment("ok");
    ASSERT_TRUE(m_Mgr->SendFeedbackMail("Ann", "ann@example.org", "hi", "logs/feedback.txt"));
    ASSERT_TRUE(WaitForOutcome());
    EXPECT_EQ(m_Sent, 1);
}

TEST_F(MailMgrTest, MissingAssetIsLoggedAndTriedAgainAtTheNextUse) {
    // The fixture's constructor writes no MailConfig.json, so the asset is missing until Configure
    // runs.
    EXPECT_FALSE(MailConfig::S());
    EXPECT_EQ(m_log.count(LogKind::Error, "Not Find Mail Config File."), 1);
    EXPECT_FALSE(m_Mgr->SendFeedbackMail("Ann", "ann@example.org", "hi", ""));
    // The port is just read back here; nothing is sent to it.
    Configure(25);
    ASSERT_TRUE(MailConfig::S());
    EXPECT_EQ(MailConfig::smtpPort(), 25);
    EXPECT_EQ(MailConfig::mailSender(), "farm@example.org");
    // The result is the asset's path below Resources, without the extension.
    EXPECT_EQ(MailConfig::ResourcesPath2Path(MailConfig::MAIL_CONFIG_PATH), "Config/MailConfig");
    EXPECT_TRUE(MailMgr::IsInputInvalid(" \t"));
    EXPECT_FALSE(MailMgr::IsInputInvalid(" a "));
}

}  // namespace
