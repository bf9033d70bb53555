/*
 * Turns a JSON bundle list into zip files and the index that describes them. ReadListing only
 * checks the shape of the list; Build checks the names, then reads, packs and stores one bundle
 * after another. The packed bytes are kept in memory long enough to be written out and to give the
 * index its size and MD5, so both describe the same data. Index files are written after the last
 * bundle, so a failure while packing leaves the earlier bundles on disk but writes no index. The
 * first error ends the work and is handed back through the error string.
 */
#include "tools/bundler/BundleBuilder.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>
#include <zip.h>

#include "engine/platform/AtomicFile.h"
#include "engine/resources/AssetDecoder.h"
#include "framework/core/app/ProjectPathConfig.h"
#include "framework/resources/bundles/AssetDataPackage.h"
#include "framework/resources/bundles/AssetDataTable.h"
#include "framework/resources/bundles/AssetIndexFile.h"
#include "framework/resources/downloads/Md5Digest.h"

namespace Tallowin::Tools {

namespace fs = std::filesystem;

namespace {

// Answers false so that a bool function can report and leave in one statement. A null error
// pointer just drops the message.
bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

// An empty file gives an empty string, while one that cannot be opened gives nullopt, so callers
// can tell them apart.
std::optional<std::string> ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The file clock's epoch is up to the implementation, so the time moves to the system clock, which
// counts from 1970. A file changed 2.7 seconds after 1970 gives 20000000.
std::int64_t TicksOf(fs::file_time_type time) {
    const auto system = std::chrono::file_clock::to_sys(time);
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count();
    return seconds * 10000000;  // whole seconds, so the same file gives the same time on every run
}

// Discarding drops the archive without writing it, which is what each early return in MakeZip
// needs.
struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

bool AddEntry(zip_t* archive, const std::string& name, const std::string& bytes, time_t mtime) {
    // libzip reads the data only when the archive is closed, so the entry needs a copy of its own.
    // malloc(0) may answer null, which would make an empty file look like a lack of memory, hence
    // the one byte.
    void* copy = std::malloc(bytes.empty() ? 1 : bytes.size());
    if (!copy) return false;
    std::memcpy(copy, bytes.data(), bytes.size());
    // The last argument makes the source free the copy. Until the source exists the copy is still
    // ours to free.
    zip_source_t* source = zip_source_buffer(archive, copy, bytes.size(), 1);
    if (!source) {
        std::free(copy);
        return false;
    }
    zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // The archive takes over the source only when the add succeeds; otherwise it is freed here,
    // and the copy with it.
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    // Without an explicit time libzip would stamp the entry with the current one, and each run
    // would give other bytes and another MD5.
    return zip_file_set_mtime(archive, static_cast<zip_uint64_t>(index), mtime, 0) == 0;
}

struct Entry {
    std::string name;  // inside the zip
    std::string bytes;
};

// Writes the zip to a temporary file, then answers its bytes.
std::optional<std::string> MakeZip(const std::vector<Entry>& entries, time_t mtime, const fs::path& temp) {
    int code = 0;
    // Truncating starts from an empty archive, so entries of a leftover temporary file do not end
    // up in the bundle.
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) return std::nullopt;
    for (const Entry& entry : entries)
        if (!AddEntry(archive.get(), entry.name, entry.bytes, mtime)) return std::nullopt;
    if (zip_close(archive.get()) != 0) return std::nullopt;
    // A successful close has already freed the archive, so the pointer must let go of it or it
    // would be freed twice. After a failed close the handle is still valid and ZipCloser discards
    // it.
    archive.release();
    std::optional<std::string> bytes = ReadWhole(temp);
    std::error_code ec;
    fs::remove(temp, ec);
    return bytes;
}

// Only the last extension goes: "Hero.PNG" becomes "hero", "a.b.json" becomes "a.b".
std::string AssetNameOf(const std::string& file) { return Morvik::ToLowerAscii(fs::path(file).stem().string()); }

}  // namespace

std::optional<std::vector<BundleListing>> BundleBuilder::ReadListing(const fs::path& listFile, std::string* error) {
    std::optional<std::string> text = ReadWhole(listFile);
    if (!text) {
        Fail(error, "cannot read " + listFile.string());
        return std::nullopt;
    }
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("bundles") || !json["bundles"].is_array()) {
        Fail(error, listFile.string() + ": not a bundle list");
        return std::nullopt;
    }
    std::vector<BundleListing> bundles;
    // A missing key arrives here as null and counts as an empty list; any other non-array, or an
    // item that is not a string, is refused.
    auto strings = [](const nlohmann::json& value, std::vector<std::string>& out) {
        if (value.is_null()) return true;
        if (!value.is_array()) return false;
        for (const auto& item : value) {
            if (!item.is_string()) return false;
            out.push_back(item.get<std::string>());
        }
        return true;
    };
    for (const auto& item : json["bundles"]) {
        BundleListing listed;
        // The order of the tests matters: value() throws on anything but an object, and "name" may
        // be read only once it is known to exist.
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() ||
            !strings(item.value("files", nlohmann::json()), listed.files) ||
            !strings(item.value("dependencies", nlohmann::json()), listed.dependencies)) {
            Fail(error, listFile.string() + ": a bundle needs a name and lists of files and dependencies");
            return std::nullopt;
        }
        listed.name = item["name"].get<std::string>();
        bundles.push_back(std::move(listed));
    }
    return bundles;
}

bool BundleBuilder::Build(const std::vector<BundleListing>& bundles, const BundleBuildOptions& options,
                          std::string* error) {
    const std::string indexName = Morvik::ProjectPathConfig().m_ExportABConfigFile;
    // All names are gathered before any bundle is packed, so a bundle may depend on one listed
    // after it, and a bad name fails before anything is written.
    std::set<std::string> names;
    for (const BundleListing& listed : bundles) {
        if (!engine::is_safe_relative_path(listed.name)) return Fail(error, "unsafe bundle name: " + listed.name);
        if (!names.insert(listed.name).second) return Fail(error, "bundle listed twice: " + listed.name);
    }

    struct Package {
        std::string exportPath;
        Morvik::AssetIndexData data;
        std::set<std::string> assets;
    };
    std::map<std::string, Package> packages;
    // Keys in the order they first appear, which is the order the index files are written in.
    std::vector<std::string> order;

    for (const BundleListing& listed : bundles) {
        for (const std::string& depend : listed.dependencies)
            if (!names.contains(depend)) return Fail(error, listed.name + " depends on an unknown bundle: " + depend);
        std::vector<Entry> entries;
        std::set<std::string> entryNames;
        // Stays 0 for a bundle without files, which then carries the time 1970 unless a build time
        // is given.
        std::int64_t newest = 0;
        for (const std::string& file : listed.files) {
            if (!engine::is_safe_relative_path(file)) return Fail(error, "unsafe file path: " + file);
            const fs::path path = options.sourceRoot / file;
            std::optional<std::string> bytes = ReadWhole(path);
            if (!bytes) return Fail(error, "cannot read " + path.string());
            std::error_code ec;
            newest = std::max(newest, TicksOf(fs::last_write_time(path, ec)));
            Entry entry{fs::path(file).filename().string(), std::move(*bytes)};
            // The zip keeps file names without their folders, so "ui/a.json" and "map/A.json"
            // would clash; both fold to "a.json".
            if (!entryNames.insert(Morvik::ToLowerAscii(entry.name)).second)
                return Fail(error, listed.name + " holds two files named " + entry.name);
            entries.push_back(std::move(entry));
        }
        nlohmann::json manifest = {{"dependencies", listed.dependencies}};
        entries.push_back(Entry{"bundle.json", manifest.dump()});

        const std::int64_t buildTime = options.buildTime.value_or(newest);
        const time_t mtime = static_cast<time_t>(buildTime / 10000000);
        const fs::path target = options.outRoot / listed.name;
        std::error_code ec;
        fs::create_directories(target.parent_path(), ec);
        if (ec) return Fail(error, "cannot create " + target.parent_path().string());
        fs::path temp = target;
        // Appends to the file name, so "ui/test" is packed in "ui/test.zip-build" beside its
        // target.
        temp += ".zip-build";
        std::optional<std::string> zipBytes = MakeZip(entries, mtime, temp);
        if (!zipBytes) return Fail(error, "cannot pack " + listed.name);
        if (!engine::AtomicFile::write(target, *zipBytes)) return Fail(error, "cannot write " + target.string());

        const Morvik::AssetDataTable::PackageKey key = Morvik::AssetDataTable::GetPackageKeyFromABName(listed.name);
        // The first bundle of a package sets it up. The asset array is optional and must exist
        // before addAsset dereferences it.
        if (!packages.contains(key.key)) {
            order.push_back(key.key);
            Package& made = packages[key.key];
            made.exportPath = key.exportPath;
            made.data.m_Key = key.key;
            made.data.m_AssetDataArray.emplace();
        }
        Package& package = packages[key.key];
        const auto bytes =
            std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(zipBytes->data()), zipBytes->size());
        package.data.m_ABUnitArray.emplace_back(listed.name, listed.dependencies, Morvik::Md5Hex(bytes),
                                                static_cast<int>(zipBytes->size()), buildTime);
        // The position within this package, not in the whole list: its third bundle gets 2, and
        // its assets point back to it by that number.
        const int index = static_cast<int>(package.data.m_ABUnitArray.size()) - 1;
        package.data.m_BuildTime = std::max(package.data.m_BuildTime, buildTime);
        // The first holder of a name keeps it. If two bundles of one package both hold "icon", the
        // index names only the earlier one; "icon.png" and "icon.json" in one bundle also share a
        // single record.
        auto addAsset = [&](const std::string& name, short type) {
            if (package.assets.insert(name).second) package.data.m_AssetDataArray->emplace_back(name, type, index);
        };
        addAsset(Morvik::ToLowerAscii(listed.name), 0);
        for (const Entry& entry : entries) {
            // The manifest travels in the zip but is not an asset.
            if (entry.name == "bundle.json") continue;
            const bool scene = fs::path(entry.name).extension() == ".scene";
            addAsset(AssetNameOf(entry.name), scene ? 2 : 1);
        }
    }

    // Bundles of one package may lie scattered through the list, so an index is complete only
    // after the whole loop above.
    for (const std::string& key : order) {
        const Package& package = packages[key];
        const fs::path path = options.outRoot / package.exportPath / indexName;
        std::error_code ec;
        fs::create_directories(path.parent_path(), ec);
        if (!engine::AtomicFile::write(path,
                                       std::span<const std::uint8_t>(Morvik::AssetIndexFile::Write(package.data))))
            return Fail(error, "cannot write " + path.string());
    }
    return true;
}

}  // namespace Tallowin::Tools
