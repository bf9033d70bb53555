#include "framework/resources/files/PackageReader.h"

#include <zip.h>

#include <algorithm>
#include <mutex>

#include "engine/platform/AtomicFile.h"
#include "framework/core/log/Log.h"

namespace fs = std::filesystem;

namespace Morvik {
namespace {

constexpr std::string_view kPrefix = "assets/";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// libzip handles are not thread-safe: one lock serialises every use.
class ZipPackageReader final : public PackageReader {
public:
    ZipPackageReader(std::string path, zip_t* archive) : PackageReader(std::move(path)), m_Archive(archive) {}
    ~ZipPackageReader() override { zip_discard(m_Archive); }

    bool HasEntry(std::string_view entry, NameCase match) const override {
        std::lock_guard lock(m_Lock);
        return Locate(entry, match) >= 0;
    }

    std::optional<std::vector<std::uint8_t>> Read(std::string_view entry, NameCase match) const override {
        std::lock_guard lock(m_Lock);
        zip_int64_t index = Locate(entry, match);
        if (index < 0) return std::nullopt;
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(m_Archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_SIZE))
            return std::nullopt;
        zip_file_t* file = zip_fopen_index(m_Archive, static_cast<zip_uint64_t>(index), 0);
        if (!file) return std::nullopt;
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(stat.size));
        zip_uint64_t filled = 0;
        while (filled < stat.size) {
            zip_int64_t n = zip_fread(file, bytes.data() + filled, stat.size - filled);
            if (n <= 0) break;
            filled += static_cast<zip_uint64_t>(n);
        }
        zip_fclose(file);
        if (filled != stat.size) {
            Log::e("Package entry {0} is damaged", std::string(entry));
            return std::nullopt;
        }
        return bytes;
    }

    std::vector<std::string> EntriesEndingWith(std::string_view suffix) const override {
        std::lock_guard lock(m_Lock);
        std::vector<std::string> out;
        zip_int64_t count = zip_get_num_entries(m_Archive, 0);
        for (zip_int64_t i = 0; i < count; ++i) {
            const char* name = zip_get_name(m_Archive, static_cast<zip_uint64_t>(i), 0);
            if (!name) continue;
            std::string_view view(name);
            if (!view.empty() && view.back() == '/') continue;  // folder entry
            if (view.ends_with(suffix)) out.emplace_back(view);
        }
        return out;
    }

private:
    zip_int64_t Locate(std::string_view entry, NameCase match) const {
        std::string name(entry);
        return zip_name_locate(m_Archive, name.c_str(), match == NameCase::Insensitive ? ZIP_FL_NOCASE : 0);
    }

    zip_t* m_Archive;
    mutable std::mutex m_Lock;
};

// A folder laid out like the archive's "assets/" folder.
class FolderPackageReader final : public PackageReader {
public:
    explicit FolderPackageReader(std::string path) : PackageReader(path), m_Root(std::move(path)) {}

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
        for (auto it = fs::recursive_directory_iterator(m_Root, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            std::error_code inner;
            if (!it->is_regular_file(inner)) continue;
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
        if (entry.size() <= kPrefix.size()) return std::nullopt;
        std::string_view prefix = entry.substr(0, kPrefix.size());
        if (match == NameCase::Sensitive ? prefix != kPrefix : !EqualsIgnoringCase(prefix, kPrefix))
            return std::nullopt;
        std::string_view rest = entry.substr(kPrefix.size());
        std::error_code ec;
        fs::path exact = m_Root / fs::path(std::string(rest));
        if (fs::is_regular_file(exact, ec)) return exact;
        if (match == NameCase::Sensitive) return std::nullopt;
        fs::path current = m_Root;
        std::size_t start = 0;
        while (start < rest.size()) {
            std::size_t end = rest.find('/', start);
            std::string_view part = rest.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            bool found = false;
            for (auto it = fs::directory_iterator(current, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
                if (EqualsIgnoringCase(it->path().filename().string(), part)) {
                    current = it->path();
                    found = true;
                    break;
                }
            }
            if (!found) return std::nullopt;
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
        if (!fs::is_regular_file(current, ec)) return std::nullopt;
        return current;
    }

    fs::path m_Root;
};

}  // namespace

std::unique_ptr<PackageReader> PackageReader::Open(const fs::path& package) {
    std::error_code ec;
    if (fs::is_directory(package, ec)) return std::make_unique<FolderPackageReader>(package.string());
    if (!fs::is_regular_file(package, ec)) {
        Log::e("The installed package {0} does not exist", package.string());
        return nullptr;
    }
    int error = 0;
    zip_t* archive = zip_open(package.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        zip_error_t details;
        zip_error_init_with_code(&details, error);
        Log::e("The installed package {0} cannot be opened: {1}", package.string(), zip_error_strerror(&details));
        zip_error_fini(&details);
        return nullptr;
    }
    return std::make_unique<ZipPackageReader>(package.string(), archive);
}

}  // namespace Morvik
