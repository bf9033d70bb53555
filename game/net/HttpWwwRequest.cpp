/*
 * Wraps the engine's web client in one function per kind of transfer: plain requests, files,
 * textures, asset bundles, audio, forms and uploads. Each builds a WebRequest and passes it to
 * Send, which pairs the reply with its address and method in a WwwResult for the callback.
 * Requests refused before sending, and local pictures, answer through NextFrame instead, so a
 * callback does not run inside the call that asked for it. File access is confined to the cache
 * folder and bundles to the configured host. Both Send and NextFrame need a current engine
 * runtime; without one they log and the callback never runs.
 */
#include "game/net/HttpWwwRequest.h"

#include <algorithm>
#include <cctype>
#include <random>
#include <system_error>

#include "engine/net/WebClient.h"
#include "engine/net/WebDecode.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/RelativePath.h"
#include "engine/scene/Runtime.h"
#include "engine/text/Case.h"
#include "framework/core/app/Settings.h"
#include "framework/core/log/Log.h"

namespace Tallowin::Game {

namespace {

constexpr std::string_view kFileScheme = "file://";

// Runs the action at the start of the next frame, so every callback of this
// class comes later than the call that asked for it.
void NextFrame(std::function<void()> action) {
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) {
        Morvik::Log::e("HttpWwwRequest: no runtime to answer on");
        return;
    }
    // The hook must know its own id to unregister, but add_hook returns that id only after the
    // lambda exists, so both share it through a pointer. Without the removal the action would run
    // every frame.
    auto id = std::make_shared<int>(0);
    *id = runtime->add_hook(engine::Runtime::Phase::EarlyUpdate, [runtime, id, action = std::move(action)] {
        runtime->remove_hook(*id);
        action();
    });
}

// Builds the result of a request that was never sent. The error text is what makes
// WwwResult::error() report the reason.
WwwResult Refused(std::string url, std::string method, std::string why) {
    WwwResult result{std::move(url), std::move(method), {}};
    result.response.error = std::move(why);
    return result;
}

// Sends the request and hands the finished result to done on the main thread.
void Send(engine::WebRequest request, std::function<void(const WwwResult&)> done) {
    if (!engine::Runtime::current()) {
        Morvik::Log::e("HttpWwwRequest: no runtime for {0}", request.url);
        return;
    }
    // Address and method are copied first because the request is moved into the client, while the
    // result still has to name them.
    std::string url = request.url;
    std::string method = request.method;
    engine::WebClient::get().send(std::move(request), [url = std::move(url), method = std::move(method),
                                                       done = std::move(done)](const engine::WebResponse& response) {
        WwwResult result{url, method, response};
        if (done) done(result);
    });
}

std::string Lower(std::string_view text) { return engine::ascii_lower(text); }

// "scheme://authority" of an http(s) address in lower case; empty when it
// is not one or names a user.
std::string Origin(std::string_view url) {
    const std::size_t scheme_end = url.find("://");
    if (scheme_end == std::string_view::npos) return {};
    const std::string scheme = Lower(url.substr(0, scheme_end));
    if (scheme != "http" && scheme != "https") return {};
    const std::string_view rest = url.substr(scheme_end + 3);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Text before an '@' is user information, not the host, so such an address gets no origin and
    // matches nothing.
    if (authority.empty() || authority.find('@') != std::string_view::npos) return {};
    return scheme + "://" + Lower(authority);
}

// Escapes what would break a quoted part header: a quote would end the value early, and a line
// break would start a new header line. The name a"b becomes a%22b.
std::string FormQuoted(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '"')
            out += "%22";
        else if (c == '\r')
            out += "%0D";
        else if (c == '\n')
            out += "%0A";
        else
            out.push_back(c);
    }
    return out;
}

std::string NewBoundary(const std::vector<FormSection>& sections) {
    static constexpr char kChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static std::mt19937 random{std::random_device{}()};
    // The array has 62 characters plus the terminating zero, so sizeof is 63 and the highest index
    // drawn is 61; the range of this distribution includes both ends.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof(kChars) - 2);
    while (true) {
        std::string boundary;
        for (int i = 0; i < 40; ++i) boundary.push_back(kChars[pick(random)]);
        // A boundary occurring inside a section's data would end that part too early, so a new one
        // is drawn until none of the data contains it.
        const bool clash = std::any_of(sections.begin(), sections.end(), [&](const FormSection& section) {
            return section.data.find(boundary) != std::string::npos;
        });
        if (!clash) return boundary;
    }
}

void TextureFailed(const std::string& url, const std::string& error, bool networkError) {
    Morvik::Log::e(" error=  " + error);
    Morvik::Log::e(std::string(" error= isNetworkError : ") + (networkError ? "True" : "False"));
    Morvik::Log::e(" error=  " + url);
}

}  // namespace

// A transport or refusal error takes priority over the status. A reply of 404 without error text
// gives "HTTP 404", and a successful one gives an empty string.
std::string WwwResult::error() const {
    if (!response.error.empty()) return response.error;
    if (!response.ok()) return "HTTP " + std::to_string(response.status);
    return {};
}

std::filesystem::path HttpWwwRequest::CacheFolder() {
    engine::Runtime* runtime = engine::Runtime::current();
    // Without a runtime the folder falls back to "data" relative to the working directory.
    const std::filesystem::path data = runtime ? runtime->application().persistent_data_path() : "data";
    return data / CACHE_FOLDER_NAME;
}

std::optional<std::filesystem::path> HttpWwwRequest::CachePath(std::string_view relative) {
    // The check comes before the join because joining an absolute path with operator/ would
    // replace the cache folder altogether.
    if (!engine::is_safe_relative_path(relative)) {
        Morvik::Log::e("HttpWwwRequest: refused a path outside the cache folder: {0}", std::string(relative));
        return std::nullopt;
    }
    return CacheFolder() / std::filesystem::path(std::string(relative));
}

bool HttpWwwRequest::IsPlainName(std::string_view name) {
    // ':' would name a drive or a stream on some file systems.
    return !name.empty() && engine::is_safe_relative_path(name, {.one_segment = true}) &&
           name.find(':') == std::string_view::npos;
}

// Compares scheme, host and port as a whole, so a host that merely begins with the allowed name
// does not match. An empty or malformed setting refuses every address.
bool HttpWwwRequest::IsResourceHostUrl(std::string_view url) {
    std::string host = Morvik::Settings::Get(RESOURCE_HOST_SETTING, "");
    while (!host.empty() && (host.back() == '/' || std::isspace(static_cast<unsigned char>(host.back()))))
        host.pop_back();
    const std::string allowed = Origin(host);
    // The setting is the host alone: a path in it would be ignored unseen.
    if (allowed.empty() || allowed.size() != host.size()) return false;
    return Origin(url) == allowed;
}

// Each part is a boundary line, its headers, an empty line and the raw data; the closing boundary
// has two more dashes. The boundary must not occur in the data, which NewBoundary ensures for
// Post.
std::string HttpWwwRequest::MultipartBody(const std::vector<FormSection>& sections, const std::string& boundary) {
    std::string body;
    for (const FormSection& section : sections) {
        body += "--" + boundary + "\r\n";
        body += "Content-Disposition: form-data; name=\"" + FormQuoted(section.name) + "\"";
        if (!section.fileName.empty()) body += "; filename=\"" + FormQuoted(section.fileName) + "\"";
        body += "\r\n";
        // A file without a stated type is sent as plain bytes; a simple field without one gets no
        // Content-Type line.
        const std::string type =
            section.contentType.empty() && !section.fileName.empty() ? "application/octet-stream" : section.contentType;
        if (!type.empty()) body += "Content-Type: " + FormQuoted(type) + "\r\n";
        body += "\r\n" + section.data + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return body;
}

std::shared_ptr<engine::Texture> HttpWwwRequest::ReadPicture(const std::filesystem::path& file, std::string& error) {
    std::optional<std::string> bytes = engine::AtomicFile::read(file, error);
    if (!bytes) {
        // A read without bytes and without an error text means the file is missing; other read
        // errors keep their own text. Callers get null plus a filled error in both cases.
        if (error.empty()) error = "no such file";
        return nullptr;
    }
    std::shared_ptr<engine::Texture> texture = engine::Texture::from_memory(
        file.filename().string(), std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()));
    if (!texture) error = "not a picture";
    return texture;
}

// The callback runs for successful replies only; a failure is just logged, so callers must not
// wait on it.
void HttpWwwRequest::Get(const std::string& url, ResultAction actionResult) {
    engine::WebRequest request;
    request.url = url;
    Send(std::move(request), [actionResult = std::move(actionResult)](const WwwResult& result) {
        if (result.failed()) {
            Morvik::Log::i(" end  " + result.error());
            return;
        }
        if (actionResult) actionResult(result);
    });
}

// The callback gets the result of success and failure alike, so it has to check failed(). The body
// goes to the target file, whose parent folders are created first.
void HttpWwwRequest::DownloadFile(const std::string& url, const std::string& downloadFilePathAndName,
                                  ResultAction actionResult) {
    std::optional<std::filesystem::path> target = CachePath(downloadFilePathAndName);
    std::error_code ec;
    if (target) std::filesystem::create_directories(target->parent_path(), ec);
    if (!target || ec) {
        std::string why = target ? "cannot create the folder of " + downloadFilePathAndName + ": " + ec.message()
                                 : "the path leaves the cache folder: " + downloadFilePathAndName;
        // CachePath has already logged a refused path, so only the folder error is logged here.
        if (target) Morvik::Log::e("HttpWwwRequest: " + why);
        NextFrame([result = Refused(url, "GET", std::move(why)), actionResult = std::move(actionResult)] {
            if (actionResult) actionResult(result);
        });
        return;
    }
    engine::WebRequest request;
    request.url = url;
    request.download_file = *target;
    Send(std::move(request), [actionResult = std::move(actionResult)](const WwwResult& result) {
        if (actionResult) actionResult(result);
    });
}

void HttpWwwRequest::GetTexture(const std::string& url, TextureAction actionResult) {
    if (url.starts_with(kFileScheme)) {
        // A local picture: one read of a file inside the cache folder.
        const std::filesystem::path file(url.substr(kFileScheme.size()));
        const std::filesystem::path folder = CacheFolder().lexically_normal();
        // Normalizing resolves ".." before the comparison. With the folder /d/web, the file
        // /d/web/../x.png becomes /d/x.png, and its relative path "../x.png" leaves the folder and
        // is refused. An empty result means the two paths have no common base.
        const std::filesystem::path relative = file.lexically_normal().lexically_relative(folder);
        std::shared_ptr<engine::Texture> texture;
        std::string error;
        if (relative.empty() || !engine::is_safe_relative_path(relative.generic_string())) {
            error = "the file is outside the cache folder";
        } else {
            texture = ReadPicture(file, error);
        }
        // The file has already been read; only the answer waits, so local and downloaded pictures
        // both arrive after this call returns.
        NextFrame([url, texture, error, actionResult = std::move(actionResult)] {
            if (!texture) TextureFailed(url, error, true);
            if (actionResult) actionResult(texture);
        });
        return;
    }
    engine::WebRequest request;
    request.url = url;
    Send(std::move(request), [actionResult = std::move(actionResult)](const WwwResult& result) {
        std::shared_ptr<engine::Texture> texture;
        if (!result.failed()) {
            // A reply can succeed and still not decode, for example an HTML page sent with status
            // 200; it is then reported as a failure that is not a network error.
            texture = engine::Texture::from_memory(result.url, result.response.body);
            if (!texture) TextureFailed(result.url, "the reply is not a picture", false);
        } else {
            TextureFailed(result.url, result.error(), result.isNetworkError());
        }
        if (actionResult) actionResult(texture);
    });
}

void HttpWwwRequest::GetAssetBundle(const std::string& url, BundleAction actionResult) {
    // The host is checked before anything is sent. A refused address and a failed download both
    // answer with a null bundle, so the callback has to test it.
    if (!IsResourceHostUrl(url)) {
        Morvik::Log::e("HttpWwwRequest: asset bundles load only from the resource host ({0}): {1}",
                       RESOURCE_HOST_SETTING, url);
        NextFrame([actionResult = std::move(actionResult)] {
            if (actionResult) actionResult(nullptr);
        });
        return;
    }
    engine::WebRequest request;
    request.url = url;
    request.secure_only = true;
    Send(std::move(request), [actionResult = std::move(actionResult)](const WwwResult& result) {
        std::shared_ptr<engine::AssetBundle> bundle;
        if (result.failed())
            Morvik::Log::e("GetAssetBundle: {0} {1}", result.url, result.error());
        else
            bundle = engine::AssetBundle::load_from_memory(result.url, result.response.body);
        if (actionResult) actionResult(bundle);
    });
}

// The callback runs only with a decoded clip of the wanted type. A failed request, undecodable
// sound or a type mismatch ends without calling it.
void HttpWwwRequest::GetAudioClip(const std::string& url, AudioAction actionResult, AudioType audioType) {
    engine::WebRequest request;
    request.url = url;
    Send(std::move(request), [actionResult = std::move(actionResult), audioType](const WwwResult& result) {
        if (result.failed()) return;
        std::shared_ptr<engine::AudioClip> clip = engine::decode_web_audio(result.url, result.response);
        if (!clip) return;
        // UNKNOWN accepts whatever decoded. Otherwise the first four bytes decide: "RIFF" for WAV,
        // "OggS" for OGGVORBIS, and neither of them for the remaining types. The size test keeps
        // the comparison inside short data.
        if (audioType != AudioType::UNKNOWN) {
            const std::vector<std::uint8_t>& bytes = clip->bytes();
            const bool wav = bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, "RIFF");
            const bool ogg = bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, "OggS");
            const bool matches = audioType == AudioType::WAV         ? wav
                                 : audioType == AudioType::OGGVORBIS ? ogg
                                                                     : !wav && !ogg;
            if (!matches) {
                Morvik::Log::e("GetAudioClip: {0} is not of the asked sound type", result.url);
                return;
            }
        }
        if (actionResult) actionResult(clip);
    });
}

void HttpWwwRequest::Post(const std::string& serverURL, const std::vector<FormSection>& lstformData,
                          ResultAction actionResult) {
    // The same boundary has to appear in the content type and in the body, or the server cannot
    // split the parts.
    const std::string boundary = NewBoundary(lstformData);
    engine::WebRequest request;
    request.method = "POST";
    request.url = serverURL;
    request.content_type = "multipart/form-data; boundary=" + boundary;
    request.body = MultipartBody(lstformData, boundary);
    Send(std::move(request), [actionResult = std::move(actionResult)](const WwwResult& result) {
        if (actionResult) actionResult(result);
    });
}

void HttpWwwRequest::Delete(const std::string& url, ResultAction) {
    engine::WebRequest request;
    request.method = "DELETE";
    request.url = url;
    Send(std::move(request), [](const WwwResult& result) {
        if (result.failed()) Morvik::Log::i(" Completed  " + result.error());
    });
}

// The callback learns only whether the upload succeeded; the error text is not passed on or logged
// here.
void HttpWwwRequest::UploadByPut(const std::string& url, const std::vector<std::uint8_t>& contentBytes,
                                 std::function<void(bool)> actionResult) {
    engine::WebRequest request;
    request.method = "PUT";
    request.url = url;
    request.body.assign(contentBytes.begin(), contentBytes.end());
    Send(std::move(request), [actionResult = std::move(actionResult)](const WwwResult& result) {
        if (actionResult) actionResult(!result.failed());
    });
}

// The caller chooses the method and extra headers, while the content type comes from the upload
// handler. After a failure the error is logged and the callback still runs, with whatever text the
// response holds.
void HttpWwwRequest::UploadByPut(const std::string& url, const std::string& method,
                                 const std::map<std::string, std::string>& header, UploadHandler uploadHandler,
                                 std::function<void(const std::string&)> actionResult) {
    engine::WebRequest request;
    request.method = method;
    request.url = url;
    for (const auto& [name, value] : header) request.headers.emplace_back(name, value);
    request.content_type = uploadHandler.contentType;
    request.body.assign(uploadHandler.data.begin(), uploadHandler.data.end());
    Send(std::move(request), [actionResult = std::move(actionResult)](const WwwResult& result) {
        if (result.failed()) Morvik::Log::e(result.error());
        if (actionResult) actionResult(result.text());
    });
}

}  // namespace Tallowin::Game
