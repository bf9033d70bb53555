#pragma once
// What the save-file handlers of all data classes share: file names, the
// save folder, and moving damaged files aside.
#include <string>
#include <string_view>

namespace Morvik {

class DataClassFiles {
public:
    // The 32-bit hash of the name's UTF-16 code units that names save files.
    static int GetStringHash(std::string_view text);
    // "<persistent data folder>/cache/", created when missing.
    static std::string SaveFolder();
    // Folder + (hash of the type name when encry, else the name itself).
    static std::string FilePathFor(std::string_view fullTypeName, bool encry);
    // Moves a damaged save file aside ("<name>.damaged-<UTC time>") and keeps
    // the oldest and the last three such copies; answers the new path ("" when
    // it could not be moved).
    static std::string SetAsideDamaged(const std::string& path);
    // False (logged, and why set when given) when the folder cannot be made.
    static bool EnsureFolder(const std::string& folder, std::string* why = nullptr);
};

}  // namespace Morvik
