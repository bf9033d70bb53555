// The preferences file over arbitrary bytes: loaded by a store in a scratch
// data folder, read, changed and written back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include <unistd.h>

#include "engine/platform/LogSink.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Runtime.h"

namespace {

engine::Runtime* s_Runtime = nullptr;
std::filesystem::path s_Folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::LogSink::set_echo(false);
    s_Folder = std::filesystem::temp_directory_path() / ("tallowin-fuzz-prefs-" + std::to_string(::getpid()));
    std::filesystem::create_directories(s_Folder);
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(s_Folder, ec);
    });
    engine::RuntimeOptions options;
    options.clock = std::make_unique<engine::ManualClock>();
    options.data_dir = s_Folder;
    s_Runtime = new engine::Runtime(std::move(options));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = s_Folder / engine::PreferencesStore::kFileName;
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        engine::PreferencesStore store(*s_Runtime);
        (void)store.get_int("coins");
        (void)store.get_float("volume");
        (void)store.get_string("name");
        store.set_int("runs", store.get_int("runs") + 1);
        if (!store.save()) __builtin_trap();  // what was loaded must save
        engine::PreferencesStore again(*s_Runtime);
        if (again.get_int("runs") != store.get_int("runs")) __builtin_trap();
    }
    // Set-aside copies of damaged inputs would pile up; the rotation keeps four.
    return 0;
}
