// Input scripts over arbitrary bytes: the parser, and the words its errors show.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/Script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Tallowin::App::ParsedScript script = Tallowin::App::parse_script(text);
    // An error line is safe to print: no control byte, nothing long.
    for (char c : script.error)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) __builtin_trap();
    if (script.error.size() > 200) __builtin_trap();
    if (!script.ok() && !script.commands.empty()) __builtin_trap();
    return 0;
}
