#pragma once
// The game's own web requests: get, file download, picture, asset bundle,
// sound, form post, delete and two uploads. Each returns at once; its
// callback runs on the main thread in a later frame (the web client's
// answers, or a one-frame hop for local files and refused requests).
//
// Downloaded files stay inside the web cache folder ("WebCache" in the
// persistent data folder): a target is a relative path below it. Asset
// bundles come only from the resource host of the deployment's settings.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/net/WebRequest.h"
#include "engine/render/image/Texture.h"
#include "engine/resources/AssetBundle.h"
#include "framework/core/singletons/TSingleton.h"

namespace Tallowin::Game {

// A finished request, as the callbacks see it.
struct WwwResult {
    std::string url;
    std::string method;
    engine::WebResponse response;

    // No reply arrived (or the request was refused before it went out).
    bool isNetworkError() const { return !response.has_reply(); }
    bool isHttpError() const { return response.has_reply() && response.status >= 400; }
    bool failed() const { return !response.ok(); }
    std::string text() const { return response.text(); }
    std::string error() const;
};

// One field of a form post; a field with a file name is sent as a file.
struct FormSection {
    std::string name;
    std::string data;
    std::string fileName;
    std::string contentType;
};

enum class AudioType { UNKNOWN, WAV, OGGVORBIS, MPEG };

// The body of an upload and its content type.
struct UploadHandler {
    std::vector<std::uint8_t> data;
    std::string contentType;
};

class HttpWwwRequest : public Morvik::TSingleton<HttpWwwRequest> {
public:
    static constexpr const char* FB_RECORD_LOGIN_STATE = "fb_record_login_state";
    static constexpr const char* FB_RECOARD_LOGIN_NAME = "fb_record_login_player_name";
    // The deployment setting naming the host asset bundles may come from
    // ("https://res.example.com", scheme and host, optionally a port).
    static constexpr const char* RESOURCE_HOST_SETTING = "game_resource_host";
    static constexpr const char* CACHE_FOLDER_NAME = "WebCache";

    using ResultAction = std::function<void(const WwwResult&)>;
    using TextureAction = std::function<void(std::shared_ptr<engine::Texture>)>;
    using BundleAction = std::function<void(std::shared_ptr<engine::AssetBundle>)>;
    using AudioAction = std::function<void(std::shared_ptr<engine::AudioClip>)>;

    void OnSingletonInit() override {}

    void Get(const std::string& url, ResultAction actionResult);
    // downloadFilePathAndName is relative to the cache folder; a path that
    // would leave it is refused (a failed result, nothing written).
    void DownloadFile(const std::string& url, const std::string& downloadFilePathAndName, ResultAction actionResult);
    // "file://<path>" reads a local picture; any other address is fetched.
    void GetTexture(const std::string& url, TextureAction actionResult);
    void GetAssetBundle(const std::string& url, BundleAction actionResult);
    void GetAudioClip(const std::string& url, AudioAction actionResult, AudioType audioType);
    void Post(const std::string& serverURL, const std::vector<FormSection>& lstformData, ResultAction actionResult);
    void Delete(const std::string& url, ResultAction actionResult);
    void UploadByPut(const std::string& url, const std::vector<std::uint8_t>& contentBytes,
                     std::function<void(bool)> actionResult);
    void UploadByPut(const std::string& url, const std::string& method,
                     const std::map<std::string, std::string>& header, UploadHandler uploadHandler,
                     std::function<void(const std::string&)> actionResult);

    // "<persistent data folder>/WebCache".
    static std::filesystem::path CacheFolder();
    // The cache folder joined with a relative path that stays inside it;
    // none (logged) otherwise.
    static std::optional<std::filesystem::path> CachePath(std::string_view relative);
    // A single folder or file name: not empty, one segment by the engine's
    // rule (no separator, NUL or "..", not "."), and no ':'.
    static bool IsPlainName(std::string_view name);
    // Whether url's scheme, host and port are those of the resource host setting.
    static bool IsResourceHostUrl(std::string_view url);
    // One read of a picture file; none with error set when it is missing or not a picture.
    static std::shared_ptr<engine::Texture> ReadPicture(const std::filesystem::path& file, std::string& error);
    // The multipart body of a form post and its boundary.
    static std::string MultipartBody(const std::vector<FormSection>& sections, const std::string& boundary);
};

}  // namespace Tallowin::Game
