/*
 * Turns a data class's type name into the path of its save file, makes the folder that holds it,
 * and moves damaged files out of the way. FilePathFor joins SaveFolder, which calls EnsureFolder
 * on each call, with the plain name or its hash. Failures are logged and come back as return
 * values for DataClassHandler to act on.
 */
#include "framework/core/persistence/DataClassFiles.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/scene/Runtime.h"
#include "engine/text/Utf8.h"
#include "framework/core/app/ApplicationPaths.h"
#include "framework/core/log/Log.h"

namespace fs = std::filesystem;

namespace Morvik {
namespace {

constexpr std::size_t kDamagedCopiesKept = 3;

// UTF-8 to UTF-16 code units; ill-formed parts become U+FFFD.
std::vector<std::uint16_t> Utf16Units(std::string_view text) {
    std::vector<std::uint16_t> units;
    units.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::uint32_t code = engine::next_code_point(text, i);
        // Above U+FFFF a surrogate pair is needed: U+1F600 leaves 0xF600, which gives 0xD83D and
        // 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(code));
        }
    }
    return units;
}

}  // namespace

// Units at even positions feed h1, those at odd positions h2: for "abc", h1 takes a and c, h2
// takes b. A zero unit ends the hash. Changing a constant or the order renames the hashed files,
// so existing saves would no longer be found.
int DataClassFiles::GetStringHash(std::string_view text) {
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    std::vector<std::uint16_t> units = Utf16Units(text);
    for (std::size_t i = 0; i < units.size(); i += 2) {
        if (units[i] == 0) break;
        h1 = (h1 * 33u) ^ units[i];
        if (i + 1 >= units.size() || units[i + 1] == 0) break;
        h2 = (h2 * 33u) ^ units[i + 1];
    }
    // Unsigned arithmetic wraps modulo 2^32; the int can be negative, so a file name may begin
    // with "-".
    return static_cast<int>(h1 + h2 * 1566083941u);
}

std::string DataClassFiles::SaveFolder() {
    std::string folder = ApplicationPaths::Persistent() + "cache/";
    EnsureFolder(folder);
    return folder;
}

bool DataClassFiles::EnsureFolder(const std::string& folder, std::string* why) {
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    fs::create_directories(folder, ec);
    // The error code decides, not the returned bool, which is also false when the folder already
    // exists.
    if (ec) {
        Log::e("Cannot create the save folder {0}: {1}", folder, ec.message());
        if (why) *why = folder + ": " + ec.message();
        return false;
    }
    return true;
}

std::string DataClassFiles::FilePathFor(std::string_view fullTypeName, bool encry) {
    std::string name = encry ? std::to_string(GetStringHash(fullTypeName)) : std::string(fullTypeName);
    return SaveFolder() + name;
}

std::string DataClassFiles::SetAsideDamaged(const std::string& path) {
    engine::Runtime* runtime = engine::Runtime::current();
    const std::int64_t now = runtime ? runtime->clock().utc_now_ms() : 0;
    std::string error;
    fs::path target = engine::AtomicFile::set_aside(path, "damaged", now, kDamagedCopiesKept, error);
    if (target.empty()) {
        Log::e("Cannot move the damaged save file {0} aside: {1}", path, error);
        return {};
    }
    return target.string();
}

}  // namespace Morvik
