#include "framework/services/social/MailMgr.h"

#include <algorithm>
#include <filesystem>
#include <thread>
#include <vector>

#include <curl/curl.h>

#include "engine/resources/Asset.h"
#include "engine/scene/Runtime.h"
#include "framework/core/app/ApplicationPaths.h"
#include "framework/core/app/Settings.h"
#include "framework/core/helpers/TextCase.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/EncryptUtil.h"
#include "framework/core/ports/AssetLoader.h"
#include "framework/core/threads/MainThreadHandler.h"
#include "framework/core/threads/ThreadMgr.h"

namespace Morvik {
namespace {

using Json = nlohmann::json;

template <typename T>
void Read(const Json& json, const char* member, T& out) {
    auto it = json.find(member);
    if (it == json.end()) return;
    try {
        out = it->get<T>();
    } catch (const Json::exception&) {
        Log::w(std::string("MailConfig: ") + member + " has the wrong type; its default stays");
    }
}

std::string StripLineBreaks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != '\r' && c != '\n') out.push_back(c);
    return out;
}

// A bare address: one "@", no white space, no angle brackets, quotes or commas.
bool IsAddress(const std::string& text) {
    if (text.empty() || text.find_first_of(" \t\r\n<>\",;()") != std::string::npos) return false;
    std::size_t at = text.find('@');
    return at != std::string::npos && at > 0 && at + 1 < text.size() && text.find('@', at + 1) == std::string::npos;
}

struct MailJob {
    std::string url;
    std::string user;
    std::string password;
    std::string from;
    std::vector<std::string> to;
    std::string subject;
    std::string displayName;
    std::string body;
    std::filesystem::path attachment;
    std::string caFile;
};

// A header's words: as they are in plain ASCII, else one RFC 2047 encoded
// word, since a mail header carries no raw UTF-8 (the product name is Chinese).
std::string HeaderWords(const std::string& text, bool quoted) {
    const bool ascii =
        std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) return quoted ? "\"" + text + "\"" : text;
    return "=?UTF-8?B?" + EncryptUtil::Base64Encrypt(text) + "?=";
}

MailResult Perform(const MailJob& job) {
    MailResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "the mail library could not start";
        return result;
    }
    char error_text[CURL_ERROR_SIZE] = {0};
    curl_slist* recipients = nullptr;
    for (const std::string& r : job.to) recipients = curl_slist_append(recipients, ("<" + r + ">").c_str());
    std::string toHeader = "To: ";
    for (std::size_t i = 0; i < job.to.size(); ++i) toHeader += (i ? ", " : "") + job.to[i];
    curl_slist* headers = nullptr;
    headers =
        curl_slist_append(headers, ("From: " + HeaderWords(job.displayName, true) + " <" + job.from + ">").c_str());
    headers = curl_slist_append(headers, toHeader.c_str());
    headers = curl_slist_append(headers, ("Subject: " + HeaderWords(job.subject, false)).c_str());

    curl_mime* mime = curl_mime_init(curl);
    // Mail lines end in CR LF.
    std::string body;
    for (std::size_t i = 0; i < job.body.size(); ++i) {
        if (job.body[i] == '\n' && (i == 0 || job.body[i - 1] != '\r')) body += '\r';
        body += job.body[i];
    }
    curl_mimepart* text = curl_mime_addpart(mime);
    curl_mime_data(text, body.data(), body.size());
    curl_mime_type(text, "text/plain; charset=utf-8");
    curl_mime_encoder(text, "quoted-printable");
    if (!job.attachment.empty()) {
        curl_mimepart* file = curl_mime_addpart(mime);
        curl_mime_filedata(file, job.attachment.c_str());
        curl_mime_filename(file, job.attachment.filename().c_str());
        curl_mime_encoder(file, "base64");
    }

    curl_easy_setopt(curl, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!job.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, job.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, job.user.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, job.password.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, ("<" + job.from + ">").c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_MIMEPOST, mime);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 60L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_text);

    CURLcode code = curl_easy_perform(curl);
    if (code != CURLE_OK) result.error = error_text[0] ? std::string(error_text) : curl_easy_strerror(code);
    curl_mime_free(mime);
    curl_slist_free_all(headers);
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    return result;
}

}  // namespace

MailConfig* MailConfig::S() {
    if (!s_Instance) LoadInstance();
    return s_Instance.get();
}

void MailConfig::Reset() { s_Instance.reset(); }

std::string MailConfig::ResourcesPath2Path(const std::string& path) {
    return path.size() > 10 ? path.substr(10) : std::string();
}

MailConfig* MailConfig::LoadInstance() {
    IAssetLoader* loader = AssetLoaders::Allocate("MailConfig");
    auto asset = std::dynamic_pointer_cast<engine::ConfigAsset>(loader->LoadSync(MAIL_CONFIG_PATH));
    loader->Recycle2Cache();
    if (!asset || asset->type() != "MailConfig" || !asset->data().is_object()) {
        Log::e("Not Find Mail Config File.");
        return nullptr;
    }
    auto config = std::make_unique<MailConfig>();
    const Json& json = asset->data();
    if (json.contains("m_MailPWD") || json.contains("m_MailSender"))
        Log::w("MailConfig: the sender account is a deployment setting; the asset's value is ignored");
    Read(json, "m_MailReceiver", config->m_MailReceiver);
    Read(json, "m_EnableSSL", config->m_EnableSSL);
    Read(json, "m_SmtpPort", config->m_SmtpPort);
    Read(json, "m_MailClient", config->m_MailClient);
    Read(json, "m_CustomSmtp", config->m_CustomSmtp);
    config->m_MailSender = Settings::Get("mail_sender", "");
    config->m_MailPWD = Settings::Get("mail_password", "");
    s_Instance = std::move(config);
    return s_Instance.get();
}

bool MailMgr::IsInputInvalid(const std::string& input) { return Trim(input).empty(); }

bool MailMgr::IsMailConfValid() {
    MailConfig* config = MailConfig::S();
    if (!config) return false;
    if (IsInputInvalid(config->m_MailSender) || IsInputInvalid(config->m_MailPWD) ||
        IsInputInvalid(config->m_MailReceiver)) {
        // Which one, by its setting or member name; never the value.
        std::string missing = IsInputInvalid(config->m_MailSender) ? "the setting mail_sender"
                              : IsInputInvalid(config->m_MailPWD)  ? "the setting mail_password"
                                                                   : "m_MailReceiver";
        Log::e("MailConfig info missing.");
        Log::e("MailMgr: " + missing + " is not set");
        return false;
    }
    return true;
}

std::optional<std::string> MailMgr::GetSmtpClient() {
    MailConfig* config = MailConfig::S();
    if (!config) return std::nullopt;
    std::string host;
    switch (config->m_MailClient) {
        case static_cast<int>(MailConfig::MailClientType::HOTMAIL):
            host = Settings::Get("mail_hotmail_smtp", "smtp-mail.outlook.com");
            break;
        case static_cast<int>(MailConfig::MailClientType::GMAIL):
            host = Settings::Get("mail_gmail_smtp", "smtp.gmail.com");
            break;
        case static_cast<int>(MailConfig::MailClientType::CUSTOM): host = config->m_CustomSmtp; break;
        default:
            Log::e("MailMgr: unknown mail client type " + std::to_string(config->m_MailClient));
            return std::nullopt;
    }
    if (host.empty() || host.find_first_of(" /\r\n@") != std::string::npos) {
        Log::e("MailMgr: no usable SMTP host");
        return std::nullopt;
    }
    if (!config->m_EnableSSL) {
        Log::e("MailMgr: the mail is sent only over TLS; m_EnableSSL is off, nothing is sent");
        return std::nullopt;
    }
    if (config->m_SmtpPort <= 0 || config->m_SmtpPort > 65535) {
        Log::e("MailMgr: bad SMTP port " + std::to_string(config->m_SmtpPort));
        return std::nullopt;
    }
    const char* scheme = config->m_SmtpPort == 465 ? "smtps://" : "smtp://";
    return scheme + host + ":" + std::to_string(config->m_SmtpPort);
}

std::string MailMgr::DisplayName() {
    std::string product = engine::Runtime::current() ? engine::Runtime::get().application().product_name() : "";
    return StripLineBreaks("Feedback from " + product);
}

std::string MailMgr::MailBody(const std::string& name, const std::string& addr, const std::string& content) {
    return "Name: " + StripLineBreaks(name) + "\nEmail: " + StripLineBreaks(addr) + "\n\nFeedback\n\n" + content;
}

bool MailMgr::SendFeedbackMail(const std::string& name, const std::string& addr, const std::string& content,
                               const std::string& attachmentPath) {
    if (!MailConfig::S() || !IsMailConfValid()) return false;
    MailConfig& config = *MailConfig::S();

    MailJob job;
    job.displayName = DisplayName();
    job.subject = job.displayName;
    job.from = Trim(config.m_MailSender);
    if (!IsAddress(job.from)) {
        Log::e("MailMgr: the sender is not a mail address; nothing is sent");
        return false;
    }
    std::string list = config.m_MailReceiver;
    for (std::size_t start = 0; start <= list.size();) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string::npos) comma = list.size();
        std::string one = Trim(list.substr(start, comma - start));
        if (!one.empty()) {
            if (!IsAddress(one)) {
                Log::e("MailMgr: a receiver is not a mail address; nothing is sent");
                return false;
            }
            job.to.push_back(one);
        }
        start = comma + 1;
    }
    job.body = MailBody(name, addr, content);

    if (!attachmentPath.empty()) {
        // Only a file of the application's own data folder may leave with the mail.
        std::error_code ec;
        std::filesystem::path root = std::filesystem::weakly_canonical(ApplicationPaths::Persistent(), ec);
        std::filesystem::path file = attachmentPath;
        if (file.is_relative()) file = root / file;
        file = std::filesystem::weakly_canonical(file, ec);
        auto [rootEnd, fileIt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
        bool inside = !ec && rootEnd == root.end() && fileIt != file.end();
        if (!inside || !std::filesystem::is_regular_file(file, ec)) {
            Log::e("MailMgr: the attachment must be a file under the data folder; nothing is sent");
            return false;
        }
        job.attachment = file;
    }

    std::optional<std::string> url = GetSmtpClient();
    if (!url) return false;
    job.url = *url;
    job.user = job.from;
    job.password = config.m_MailPWD;
    job.caFile = Settings::Get("tls_ca_file", "");

    ThreadMgr::S()->Init();
    std::thread([job = std::move(job)] {
        MailResult result = Perform(job);
        MainThreadHandler::Queue().PostAction([result] { MailMgr::S()->OnMailSendComplete(result); });
    }).detach();
    return true;
}

void MailMgr::OnMailSendComplete(const MailResult& result) {
    if (result.cancelled) {
        Log::i("Mail sending was cancelled");
        if (failedCallback) failedCallback("cancelled");
        return;
    }
    if (!result.error.empty()) {
        Log::e("Mail Error: " + result.error);
        if (failedCallback) failedCallback(result.error);
        return;
    }
    Log::i("Mail sent!");
    if (sentCallback) sentCallback();
}

}  // namespace Morvik
