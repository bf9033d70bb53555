#pragma once
// Asset bundles: our own container, a zip archive of asset files.
//
//   bundle.json          optional manifest: {"dependencies": ["bundle/name", ...]}
//   ui/mainpanel.json    an asset, named "ui/mainpanel" or "mainpanel"
//   farm.scene           a scene ({"roots": [tree, ...]}), named "farm"
//
// Asset names match the entry path without extension, or its last part,
// ignoring letter case. Files decode as built-in resources do (AssetDecoder).
// Scenes of a loaded bundle can be opened through the scene list.
//
// unload(true) also unloads every asset taken from the bundle; unload(false)
// only closes the archive, and the assets taken from it stay usable.
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/AsyncLoad.h"

namespace engine {

class ZipArchive;

class AssetBundle final : public Asset {
public:
    static constexpr const char* kManifest = "bundle.json";
    static constexpr const char* kSceneExtension = ".scene";

    // Null (logged) when the file is missing or not a bundle.
    static std::shared_ptr<AssetBundle> load_from_file(const std::filesystem::path& path);
    static std::shared_ptr<AssetBundle> load_from_memory(std::string name, std::vector<std::uint8_t> bytes);

    class Request : public AsyncOperation {
    public:
        const std::shared_ptr<AssetBundle>& bundle() const { return m_bundle; }
        void set_bundle(std::shared_ptr<AssetBundle> bundle) { m_bundle = std::move(bundle); }

    private:
        std::shared_ptr<AssetBundle> m_bundle;
    };
    static std::shared_ptr<Request> load_from_file_async(const std::filesystem::path& path);

    ~AssetBundle() override;
    const char* kind_name() const override { return "AssetBundle"; }

    const std::vector<std::string>& dependencies() const { return m_dependencies; }
    // Entry paths without extension, in archive order (the manifest and scenes left out).
    std::vector<std::string> asset_names() const;
    const std::vector<std::string>& scene_names() const { return m_scene_names; }
    bool contains(std::string_view asset_name) const;

    // Null (logged) when the bundle has no such asset, was unloaded, or the file does not decode.
    std::shared_ptr<Asset> load_asset(std::string_view asset_name);
    template <typename T>
    std::shared_ptr<T> load_asset(std::string_view asset_name) {
        return asset_cast<T>(load_asset(asset_name));
    }
    std::shared_ptr<AssetRequest> load_asset_async(std::string_view asset_name);

    void unload(bool unload_loaded_assets);

    // Bundles open right now, in this process.
    static int open_count() { return s_open_count.load(); }

private:
    AssetBundle(std::string name, std::unique_ptr<ZipArchive> archive);
    static std::shared_ptr<AssetBundle> from_archive(std::string name, std::unique_ptr<ZipArchive> archive);
    const std::string* entry_for(std::string_view asset_name) const;
    void release_content() override;
    void close();

    std::unique_ptr<ZipArchive> m_archive;
    std::vector<std::string> m_dependencies;
    std::vector<std::string> m_scene_names;
    std::map<std::string, std::weak_ptr<Asset>, std::less<>> m_loaded;  // by entry
    static inline std::atomic<int> s_open_count{0};
};

}  // namespace engine
