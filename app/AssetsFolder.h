#pragma once
// Where the game's assets are: the --assets option, else the "assets_dir"
// setting, else the installed folder beside the executable
// (<prefix>/share/tallowin/assets for <prefix>/bin/tallowin), else the
// source tree's folder of the build.
#include <filesystem>
#include <string>

namespace Tallowin::App {

struct AssetsFolder {
    std::filesystem::path path;
    std::string error;  // one line naming the folder, when it cannot be used
    bool ok() const { return error.empty(); }
};

// given: the --assets option (may be empty). Needs the runtime for the setting.
AssetsFolder find_assets_folder(const std::filesystem::path& given);

}  // namespace Tallowin::App
