#pragma once
// What the audio manager plays, for tests of buttons and rewards: silent
// clips written into a package folder, and the names of the sounds playing.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "framework/resources/audio/AudioUnit.h"
#include "tests/engine/audio/AudioTestHelpers.h"

namespace testing_support {

// A silent clip of that length at package/Resources/Sounds/<name>.wav.
inline void WriteSilentSound(const std::filesystem::path& package, const std::string& name, double seconds = 0.5) {
    const auto folder = package / "Resources" / "Sounds";
    std::filesystem::create_directories(folder);
    const std::vector<std::uint8_t> wav = audio_test::Wav(seconds);
    std::ofstream(folder / (name + ".wav"), std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
}

// The resource names of the sounds loading or playing now.
inline std::multiset<std::string> PlayingSounds() {
    std::multiset<std::string> names;
    for (const Morvik::AudioUnit* unit : Morvik::AudioUnit::Registered())
        if (!unit->audioName().empty()) names.insert(unit->audioName());
    return names;
}

}  // namespace testing_support
