#pragma once
// ASCII trimming and lower-casing for comparing setting texts.
#include <string>
#include <string_view>

#include "engine/text/Case.h"
#include "engine/text/Numbers.h"

namespace Morvik {

// The text without the blanks, tabs and line breaks around it.
inline std::string Trim(std::string_view text) { return std::string(engine::trim_blanks(text)); }

// The text with A-Z lower-cased, blanks and all.
inline std::string LowerAscii(std::string_view text) { return engine::ascii_lower(text); }

inline std::string TrimLower(std::string_view text) { return LowerAscii(Trim(text)); }

}  // namespace Morvik
