/*
 * Turns short picture names into full image-server addresses and passes them to CacheImageMgr,
 * which fetches and shows the picture. The activity, coupon, red packet, redeem, dividend and gold
 * setters differ in their fixed folder and in whether they add ".png"; they all end in SetCDNIcon,
 * which joins host, folder and encoded name. Two setters skip that path: one gets a complete
 * address, the other takes a sprite from the local loader. A missing host or a refused name ends
 * the call after a log line, with the image untouched.
 */
#include "game/net/CdnImageMgr.h"

#include "engine/net/UrlEncode.h"
#include "framework/core/app/Settings.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "game/net/CacheImageMgr.h"

namespace Tallowin::Game {

std::string CdnImageMgr::CDNPath() {
    std::string host = Morvik::Settings::Get(IMAGE_HOST_SETTING, "");
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (host.empty()) {
        Morvik::Log::e("CdnImageMgr: no image server host ({0})", IMAGE_HOST_SETTING);
        return {};
    }
    return host + CDN_FOLDER;
}

// Encoding runs per segment so that the separating slashes survive. "a b/c.png" becomes
// "a%20b/c.png"; "", "a//b" and "a/" each hold an empty segment and give none.
std::optional<std::string> CdnImageMgr::EncodedPath(std::string_view relative) {
    std::string encoded;
    for (std::size_t start = 0;;) {
        const std::size_t slash = relative.find('/', start);
        const std::string_view segment =
            relative.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (segment.empty() || segment == "." || segment == "..") {
            Morvik::Log::e("CdnImageMgr: refused the picture path \"{0}\"", std::string(relative));
            return std::nullopt;
        }
        encoded += engine::percent_encode(segment);
        if (slash == std::string_view::npos) return encoded;
        encoded += '/';
        start = slash + 1;
    }
}

// The folder is joined as it stands, so it must already be valid in a URL and end with a slash;
// only relative is encoded.
void CdnImageMgr::SetCDNIcon(engine::Image* image, std::string_view folder, const std::string& relative,
                             bool nativesize, const std::string& fileName) {
    const std::string base = CDNPath();
    if (base.empty()) return;
    const std::optional<std::string> encoded = EncodedPath(relative);
    if (!encoded) return;
    CacheImageMgr::S()->SetIcon(image, base + std::string(folder) + *encoded, nativesize, fileName);
}

void CdnImageMgr::SetActivityCDNIcon(engine::Image* image, const std::string& url, bool nativesize,
                                     const std::string& fileName) {
    SetCDNIcon(image, "quillot/img/activity/", url, nativesize, fileName);
}

// A sum of 50 asks for "cashcoupon50.png".
void CdnImageMgr::SetCashCouponIcon(engine::Image* image, int sum, bool nativesize, const std::string& fileName) {
    SetCDNIcon(image, "quillot/img/cashcoupon/", "cashcoupon" + std::to_string(sum) + ".png", nativesize, fileName);
}

void CdnImageMgr::SetRedPacketIcon(engine::Image* image, const std::string& url, bool nativesize,
                                   const std::string& fileName) {
    SetCDNIcon(image, "quillot/img/redpacket/", url, nativesize, fileName);
}

void CdnImageMgr::SetPreRedeemCDNIcon(engine::Image* image, const std::string& url, bool nativesize,
                                      const std::string& fileName) {
    SetCDNIcon(image, "quillot/img/preredeem/", url, nativesize, fileName);
}

void CdnImageMgr::SetDividendPngImage(engine::Image* image, const std::string& pngName, bool nativesize,
                                      const std::string& fileName) {
    SetCDNIcon(image, "quillot/img/dividend/0317/", pngName + ".png", nativesize, fileName);
}

void CdnImageMgr::SetNewDividendPngImage(engine::Image* image, const std::string& pngName, bool nativesize,
                                         const std::string& fileName) {
    SetCDNIcon(image, "quillot/img/dividend/0326/", pngName + ".png", nativesize, fileName);
}

void CdnImageMgr::SetGoldExchangePngImage(engine::Image* image, const std::string& pngName, bool nativesize,
                                          const std::string& fileName) {
    SetCDNIcon(image, "quillot/img/goldexchange/0320/", pngName + ".png", nativesize, fileName);
}

// The address does not pass through CDNPath or EncodedPath, so this works without an image host.
void CdnImageMgr::SetWechatHeadIcon(engine::Image* image, const std::string& userurl, bool nativesize,
                                    const std::string& fileName) {
    CacheImageMgr::S()->SetIcon(image, userurl, nativesize, fileName);
}

void CdnImageMgr::LoadLocalImage(engine::Image* image, const std::string& path, bool nativesize,
                                 const std::string& pngName) {
    if (!image) return;
    std::shared_ptr<engine::Sprite> sprite =
        pngName.empty() ? nullptr : Morvik::CustomExtensions::FindSprite(m_ResLoader, path, pngName);
    // White with alpha 0 hides the image while its previous sprite stays set.
    if (!sprite) {
        image->set_color(engine::Color(1, 1, 1, 0));
        return;
    }
    image->set_sprite(std::move(sprite));
    // The native size is that of the sprite, so the sprite has to be set first.
    if (nativesize) image->set_native_size();
}

}  // namespace Tallowin::Game
