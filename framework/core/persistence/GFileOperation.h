#pragma once
// File and folder operations for feature code. Failures are logged and
// answered with false, -1 or null; nothing throws.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

namespace Morvik {

// How WriteText opens its file.
enum class FileMode {
    CreateNew,     // a new file; fails when it exists
    Create,        // a new file, or an existing one emptied
    Open,          // an existing file, written from its start without emptying it
    OpenOrCreate,  // as Open, creating a missing file
    Truncate,      // an existing file, emptied
    Append,        // written at the end, creating a missing file
};

class GFileOperation {
public:
    static bool IsExists(const std::string& path);
    // Whether the folder holding path exists ("a/b/" names "a/b" itself);
    // with create, a missing folder is made and the answer is true.
    static bool IsDirctoryName(const std::string& path, bool create);
    static bool CreateDirctory(const std::string& path);

    static bool WriteBytes(const std::string& filePath, const std::vector<std::uint8_t>& data);
    static bool WriteText(const std::string& filePath, const std::string& data, FileMode fileMode);
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& filePath);
    [[nodiscard]] static std::optional<std::string> ReadText(const std::string& filePath);
    static std::shared_ptr<engine::Texture> ReadTexture2D(const std::string& filePath);
    // The whole texture, pivot at its centre.
    static std::shared_ptr<engine::Sprite> ReadSprite(const std::string& filePath);

    // First folder below the installed package folder whose full path contains fileName; "" when none.
    static std::string GetAssetsDirectoryPath(const std::string& fileName);
    // Files (recursively, no ".meta") of every folder below dirName matching dirPattern ("*", "?").
    static std::vector<std::string> GetFilesPath(const std::string& dirName, const std::string& dirPattern,
                                                 const std::string& filePattern);
    // First file below dirName named "*.<suffix>" whose name contains fileName; "" when none.
    static std::string GetFilePath(const std::string& dirName, const std::string& suffix, const std::string& fileName);
    // 0 for a missing folder.
    static std::int64_t GetDirectoryLength(const std::string& dirPath);
    // A file's length or a folder's recursive total; -1 when nothing is there.
    static std::int64_t FileSize(const std::string& filePath);
    // Empties a folder (keeping it) or deletes a file.
    static void DelectDir(const std::string& srcPath);
    static void DeleteFile(const std::string& path);

    // Shell-style match of a whole name against "*" and "?".
    static bool MatchPattern(const std::string& name, const std::string& pattern);
};

}  // namespace Morvik
