#pragma once
// The desktop's device id, the credit server's key to the player's account:
// made once per install (32 random hex digits) and kept in the data folder
// as "device_id", readable by the user only. A folder that already holds a
// credit account from before keeps "desktop", the one id every install
// shared then, so that its account stays reachable.
#include <filesystem>
#include <string>

namespace Tallowin::App {

// The device identifier of the install in dataDir (the engine's part of the
// device id). When the file cannot be read or written, error says why and the
// identifier is a new one for this run only.
std::string desktop_device_identifier(const std::filesystem::path& dataDir, std::string& error);

// The game's credit account record in the data folder.
std::filesystem::path credit_account_file(const std::filesystem::path& dataDir);

}  // namespace Tallowin::App
