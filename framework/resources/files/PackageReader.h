#pragma once
// Read-only access to the installed package: a zip archive whose entries
// lie under "assets/", or a folder that serves the same relative paths
// (folder/x for the entry "assets/x"). Entry names always carry the
// "assets/" prefix. Safe to use from several threads at once.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Morvik {

enum class NameCase { Sensitive, Insensitive };

class PackageReader {
public:
    virtual ~PackageReader() = default;

    // A zip file or a folder; null (logged) when neither can be opened.
    static std::unique_ptr<PackageReader> Open(const std::filesystem::path& package);

    // The package's path as given to Open.
    const std::string& path() const { return m_Path; }

    virtual bool HasEntry(std::string_view entry, NameCase match) const = 0;
    // The entry's whole content; null when there is no such entry or it cannot be read.
    virtual std::optional<std::vector<std::uint8_t>> Read(std::string_view entry, NameCase match) const = 0;
    // Names of the file entries ending with suffix, in archive order.
    virtual std::vector<std::string> EntriesEndingWith(std::string_view suffix) const = 0;

protected:
    explicit PackageReader(std::string path) : m_Path(std::move(path)) {}

private:
    std::string m_Path;
};

}  // namespace Morvik
