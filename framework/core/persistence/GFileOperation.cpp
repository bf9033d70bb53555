#include "framework/core/persistence/GFileOperation.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/LogSink.h"
#include "engine/render/image/Sprite.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"

namespace fs = std::filesystem;

namespace Morvik {
namespace {

fs::path ContainingFolder(const std::string& path) {
    if (!path.empty() && (path.back() == '/' || path.back() == '\\')) return fs::path(path.substr(0, path.size() - 1));
    return fs::path(path).parent_path();
}

bool EnsureFolderOf(const std::string& path) {
    fs::path folder = ContainingFolder(path);
    if (folder.empty()) return true;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::e("GFileOperation: cannot create the folder {0}: {1}", folder.string(), ec.message());
        return false;
    }
    return true;
}

void EngineError(const std::string& text) { engine::LogSink::write(engine::LogKind::Error, text); }

std::int64_t TreeSize(const fs::path& path) {
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) {
        auto size = fs::file_size(path, ec);
        return ec ? 0 : static_cast<std::int64_t>(size);
    }
    std::int64_t total = 0;
    for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code inner;
        if (it->is_regular_file(inner)) {
            auto size = it->file_size(inner);
            if (!inner) total += static_cast<std::int64_t>(size);
        }
    }
    return total;
}

}  // namespace

bool GFileOperation::IsExists(const std::string& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool GFileOperation::IsDirctoryName(const std::string& path, bool create) {
    if (path.empty()) return false;
    fs::path folder = ContainingFolder(path);
    if (folder.empty()) return true;  // the working folder
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return true;
    if (!create) return false;
    return EnsureFolderOf(path);
}

bool GFileOperation::CreateDirctory(const std::string& path) { return IsDirctoryName(path, true); }

bool GFileOperation::WriteBytes(const std::string& filePath, const std::vector<std::uint8_t>& data) {
    if (!EnsureFolderOf(filePath)) return false;
    engine::FileWriteResult result = engine::AtomicFile::write(filePath, std::span<const std::uint8_t>(data));
    if (!result) {
        Log::e("WriteBytes: {0}", result.error);
        return false;
    }
    return true;
}

bool GFileOperation::WriteText(const std::string& filePath, const std::string& data, FileMode fileMode) {
    if (!EnsureFolderOf(filePath)) return false;
    bool exists = IsExists(filePath);
    std::ios::openmode mode = std::ios::binary | std::ios::out;
    switch (fileMode) {
        case FileMode::CreateNew:
            if (exists) {
                Log::e("WriteText: {0} already exists", filePath);
                return false;
            }
            break;
        case FileMode::Create: mode |= std::ios::trunc; break;
        case FileMode::Open:
            if (!exists) {
                Log::e("WriteText: {0} does not exist", filePath);
                return false;
            }
            mode |= std::ios::in;  // keeps the content past the written part
            break;
        case FileMode::OpenOrCreate:
            if (exists) mode |= std::ios::in;
            break;
        case FileMode::Truncate:
            if (!exists) {
                Log::e("WriteText: {0} does not exist", filePath);
                return false;
            }
            mode |= std::ios::trunc;
            break;
        case FileMode::Append: mode |= std::ios::app; break;
    }
    std::ofstream out(filePath, mode);
    if (!out) {
        Log::e("WriteText: cannot open {0}", filePath);
        return false;
    }
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    if (!out) {
        Log::e("WriteText: cannot write {0}", filePath);
        return false;
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> GFileOperation::ReadBytes(const std::string& filePath) {
    std::optional<std::string> text = ReadText(filePath);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> GFileOperation::ReadText(const std::string& filePath) {
    std::optional<std::string> text = engine::AtomicFile::read(filePath);
    if (!text) Log::e("GFileOperation: cannot read {0}", filePath);
    return text;
}

std::shared_ptr<engine::Texture> GFileOperation::ReadTexture2D(const std::string& filePath) {
    std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(filePath);
    if (!bytes) return nullptr;
    return engine::Texture::from_memory(filePath, *bytes);
}

std::shared_ptr<engine::Sprite> GFileOperation::ReadSprite(const std::string& filePath) {
    std::shared_ptr<engine::Texture> texture = ReadTexture2D(filePath);
    if (!texture) return nullptr;
    engine::Rect whole(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return engine::Sprite::create(texture, whole, {0.5f, 0.5f});
}

std::string GFileOperation::GetAssetsDirectoryPath(const std::string& fileName) {
    engine::Runtime* runtime = engine::Runtime::current();
    if (!runtime) return {};
    std::error_code ec;
    const fs::path& root = runtime->application().package_path();
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code inner;
        if (it->is_directory(inner) && it->path().string().find(fileName) != std::string::npos)
            return it->path().string();
    }
    return {};
}

std::vector<std::string> GFileOperation::GetFilesPath(const std::string& dirName, const std::string& dirPattern,
                                                      const std::string& filePattern) {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto dir = fs::recursive_directory_iterator(dirName, ec); !ec && dir != fs::recursive_directory_iterator();
         dir.increment(ec)) {
        std::error_code inner;
        if (!dir->is_directory(inner) || !MatchPattern(dir->path().filename().string(), dirPattern)) continue;
        for (auto file = fs::recursive_directory_iterator(dir->path(), inner);
             !inner && file != fs::recursive_directory_iterator(); file.increment(inner)) {
            std::error_code kind;
            if (!file->is_regular_file(kind)) continue;
            std::string path = file->path().string();
            if (path.find(".meta") != std::string::npos) continue;
            if (MatchPattern(file->path().filename().string(), filePattern)) out.push_back(path);
        }
    }
    if (ec) Log::e("GetFilesPath: cannot walk {0}: {1}", dirName, ec.message());
    return out;
}

std::string GFileOperation::GetFilePath(const std::string& dirName, const std::string& suffix,
                                        const std::string& fileName) {
    std::string pattern = "*." + suffix;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(dirName, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        std::error_code inner;
        if (!it->is_regular_file(inner)) continue;
        std::string name = it->path().filename().string();
        if (MatchPattern(name, pattern) && name.find(fileName) != std::string::npos) return it->path().string();
    }
    return {};
}

std::int64_t GFileOperation::GetDirectoryLength(const std::string& dirPath) {
    std::error_code ec;
    if (!fs::is_directory(dirPath, ec)) return 0;
    return TreeSize(dirPath);
}

std::int64_t GFileOperation::FileSize(const std::string& filePath) {
    std::error_code ec;
    if (!fs::exists(filePath, ec)) {
        Log::e("FileSize: nothing at {0}", filePath);
        return -1;
    }
    return TreeSize(filePath);
}

void GFileOperation::DelectDir(const std::string& srcPath) {
    std::error_code ec;
    if (!fs::is_directory(srcPath, ec)) {
        DeleteFile(srcPath);
        return;
    }
    for (auto it = fs::directory_iterator(srcPath, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code inner;
        fs::remove_all(it->path(), inner);
        if (inner) {
            EngineError("DelectDir: cannot delete " + it->path().string() + ": " + inner.message());
            return;
        }
    }
    if (ec) EngineError("DelectDir: cannot list " + srcPath + ": " + ec.message());
}

void GFileOperation::DeleteFile(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return;
    if (!fs::remove(path, ec) || ec) EngineError("DeleteFile: cannot delete " + path + ": " + ec.message());
}

bool GFileOperation::MatchPattern(const std::string& name, const std::string& pattern) {
    // Iterative wildcard match with one back-track point.
    std::size_t n = 0, p = 0, star = std::string::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

}  // namespace Morvik
