#pragma once
// Deployment settings: the environment variable TALLOWIN_<NAME> first, then
// the member <name> of the settings file ("settings.json" in the persistent
// data folder, or the file given with SetFile), then the built-in default.
// Values may be secrets, so nothing here logs a value.
//
// Each setting has a type (text or number). When the file is read, a member
// that is no known setting is warned of once, naming the known one a letter
// or two away; a value of the wrong type is warned of and reads as the
// built-in value, from the file and from the environment alike.
#include <filesystem>
#include <string>
#include <string_view>

namespace Morvik {

class Settings {
public:
    // name is lower case with underscores ("save_cipher_key"); the
    // environment variable is its upper-case form with the TALLOWIN_ prefix.
    static std::string Get(std::string_view name, std::string_view fallback);

    // Reads settings from this file instead of the data folder's; empty
    // goes back to the data folder's.
    static void SetFile(std::filesystem::path file);

    // Why the settings file cannot be used (one line naming the file, never a
    // value), or empty when it can. A missing data-folder file is fine; a
    // missing file given with SetFile is not.
    static std::string FileProblem();
};

}  // namespace Morvik
