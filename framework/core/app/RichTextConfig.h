#pragma once
// A text style for rich text: font (empty for none), alignment, colour, size.
#include <string>

#include "engine/platform/Math.h"
#include "engine/ui/paint/TextLayout.h"

namespace Morvik {

struct RichTextConfig {
    std::string font;
    engine::TextAnchor textAlignment = engine::TextAnchor::MiddleCenter;
    engine::Color color = engine::Color::white();
    float fontSize = 36;
};

}  // namespace Morvik
