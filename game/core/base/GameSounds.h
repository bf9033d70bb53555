#pragma once
// The game's sounds by their full resource names: the audio manager loads a
// clip by its resource name, and the game's clips lie in "Resources/Sounds/".
#include <string>
#include <string_view>

namespace Tallowin::Game {

inline constexpr std::string_view SOUNDS_FOLDER = "Resources/Sounds/";

// The resource name of a sound given by its short name ("diamond"); a name
// that already starts with "Resources/" is kept as it is.
inline std::string SoundResource(std::string_view name) {
    if (name.empty() || name.starts_with("Resources/")) return std::string(name);
    return std::string(SOUNDS_FOLDER) + std::string(name);
}

}  // namespace Tallowin::Game
