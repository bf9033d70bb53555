// The settings file over arbitrary bytes: the problem check and the reads the
// game makes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/platform/LogSink.h"
#include "framework/core/app/Settings.h"
#include "framework/core/log/Log.h"

namespace {

std::filesystem::path s_File;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::LogSink::set_echo(false);
    Morvik::Log::set_Level(Morvik::LogLevel::None);
    // The process id keeps parallel fuzzing processes from overwriting one another's file.
    s_File =
        std::filesystem::temp_directory_path() / ("tallowin-fuzz-settings-" + std::to_string(::getpid()) + ".json");
    Morvik::Settings::SetFile(s_File);
    // The handler is registered after s_File was constructed, so it runs before that path is
    // destroyed. The error_code overload reports failure without throwing, as an exception leaving
    // an exit handler would terminate the process.
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove(s_File, ec);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the file is read below. Truncation removes the tail of a longer earlier input.
    std::ofstream(s_File, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    const bool usable = Morvik::Settings::FileProblem().empty();
    for (const char* name : {"save_cipher_key", "save_cipher_iv", "remote_conf_timeout_seconds", "assets_dir"}) {
        // The fallback is a lone control byte, which makes a returned default easy to tell from
        // ordinary settings text.
        const std::string value = Morvik::Settings::Get(name, "\x01");
        if (!usable && value != "\x01") __builtin_trap();  // a file that cannot be used gives only defaults
    }
    return 0;
}
