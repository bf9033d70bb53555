#pragma once
// Packs asset files into bundles and writes the bundle index, as a shipped
// build carries them: each bundle is a zip of its files (plus the manifest
// "bundle.json" with its dependencies) at "<out>/<bundle name>", and each
// package (bundles grouped by their package key) gets one index file at
// "<out>/<export path>/asset_bindle_config.bin" listing its bundles with
// their MD5, size and build time, and every asset they hold by name.
//
// The bundle list is a JSON file:
//   {"bundles": [{"name": "ui/test", "files": ["Resources/UI/a.json", ...],
//                 "dependencies": ["ui/common"]}]}
// with files relative to the source folder. An asset is named by its file
// name without extension, in lower case; ".scene" files are scenes.
//
// Output is the same for the same input: entries carry the build time, which
// is the newest modification time of the bundle's files unless given.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tallowin::Tools {

struct BundleListing {
    std::string name;
    std::vector<std::string> files;
    std::vector<std::string> dependencies;
};

struct BundleBuildOptions {
    std::filesystem::path sourceRoot;
    std::filesystem::path outRoot;
    // 100-nanosecond ticks since 1970 for every bundle and package; by default the files' times.
    std::optional<std::int64_t> buildTime;
};

class BundleBuilder {
public:
    static std::optional<std::vector<BundleListing>> ReadListing(const std::filesystem::path& listFile,
                                                                 std::string* error);
    static bool Build(const std::vector<BundleListing>& bundles, const BundleBuildOptions& options, std::string* error);
};

}  // namespace Tallowin::Tools
