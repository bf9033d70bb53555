#pragma once
// Built-in resources: the files under "Resources/" in the installed package
// (Runtime::application().package_path(): a folder laid out like assets/, or
// a zip of it with entries under "assets/"). A resource is named by its path
// below "Resources/" without extension ("Config/AppConfig"); the extensions
// of AssetDecoder are tried in order. Loads of a path answer the same asset
// while someone holds it.
//
// A per-runtime service; the static calls use the current runtime. Missing
// files, unsafe paths and files of the wrong kind give null.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/AssetDecoder.h"
#include "engine/resources/AsyncLoad.h"

namespace engine {

class Runtime;
class ZipArchive;

class Resources {
public:
    explicit Resources(Runtime& runtime);
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    static std::shared_ptr<Asset> load(std::string_view path);
    template <typename T>
    static std::shared_ptr<T> load(std::string_view path) {
        return asset_cast<T>(load(path));
    }
    // Done in a later frame; the request's asset is null when nothing was found.
    static std::shared_ptr<AssetRequest> load_async(std::string_view path);
    static bool exists(std::string_view path);
    // The bytes of one file below "Resources/", named with its extension
    // ("Config/ProjectConfig.json"), from the package folder or archive;
    // null when absent or the path is unsafe.
    static std::optional<std::vector<std::uint8_t>> read_bytes(std::string_view file);
    // Drops an asset's content; the next load of its path reads the file again.
    static void unload_asset(const std::shared_ptr<Asset>& asset);

    std::shared_ptr<Asset> load_asset(std::string_view path);
    bool has_resource(std::string_view path);

private:
    struct Found {
        std::string file;  // the file's path below "Resources/", with extension
    };
    void refresh_package();
    std::optional<Found> locate(std::string_view path);
    std::optional<std::vector<std::uint8_t>> read_file(const std::string& file);

    Runtime& m_runtime;
    std::filesystem::path m_package;
    bool m_package_known = false;
    std::unique_ptr<ZipArchive> m_zip;  // when the package is an archive
    std::map<std::string, std::weak_ptr<Asset>, std::less<>> m_cache;
};

}  // namespace engine
