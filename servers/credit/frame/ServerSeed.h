#pragma once
// What the credit server starts from: its messages for every result code,
// the other texts of its answers, and how it names a new account. Read from
// "credit_server/seed.json" in the assets.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace servers {

struct ServerSeed {
    std::map<int, std::string> messages;
    std::map<std::string, std::string> texts;
    std::string guestNamePrefix;
    std::vector<std::string> avatars;

    // The message of a code; "" for one the seed does not name.
    std::string Message(int code) const;
    std::string Text(const std::string& name) const;

    // None, with one line in error, when the file cannot be read as a seed.
    static std::optional<ServerSeed> Load(const std::filesystem::path& file, std::string& error);
    // The seed of the source tree's assets.
    static std::filesystem::path DefaultFile();
};

}  // namespace servers
