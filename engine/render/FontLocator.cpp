/*
 * Searches for a font file in order of preference and accepts a path only if it is a regular file
 * at that moment. The system's answer is looked up once per process and kept, while the caller's
 * path and the environment are looked at anew on each call.
 */
#include "engine/render/FontLocator.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/platform/LogSink.h"

namespace engine {
namespace {

bool is_file(const std::filesystem::path& path) {
    // With an error code the test answers false for a path it can't examine instead of throwing.
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// The command line is fixed; nothing from outside reaches the shell.
std::optional<std::filesystem::path> ask_fontconfig() {
    FILE* pipe = ::popen("fc-match -f '%{file}' 'WenQuanYi Micro Hei' 2>/dev/null", "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buffer[512];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    ::pclose(pipe);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    // Empty output, as when fc-match is not installed, fails this test.
    if (is_file(out)) return std::filesystem::path(out);
    return std::nullopt;
}

std::optional<std::filesystem::path> system_font() {
    static std::once_flag once;
    static std::optional<std::filesystem::path> found;
    // A miss is kept too, so a font installed later is not found this way until a restart.
    std::call_once(once, [] {
        found = ask_fontconfig();
        if (!found && is_file(kKnownCjkFontPath)) found = std::filesystem::path(kKnownCjkFontPath);
    });
    return found;
}

}  // namespace

std::optional<std::filesystem::path> find_cjk_font(const std::optional<std::filesystem::path>& explicit_path) {
    if (explicit_path) {
        if (is_file(*explicit_path)) return explicit_path;
        return std::nullopt;
    }
    if (const char* env = std::getenv("TALLOWIN_FONT"); env && *env) {
        if (is_file(env)) return std::filesystem::path(env);
        LogSink::write(LogKind::Warning, std::string("TALLOWIN_FONT names no font file: '") + env +
                                             "'; using the system font instead");
    }
    return system_font();
}

}  // namespace engine
