#pragma once
// The remote picture cache: a picture is downloaded once, kept as a PNG file
// under the web cache folder (<cache>/<folder>/<id>.png, id being the
// decimal stable hash of its address) and served from that file afterwards.
// Requests for an address whose download runs wait for that one download.
// Folder and file names are single plain names, so nothing leaves the cache.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "framework/core/singletons/TSingleton.h"
#include "game/net/HttpWwwRequest.h"

namespace Tallowin::Game {

class CacheImageMgr : public Morvik::TSingleton<CacheImageMgr> {
public:
    using TextureAction = HttpWwwRequest::TextureAction;
    // The deployment setting naming the social network's host ("https://graph.example.com").
    static constexpr const char* SOCIAL_HOST_SETTING = "game_social_host";

    void OnSingletonInit() override;

    // Shows the picture of the address on the image; fileName is the cache folder.
    void SetIcon(engine::Image* image, const std::string& pictureUrl, bool nativesize, const std::string& fileName);
    void SetIcon(engine::RawImage* rawImage, const std::string& userurl, const std::string& fileName);
    // The texture of url, cached under identifyId; none after a failed download.
    void LoadTexture(const std::string& url, const std::string& identifyId, const std::string& fileName,
                     TextureAction action);
    void DownLoad(const std::string& url, const std::string& identifyId, const std::string& fileName,
                  TextureAction action) {
        LoadTexture(url, identifyId, fileName, std::move(action));
    }
    // The social network's profile picture of the user, cached in "Cache".
    void SetFBHeadIcon(engine::Image* image, const std::string& fileName, const std::string& userid);
    // Reads the cached file at once; none when it is missing or not a picture.
    void LoadLocalTexture(const std::string& url, const std::string& identifyId, const std::string& fileName,
                          const TextureAction& action);

    bool IsExistTarget(const std::string& fileName, const std::string& name) const;
    // The joined paths; empty (logged) for a name that is not a plain name.
    std::string GetPathByName(const std::string& fileName, const std::string& name) const;
    std::string GetPathByName(const std::string& fileName) const;
    bool SaveTex2Local(const std::string& fileName, const std::string& name, const engine::Texture& tex) const;

    // The decimal text of the address's 32-bit string hash.
    static std::string IdOf(const std::string& url);
    // The address with every byte a URL cannot hold percent-encoded.
    static std::string AbsoluteEscaped(const std::string& url);
    // Downloads running for the address (0 or 1) and the callbacks they hold.
    std::size_t WaitingCallbacks(const std::string& url) const;

    std::string path;  // the web cache folder, taken at creation
    std::string m_PictureSuffix = "{0}.png";

private:
    std::string LocalPath(const std::string& fileName, const std::string& identifyId) const;

    std::map<std::string, std::vector<TextureAction>> m_DicNetCache;
};

}  // namespace Tallowin::Game
