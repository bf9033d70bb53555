/*
 * A load first checks that the package is still the same one, then looks in the weak cache, and
 * only then finds the file by trying extensions, reads it and passes it to AssetDecoder. File
 * access goes through read_file and locate, which choose between the open archive and the package
 * folder by whether m_zip is set. The static calls forward to the current runtime's instance, so
 * refresh_package must run before either helper is used.
 */
#include "engine/resources/Resources.h"

#include <string>
#include <system_error>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/LogSink.h"
#include "engine/resources/ZipArchive.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

constexpr const char* kFolder = "Resources/";
constexpr const char* kArchivePrefix = "assets/";

std::optional<std::vector<std::uint8_t>> read_whole_file(const std::filesystem::path& path) {
    std::optional<std::string> bytes = AtomicFile::read(path);
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

// Keeps the trailing slash so a sibling's name can be appended directly: "UI/hud.json" gives
// "UI/", and "hud.json" gives "".
std::string folder_of(const std::string& file) {
    auto slash = file.find_last_of('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
}

Resources* current_resources() {
    Runtime* runtime = Runtime::current();
    if (!runtime) {
        LogSink::write(LogKind::Error, "Built-in resources need a running runtime");
        return nullptr;
    }
    return &runtime->service<Resources>();
}

}  // namespace

Resources::Resources(Runtime& runtime) : m_runtime(runtime) {}
// Defined here because destroying m_zip needs the complete ZipArchive type, which the header only
// declares.
Resources::~Resources() = default;

// Called at the start of each lookup, so a changed package path takes effect at the next one. The
// archive and cache are dropped together, since cached paths would otherwise answer with assets of
// the old package. m_package_known makes the first call do the work even if the path is empty,
// like the initial m_package.
void Resources::refresh_package() {
    const std::filesystem::path& package = m_runtime.application().package_path();
    if (m_package_known && package == m_package) return;
    m_package_known = true;
    m_package = package;
    m_zip.reset();
    m_cache.clear();
    std::error_code ec;
    if (std::filesystem::is_regular_file(package, ec)) m_zip = ZipArchive::open_file(package);
}

std::optional<std::vector<std::uint8_t>> Resources::read_file(const std::string& file) {
    if (m_zip) return m_zip->read(std::string(kArchivePrefix) + kFolder + file);
    return read_whole_file(m_package / kFolder / file);
}

// The first extension with a file wins, so two files differing only in extension hide one another
// by table order.
std::optional<Resources::Found> Resources::locate(std::string_view path) {
    if (!is_safe_relative_path(path)) return std::nullopt;
    for (const std::string& ext : AssetDecoder::extensions()) {
        std::string file = std::string(path) + ext;
        bool present = false;
        if (m_zip) {
            present = m_zip->has_entry(std::string(kArchivePrefix) + kFolder + file);
        } else {
            std::error_code ec;
            present = std::filesystem::is_regular_file(m_package / kFolder / file, ec);
        }
        if (present) return Found{std::move(file)};
    }
    return std::nullopt;
}

std::shared_ptr<Asset> Resources::load_asset(std::string_view path) {
    refresh_package();
    if (auto it = m_cache.find(path); it != m_cache.end()) {
        // The cache does not keep assets alive. An entry whose asset has expired or was unloaded
        // is erased, and the file is decoded anew into a separate object.
        if (auto live = it->second.lock(); live && live->is_loaded()) return live;
        m_cache.erase(it);
    }
    if (!is_safe_relative_path(path)) {
        LogSink::write(LogKind::Error, "Refused resource path '" + std::string(path) + "'");
        return nullptr;
    }
    std::optional<Found> found = locate(path);
    if (!found) return nullptr;
    std::optional<std::vector<std::uint8_t>> bytes = read_file(found->file);
    if (!bytes) {
        LogSink::write(LogKind::Error, "Cannot read resource '" + found->file + "'");
        return nullptr;
    }
    const std::string folder = folder_of(found->file);
    // The folder is captured by value and joined before the check, so the whole path is judged:
    // for "UI/hud.json", a request for "hud.png" reads "UI/hud.png".
    SiblingReader siblings = [this, folder](std::string_view relative) -> std::optional<std::vector<std::uint8_t>> {
        std::string file = folder + std::string(relative);
        if (!is_safe_relative_path(file)) return std::nullopt;
        return read_file(file);
    };
    std::shared_ptr<Asset> asset = AssetDecoder::decode(std::string(path), found->file, std::move(*bytes), siblings);
    // Failures are not cached, so a later load of the path tries the file again.
    if (asset) m_cache[std::string(path)] = asset;
    return asset;
}

bool Resources::has_resource(std::string_view path) {
    refresh_package();
    return locate(path).has_value();
}

std::shared_ptr<Asset> Resources::load(std::string_view path) {
    Resources* resources = current_resources();
    return resources ? resources->load_asset(path) : nullptr;
}

std::optional<std::vector<std::uint8_t>> Resources::read_bytes(std::string_view file) {
    Resources* resources = current_resources();
    if (!resources || !is_safe_relative_path(file)) return std::nullopt;
    resources->refresh_package();
    return resources->read_file(std::string(file));
}

bool Resources::exists(std::string_view path) {
    Resources* resources = current_resources();
    return resources && resources->has_resource(path);
}

std::shared_ptr<AssetRequest> Resources::load_async(std::string_view path) {
    auto request = std::make_shared<AssetRequest>();
    // The path is copied into the job because the caller's view may be gone by the next frame. The
    // request is marked done after the asset is set, even if that asset is null.
    AsyncLoadQueue::post([request, path = std::string(path)] {
        request->set_asset(load(path));
        request->mark_done();
    });
    return request;
}

void Resources::unload_asset(const std::shared_ptr<Asset>& asset) {
    if (asset) asset->unload();
}

}  // namespace engine
