#include "framework/resources/downloads/ZipMgr.h"

#include <filesystem>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <zip.h>

#include "engine/platform/AtomicFile.h"
#include "engine/resources/AssetDecoder.h"
#include "framework/core/log/Log.h"

namespace Morvik {

namespace {

struct Entry {
    zip_uint64_t index = 0;
    std::string name;
    zip_uint64_t size = 0;
    bool folder = false;
};

struct ZipCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

bool IsSymlink(zip_t* archive, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Whether a path below root passes through an existing symbolic link.
bool CrossesLink(const std::filesystem::path& root, const std::string& relative) {
    std::filesystem::path at = root;
    for (const auto& part : std::filesystem::path(relative)) {
        at /= part;
        std::error_code ec;
        if (std::filesystem::is_symlink(std::filesystem::symlink_status(at, ec))) return true;
    }
    return false;
}

}  // namespace

bool ZipMgr::UnZip(const std::string& zipFilePath, const std::string& outDirPath, Run<> finished,
                   Run<std::string> error, Run<float> progress) {
    auto fail = [&](const std::string& why) {
        Log::e("UnZip Failed:" + zipFilePath + " " + why);
        error(why);
        return false;
    };
    int code = 0;
    std::unique_ptr<zip_t, ZipCloser> archive(zip_open(zipFilePath.c_str(), ZIP_RDONLY, &code));
    if (!archive) return fail("cannot open the archive");
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count < 0 || count > kMaxEntries) return fail("too many entries");

    std::vector<Entry> entries;
    std::uint64_t total = 0;
    const std::filesystem::path root(outDirPath);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE))
            return fail("damaged entry");
        Entry entry{static_cast<zip_uint64_t>(i), stat.name, stat.size, false};
        if (!entry.name.empty() && entry.name.back() == '/') {
            entry.folder = true;
            entry.name.pop_back();
        }
        if (!engine::is_safe_relative_path(entry.name)) return fail("unsafe entry name: " + std::string(stat.name));
        if (IsSymlink(archive.get(), entry.index)) return fail("symbolic link entry: " + entry.name);
        if (CrossesLink(root, entry.name)) return fail("entry under a symbolic link: " + entry.name);
        if (entry.size > kMaxEntryBytes) return fail("entry too large: " + entry.name);
        total += entry.size;
        if (total > kMaxTotalBytes) return fail("archive too large");
        entries.push_back(std::move(entry));
    }

    std::size_t done = 0;
    for (const Entry& entry : entries) {
        std::error_code ec;
        const std::filesystem::path target = root / entry.name;
        std::filesystem::create_directories(entry.folder ? target : target.parent_path(), ec);
        if (ec) return fail("cannot create " + target.string() + ": " + ec.message());
        if (!entry.folder) {
            zip_file_t* file = zip_fopen_index(archive.get(), entry.index, 0);
            if (!file) return fail("cannot read " + entry.name);
            // One byte more than stated shows an entry that lies about its size.
            std::vector<std::uint8_t> bytes(static_cast<std::size_t>(entry.size) + 1);
            zip_int64_t read = zip_fread(file, bytes.data(), bytes.size());
            zip_fclose(file);
            if (read < 0 || static_cast<zip_uint64_t>(read) != entry.size) return fail("damaged entry: " + entry.name);
            bytes.resize(static_cast<std::size_t>(read));
            engine::FileWriteResult written = engine::AtomicFile::write(target, std::span<const std::uint8_t>(bytes));
            if (!written) return fail(written.error);
        }
        ++done;
        progress(static_cast<float>(done) / static_cast<float>(entries.size()));
    }
    finished();
    return true;
}

}  // namespace Morvik
