#pragma once
// Picture setters over the image server: each builds the picture's address
// below CDNPath and hands it to the picture cache. The server's host is a
// deployment setting; the caller's part of the path is percent-encoded
// segment by segment, and a "." or ".." segment is refused.
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphics/Image.h"
#include "framework/core/ports/AssetLoader.h"
#include "framework/core/singletons/TSingleton.h"

namespace Tallowin::Game {

class CdnImageMgr : public Morvik::TSingleton<CdnImageMgr> {
public:
    // "https://img.example.com": scheme and host of the image server.
    static constexpr const char* IMAGE_HOST_SETTING = "game_image_host";
    static constexpr const char* CDN_FOLDER = "/junibo/remoteconf_files/";

    // The host followed by CDN_FOLDER; empty (logged) without a host.
    static std::string CDNPath();
    // The caller's path with each segment percent-encoded; none (logged) for
    // an empty, "." or ".." segment.
    static std::optional<std::string> EncodedPath(std::string_view relative);

    void SetActivityCDNIcon(engine::Image* image, const std::string& url, bool nativesize, const std::string& fileName);
    void SetCashCouponIcon(engine::Image* image, int sum, bool nativesize, const std::string& fileName);
    void SetRedPacketIcon(engine::Image* image, const std::string& url, bool nativesize, const std::string& fileName);
    void SetPreRedeemCDNIcon(engine::Image* image, const std::string& url, bool nativesize,
                             const std::string& fileName);
    void SetDividendPngImage(engine::Image* image, const std::string& pngName, bool nativesize,
                             const std::string& fileName);
    void SetNewDividendPngImage(engine::Image* image, const std::string& pngName, bool nativesize,
                                const std::string& fileName);
    void SetGoldExchangePngImage(engine::Image* image, const std::string& pngName, bool nativesize,
                                 const std::string& fileName);
    // userurl is a full address of its own.
    void SetWechatHeadIcon(engine::Image* image, const std::string& userurl, bool nativesize,
                           const std::string& fileName);

    // The sprite (path, pngName) of the gameplay loader on the image, else a fully transparent image.
    void LoadLocalImage(engine::Image* image, const std::string& path, bool nativesize, const std::string& pngName);
    // The gameplay manager's resource loader, which LoadLocalImage looks in.
    void SetResLoader(Morvik::IAssetLoader* loader) { m_ResLoader = loader; }

private:
    void SetCDNIcon(engine::Image* image, std::string_view folder, const std::string& relative, bool nativesize,
                    const std::string& fileName);

    Morvik::IAssetLoader* m_ResLoader = nullptr;
};

}  // namespace Tallowin::Game
