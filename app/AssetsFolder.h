#pragma once
// Where the game's assets are: the --assets option, else the "assets_dir"
// setting, else the installed folder beside the executable
// (<prefix>/share/games/tallowin/assets for <prefix>/bin/tallowin, apart
// from the data folder <home>/.local/share/tallowin), else the source
// tree's folder of the build.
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
// The same, for an executable in executable_folder.
AssetsFolder find_assets_folder(const std::filesystem::path& given, const std::filesystem::path& executable_folder);

// Where an installed executable in executable_folder has its assets.
std::filesystem::path installed_assets_folder(const std::filesystem::path& executable_folder);

}  // namespace Tallowin::App
