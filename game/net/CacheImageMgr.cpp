/*
 * Fetches pictures by address, keeps them as files in the cache folder and puts them on images.
 * The SetIcon calls turn the address into an id and go through LoadTexture, which serves the file
 * if there is one and otherwise downloads it. Callers that ask for an address already on its way
 * wait in m_DicNetCache and share the one answer. Path building refuses names that are not plain
 * and signals it with an empty string, which callers have to check.
 */
#include "game/net/CacheImageMgr.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/net/UrlEncode.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/image/ImageEncode.h"
#include "engine/render/image/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/scene/Preferences.h"
#include "framework/core/app/Settings.h"
#include "framework/core/log/Log.h"
#include "framework/core/persistence/DataClassFiles.h"

namespace Tallowin::Game {

namespace {

// The cast is needed because isxdigit is undefined for negative values, which a plain char can
// hold.
bool IsHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Characters an address may hold as they are (RFC 3986 reserved and unreserved).
bool IsUrlChar(unsigned char c) {
    if (std::isalnum(c)) return true;
    constexpr std::string_view kKept = "-._~:/?#[]@!$&'()*+,;=";
    return kKept.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

void CacheImageMgr::OnSingletonInit() {
    path = HttpWwwRequest::CacheFolder().string();
    m_DicNetCache.clear();
}

// The hash of the address in decimal, used as the id in the file name. A lookup has to derive it
// from the same address text, or it misses the stored file.
std::string CacheImageMgr::IdOf(const std::string& url) {
    return std::to_string(Morvik::DataClassFiles::GetStringHash(url));
}

// Encodes byte by byte what an address may not hold and leaves existing escapes alone, so nothing
// is encoded twice: "a b%20c" becomes "a%20b%20c". A percent sign without two hex digits after it
// is encoded itself, so "100%" becomes "100%25".
std::string CacheImageMgr::AbsoluteEscaped(const std::string& url) {
    std::string out;
    out.reserve(url.size());
    for (std::size_t i = 0; i < url.size(); ++i) {
        const char c = url[i];
        const bool escape = c == '%' && i + 2 < url.size() && IsHex(url[i + 1]) && IsHex(url[i + 2]);
        if (escape || IsUrlChar(static_cast<unsigned char>(c)))
            out.push_back(c);
        else
            out += engine::percent_encode(std::string_view(&url[i], 1));
    }
    return out;
}

std::string CacheImageMgr::GetPathByName(const std::string& fileName) const {
    if (!HttpWwwRequest::IsPlainName(fileName)) {
        Morvik::Log::e("CacheImageMgr: refused the cache folder name \"{0}\"", fileName);
        return {};
    }
    return (std::filesystem::path(path) / fileName).string();
}

std::string CacheImageMgr::GetPathByName(const std::string& fileName, const std::string& name) const {
    const std::string folder = GetPathByName(fileName);
    // Without this check the join below would give the bare name, a path relative to the working
    // directory.
    if (folder.empty()) return {};
    if (!HttpWwwRequest::IsPlainName(name)) {
        Morvik::Log::e("CacheImageMgr: refused the cache file name \"{0}\"", name);
        return {};
    }
    return (std::filesystem::path(folder) / name).string();
}

// The error_code form does not throw: a missing or unreadable path counts as absent, and so does a
// folder of that name.
bool CacheImageMgr::IsExistTarget(const std::string& fileName, const std::string& name) const {
    const std::string file = GetPathByName(fileName, name);
    std::error_code ec;
    return !file.empty() && std::filesystem::is_regular_file(file, ec);
}

// Stores the texture as PNG, whatever format it was downloaded in. False means that nothing was
// stored: a refused name, an empty encoding or a failed write.
bool CacheImageMgr::SaveTex2Local(const std::string& fileName, const std::string& name,
                                  const engine::Texture& tex) const {
    const std::string file = GetPathByName(fileName, name);
    if (file.empty()) return false;
    const std::vector<std::uint8_t> png = engine::encode_image(tex, engine::ImageFormat::Png);
    if (png.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ec);
    // Written whole or not at all: a torn file would be served as the picture for good.
    const engine::FileWriteResult written = engine::AtomicFile::write(file, std::span<const std::uint8_t>(png));
    if (!written) {
        Morvik::Log::e("CacheImageMgr: cannot write {0}: {1}", file, written.error);
        return false;
    }
    return true;
}

std::string CacheImageMgr::LocalPath(const std::string& fileName, const std::string& identifyId) const {
    return GetPathByName(fileName, Morvik::Format(m_PictureSuffix, identifyId));
}

// Counts the callers still waiting for this address; 0 also once the answer has been handed out.
std::size_t CacheImageMgr::WaitingCallbacks(const std::string& url) const {
    auto it = m_DicNetCache.find(url);
    return it == m_DicNetCache.end() ? 0 : it->second.size();
}

// Takes one of three ways: read the stored file, join a running download, or start one. Three
// images asking for the same new address make one request and three waiting callbacks. With an
// empty address or a refused name it returns without running the callback.
void CacheImageMgr::LoadTexture(const std::string& url, const std::string& identifyId, const std::string& fileName,
                                TextureAction action) {
    if (url.empty()) return;
    const std::string local = LocalPath(fileName, identifyId);
    if (local.empty()) return;
    std::error_code ec;
    // A stored picture bypasses m_DicNetCache, so each caller gets a read of its own.
    if (std::filesystem::is_regular_file(local, ec)) {
        HttpWwwRequest::S()->GetTexture("file://" + local, std::move(action));
        return;
    }
    auto it = m_DicNetCache.find(url);
    if (it != m_DicNetCache.end()) {
        it->second.push_back(std::move(action));
        return;
    }
    // Entered before the request starts, because the answer looks the address up here and would
    // find nobody if it came at once.
    m_DicNetCache[url].push_back(std::move(action));
    HttpWwwRequest::S()->GetTexture(
        AbsoluteEscaped(url), [this, url, fileName, local](std::shared_ptr<engine::Texture> texture) {
            // The name is taken from the path checked above, so the next call finds this file. A
            // failed download stores nothing, and a later call tries again.
            if (texture) SaveTex2Local(fileName, std::filesystem::path(local).filename().string(), *texture);
            auto waiting = m_DicNetCache.find(url);
            if (waiting == m_DicNetCache.end()) {
                Morvik::Log::e("error: url=" + url);
                return;
            }
            // Taken out first: a callback that asks again starts afresh.
            std::vector<TextureAction> actions = std::move(waiting->second);
            m_DicNetCache.erase(waiting);
            // Runs the callbacks in the order they were added, with the same texture. It is null
            // after a failed download, so a callback has to test it.
            for (const TextureAction& each : actions)
                if (each) each(texture);
        });
}

// The picture may arrive long after the call, so the callback holds a Ref and asks it for the
// image again; if the image is gone by then, nothing is set.
void CacheImageMgr::SetIcon(engine::Image* image, const std::string& pictureUrl, bool nativesize,
                            const std::string& fileName) {
    if (pictureUrl.empty()) return;
    engine::Ref<engine::Image> target(image);
    LoadTexture(pictureUrl, IdOf(pictureUrl), fileName, [target, nativesize](std::shared_ptr<engine::Texture> texture) {
        engine::Image* shown = target.get();
        if (!texture || !shown) return;
        // The sprite covers the full texture, from 0, 0 to its width and height in pixels.
        const engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
        shown->set_sprite(engine::Sprite::create(texture, whole, {0, 0}));
        if (nativesize) shown->set_native_size();
    });
}

// Works like the call above, but a RawImage takes the texture directly and needs no sprite.
void CacheImageMgr::SetIcon(engine::RawImage* rawImage, const std::string& userurl, const std::string& fileName) {
    if (userurl.empty()) return;
    engine::Ref<engine::RawImage> target(rawImage);
    LoadTexture(userurl, IdOf(userurl), fileName, [target](std::shared_ptr<engine::Texture> texture) {
        engine::RawImage* shown = target.get();
        if (!texture || !shown) return;
        shown->set_texture(std::move(texture));
    });
}

// Builds the picture's address from the host in the settings. Trailing slashes are dropped so that
// the join gives exactly one. The user id is encoded, so a slash or question mark in it cannot
// change the path. Without a host the image stays as it is.
void CacheImageMgr::SetFBHeadIcon(engine::Image* image, const std::string& fileName, const std::string& userid) {
    if (userid.empty()) return;
    std::string host = Morvik::Settings::Get(SOCIAL_HOST_SETTING, "");
    while (!host.empty() && host.back() == '/') host.pop_back();
    if (host.empty()) {
        Morvik::Log::e("CacheImageMgr: no social network host ({0})", SOCIAL_HOST_SETTING);
        return;
    }
    const std::string address = host + "/" + engine::percent_encode(userid) + "/picture?type=large";
    if (!IsExistTarget(fileName, Morvik::Format(m_PictureSuffix, IdOf(address))))
        engine::Preferences::set_string(HttpWwwRequest::FB_RECOARD_LOGIN_NAME, "");
    SetIcon(image, address, false, "Cache");
}

// Reads from disk without any download and runs the callback before returning. A refused name
// still reaches the callback, with a null texture.
void CacheImageMgr::LoadLocalTexture(const std::string&, const std::string& identifyId, const std::string& fileName,
                                     const TextureAction& action) {
    const std::string local = LocalPath(fileName, identifyId);
    std::shared_ptr<engine::Texture> texture = nullptr;
    std::string error;
    if (!local.empty()) texture = HttpWwwRequest::ReadPicture(local, error);
    if (action) action(std::move(texture));
}

}  // namespace Tallowin::Game
