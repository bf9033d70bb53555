/*
 * Opens the installed package as either a zip archive or a plain folder and hides the difference
 * behind PackageReader. Open picks the implementation from what is on disk. The zip reader passes
 * names straight to the archive, while the folder reader turns "assets/x" into a file below its
 * root and adds the prefix back when it lists names. Neither changes its members after
 * construction, and folder lookups go to the disk afresh on each call.
 */
#include "framework/resources/files/PackageReader.h"

#include <algorithm>

#include "engine/platform/AtomicFile.h"
#include "engine/resources/ZipArchive.h"
#include "engine/text/Case.h"
#include "framework/core/log/Log.h"

namespace fs = std::filesystem;

namespace Morvik {
namespace {

constexpr std::string_view kPrefix = "assets/";

// Owns the archive for its whole life. Entry names go through unchanged, "assets/" included,
// because the archive stores them that way.
class ZipPackageReader final : public PackageReader {
public:
    ZipPackageReader(std::string path, std::unique_ptr<engine::ZipArchive> archive)
        : PackageReader(std::move(path)), m_Archive(std::move(archive)) {}

    bool HasEntry(std::string_view entry, NameCase match) const override {
        // The archive's second argument means "ignore case", hence the comparison with
        // Insensitive.
        return m_Archive->has_entry(entry, match == NameCase::Insensitive);
    }

    std::optional<std::vector<std::uint8_t>> Read(std::string_view entry, NameCase match) const override {
        return m_Archive->read(entry, match == NameCase::Insensitive);
    }

    std::vector<std::string> EntriesEndingWith(std::string_view suffix) const override {
        std::vector<std::string> out;
        // The suffix is compared with letter case, whatever NameCase the other calls use.
        for (const std::string& name : m_Archive->entries())
            if (std::string_view(name).ends_with(suffix)) out.push_back(name);
        return out;
    }

private:
    std::unique_ptr<engine::ZipArchive> m_Archive;
};

// A folder laid out like the archive's "assets/" folder.
class FolderPackageReader final : public PackageReader {
public:
    // The base gets a copy before the move, which is sound because base classes are initialised
    // ahead of members.
    explicit FolderPackageReader(std::string path) : PackageReader(path), m_Root(std::move(path)) {}

    // Shares Resolve with Read, so both accept the same names.
    bool HasEntry(std::string_view entry, NameCase match) const override { return Resolve(entry, match).has_value(); }

    std::optional<std::vector<std::uint8_t>> Read(std::string_view entry, NameCase match) const override {
        std::optional<fs::path> file = Resolve(entry, match);
        if (!file) return std::nullopt;
        std::optional<std::string> bytes = engine::AtomicFile::read(*file);
        if (!bytes) return std::nullopt;
        return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
    }

    std::vector<std::string> EntriesEndingWith(std::string_view suffix) const override {
        std::vector<std::string> out;
        std::error_code ec;
        // An error while walking ends the loop, and the names gathered so far are still returned.
        for (auto it = fs::recursive_directory_iterator(m_Root, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            std::error_code inner;
            if (!it->is_regular_file(inner)) continue;
            // With root "/pkg", the file "/pkg/ui/a.png" is listed as "assets/ui/a.png".
            // generic_string keeps the slashes forward on every platform, so the name can be
            // passed back to Read.
            std::string name = std::string(kPrefix) + fs::relative(it->path(), m_Root, inner).generic_string();
            if (std::string_view(name).ends_with(suffix)) out.push_back(std::move(name));
        }
        std::sort(out.begin(), out.end());  // a stable order in place of archive order
        return out;
    }

private:
    // The file for an "assets/..." entry; each part matched in the folder
    // listing when letter case does not count.
    std::optional<fs::path> Resolve(std::string_view entry, NameCase match) const {
        // "assets/" alone names no file, and the length check also guarantees that both substr
        // calls stay in range.
        if (entry.size() <= kPrefix.size()) return std::nullopt;
        std::string_view prefix = entry.substr(0, kPrefix.size());
        if (match == NameCase::Sensitive ? prefix != kPrefix : !engine::equals_ignore_case(prefix, kPrefix))
            return std::nullopt;
        std::string_view rest = entry.substr(kPrefix.size());
        std::error_code ec;
        // The exact spelling is tried first: it spares the folder listings below and wins over a
        // name that differs only in case.
        fs::path exact = m_Root / fs::path(std::string(rest));
        if (fs::is_regular_file(exact, ec)) return exact;
        if (match == NameCase::Sensitive) return std::nullopt;
        fs::path current = m_Root;
        std::size_t start = 0;
        // Walks down one part at a time. For "UI/Ok.png" with "ui/ok.png" on disk, start 0 and end
        // 2 match "ui", then start 3 with no further slash matches "ok.png" and the loop ends.
        while (start < rest.size()) {
            std::size_t end = rest.find('/', start);
            std::string_view part =
                rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            bool found = false;
            for (auto it = fs::directory_iterator(current, ec); !ec && it != fs::directory_iterator();
                 it.increment(ec)) {
                if (engine::equals_ignore_case(it->path().filename().string(), part)) {
                    // The first match in listing order is taken, and that order is not specified,
                    // so names that differ only in case should not lie side by side.
                    current = it->path();
                    found = true;
                    break;
                }
            }
            // Also reached when current cannot be listed, for example because an earlier part
            // matched a file.
            if (!found) return std::nullopt;
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        // The last part may have matched a folder, which is not an entry.
        if (!fs::is_regular_file(current, ec)) return std::nullopt;
        return current;
    }

    fs::path m_Root;
};

}  // namespace

std::unique_ptr<PackageReader> PackageReader::Open(const fs::path& package) {
    std::error_code ec;
    // Tested before the regular file check because a folder would fail that one and be logged as
    // absent.
    if (fs::is_directory(package, ec)) return std::make_unique<FolderPackageReader>(package.string());
    if (!fs::is_regular_file(package, ec)) {
        Log::e("The installed package {0} does not exist", package.string());
        return nullptr;
    }
    std::unique_ptr<engine::ZipArchive> archive = engine::ZipArchive::open_file(package);
    if (!archive) {
        Log::e("The installed package {0} cannot be opened", package.string());
        return nullptr;
    }
    return std::make_unique<ZipPackageReader>(package.string(), std::move(archive));
}

}  // namespace Morvik
