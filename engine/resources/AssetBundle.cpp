/*
 * Opens a zip archive as a bundle and decodes its entries into shared assets by name. Both ways of
 * opening end in from_archive, which reads the manifest and registers scenes before handing the
 * bundle out. Name lookups go through entry_for, and load_asset keeps weak references by entry, so
 * an asset still in use is shared instead of decoded again. Closing the archive is what turns a
 * bundle off: lookups then find nothing and the open count drops.
 */
#include "engine/resources/AssetBundle.h"

#include <nlohmann/json.hpp>

#include "engine/platform/LogSink.h"
#include "engine/resources/AssetDecoder.h"
#include "engine/resources/SceneList.h"
#include "engine/resources/ZipArchive.h"
#include "engine/scene/Runtime.h"
#include "engine/text/Case.h"

namespace engine {
namespace {

// The entry path without its extension, and its last part.
std::string without_extension(const std::string& entry) {
    // The extension includes its dot, so "farm.scene" becomes "farm". Only its length is used,
    // which leaves the letter case of the stem untouched.
    const std::string ext = AssetDecoder::extension_of(entry);
    return entry.substr(0, entry.size() - ext.size());
}

std::string last_part(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Keeps the trailing slash, so a relative name can be appended directly: "ui/mainpanel.json" gives
// "ui/", an entry at the root gives an empty string.
std::string folder_of(const std::string& entry) {
    auto slash = entry.find_last_of('/');
    return slash == std::string::npos ? std::string() : entry.substr(0, slash + 1);
}

}  // namespace

AssetBundle::AssetBundle(std::string name, std::unique_ptr<ZipArchive> archive)
    : Asset(std::move(name)), m_archive(std::move(archive)) {
    ++s_open_count;
}

AssetBundle::~AssetBundle() { close(); }

void AssetBundle::close() {
    // Reached from the destructor, unload and release_content; this check lets the open count drop
    // just once per bundle.
    if (!m_archive) return;
    m_archive.reset();
    --s_open_count;
}

std::shared_ptr<AssetBundle> AssetBundle::from_archive(std::string name, std::unique_ptr<ZipArchive> archive) {
    if (!archive) return nullptr;
    std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(name), std::move(archive)));
    if (auto manifest = bundle->m_archive->read(kManifest)) {
        // With exceptions turned off, a syntax error yields a discarded value, which then fails
        // the is_object test.
        nlohmann::json data = nlohmann::json::parse(manifest->begin(), manifest->end(), nullptr, false);
        if (!data.is_object()) {
            LogSink::write(LogKind::Error, "Bundle '" + bundle->name() + "' has a damaged manifest");
            // Dropping the bundle here runs its destructor, which closes the archive and takes
            // back the open count.
            return nullptr;
        }
        if (auto deps = data.find("dependencies"); deps != data.end() && deps->is_array())
            for (const auto& dep : *deps)
                if (dep.is_string()) bundle->m_dependencies.push_back(dep.get<std::string>());
    }
    Runtime* runtime = Runtime::current();
    for (const auto& entry : bundle->m_archive->entries()) {
        if (AssetDecoder::extension_of(entry) != kSceneExtension) continue;
        const std::string scene = last_part(without_extension(entry));
        bundle->m_scene_names.push_back(scene);
        // Without a runtime there is no scene list to fill, but the scene's name has already been
        // recorded.
        if (!runtime) continue;
        auto bytes = bundle->m_archive->read(entry);
        nlohmann::json description =
            bytes ? nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false) : nlohmann::json();
        if (!description.is_object()) {
            LogSink::write(LogKind::Error, "Bundle '" + bundle->name() + "': scene '" + entry + "' is damaged");
            continue;
        }
        runtime->service<SceneList>().add_scene_description(scene, std::move(description));
    }
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::load_from_file(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        LogSink::write(LogKind::Error, "Bundle file not found: " + path.string());
        return nullptr;
    }
    return from_archive(path.filename().string(), ZipArchive::open_file(path));
}

std::shared_ptr<AssetBundle> AssetBundle::load_from_memory(std::string name, std::vector<std::uint8_t> bytes) {
    auto archive = ZipArchive::open_memory(name, std::move(bytes));
    return from_archive(std::move(name), std::move(archive));
}

std::shared_ptr<AssetBundle::Request> AssetBundle::load_from_file_async(const std::filesystem::path& path) {
    auto request = std::make_shared<Request>();
    // The path is captured by value because the caller's may be gone when the job runs. The bundle
    // is set before mark_done, so a finished request already holds its result, null on failure.
    AsyncLoadQueue::post([request, path] {
        request->set_bundle(load_from_file(path));
        request->mark_done();
    });
    return request;
}

const std::string* AssetBundle::entry_for(std::string_view asset_name) const {
    if (!m_archive) return nullptr;
    const std::string* by_last_part = nullptr;
    for (const auto& entry : m_archive->entries()) {
        if (entry == kManifest) continue;
        const std::string stem = without_extension(entry);
        if (equals_ignore_case(stem, asset_name)) return &entry;
        // A last-part match is only remembered, since a full match later in the archive wins. With
        // "ui/mainpanel.json" before "mainpanel.json", asking for "mainpanel" returns the second;
        // among last-part matches alone, the first is kept.
        if (!by_last_part && equals_ignore_case(last_part(stem), asset_name)) by_last_part = &entry;
    }
    return by_last_part;
}

std::vector<std::string> AssetBundle::asset_names() const {
    std::vector<std::string> out;
    if (!m_archive) return out;
    for (const auto& entry : m_archive->entries())
        if (entry != kManifest && AssetDecoder::extension_of(entry) != kSceneExtension)
            out.push_back(without_extension(entry));
    return out;
}

bool AssetBundle::contains(std::string_view asset_name) const { return entry_for(asset_name) != nullptr; }

std::shared_ptr<Asset> AssetBundle::load_asset(std::string_view asset_name) {
    if (!m_archive) {
        LogSink::write(LogKind::Error, "Bundle '" + name() + "' is unloaded; cannot load " + std::string(asset_name));
        return nullptr;
    }
    const std::string* entry = entry_for(asset_name);
    if (!entry) return nullptr;
    // Keyed by entry, so "mainpanel" and "ui/mainpanel" share one asset, which keeps the name it
    // was first loaded under. A held asset that was unloaded fails the is_loaded check and is
    // decoded afresh.
    if (auto it = m_loaded.find(*entry); it != m_loaded.end())
        if (auto live = it->second.lock(); live && live->is_loaded()) return live;
    auto bytes = m_archive->read(*entry);
    if (!bytes) return nullptr;
    const std::string folder = folder_of(*entry);
    ZipArchive* archive = m_archive.get();
    // Lets a decoder read files beside the entry: for one in "ui/", "icon.png" reads
    // "ui/icon.png". It borrows the archive by raw pointer, so it works only while the bundle is
    // open.
    SiblingReader siblings = [archive, folder](std::string_view relative) -> std::optional<std::vector<std::uint8_t>> {
        std::string sibling = folder + std::string(relative);
        if (!is_safe_relative_path(sibling)) return std::nullopt;
        return archive->read(sibling);
    };
    auto asset = AssetDecoder::decode(std::string(asset_name), *entry, std::move(*bytes), siblings);
    if (asset) m_loaded[*entry] = asset;
    return asset;
}

std::shared_ptr<AssetRequest> AssetBundle::load_asset_async(std::string_view asset_name) {
    auto request = std::make_shared<AssetRequest>();
    // A weak reference keeps a pending request from holding the bundle open; the request is marked
    // done even when the bundle is gone.
    std::weak_ptr<Asset> weak = weak_from_this();
    AsyncLoadQueue::post([request, weak, name = std::string(asset_name)] {
        // A bundle dropped or unloaded meanwhile answers nothing.
        if (auto self = std::static_pointer_cast<AssetBundle>(weak.lock())) request->set_asset(self->load_asset(name));
        request->mark_done();
    });
    return request;
}

void AssetBundle::unload(bool unload_loaded_assets) {
    if (unload_loaded_assets) {
        // Must run before m_loaded is cleared, as that map is the only record of the assets handed
        // out. Expired entries are skipped.
        for (auto& [entry, weak] : m_loaded)
            if (auto live = weak.lock()) live->unload();
    }
    m_loaded.clear();
    close();
    // Marks the bundle itself as unloaded. It calls release_content, whose second close does
    // nothing because the archive is already gone.
    Asset::unload();
}

// Also covers unloading through the base class, which closes the archive and leaves the assets
// taken from it alone.
void AssetBundle::release_content() { close(); }

}  // namespace engine
