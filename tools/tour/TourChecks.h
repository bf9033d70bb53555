#pragma once
// What the tour holds against each panel it passes and against the log:
// pure functions on pictures and lines, so they can be tried on made-up ones.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/backend/SdlRenderer.h"

namespace Tallowin::Tour {

// Pixels of a picture, origin top-left, as a screenshot is read.
struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
};

// The smallest box holding both (either may be empty).
PixelBox Union(const PixelBox& a, const PixelBox& b);
// The part of box inside a picture of that size.
PixelBox ClipTo(const PixelBox& box, int width, int height);

// A box on the screen with what it shows, for a failure's words.
struct NamedBox {
    std::string name;
    PixelBox box;
};

// The first two boxes that share more than slack pixels both across and down,
// named with how much they share; nothing when all lie clear of one another.
std::optional<std::string> FirstOverlap(std::span<const NamedBox> boxes, int slack);

// Why a panel's region of the screenshot counts as blank, or nothing when it
// does not. Two tests, both on the box where the panel's own graphics lie:
//  - one flat colour: at least 99% of the box lies within 12 per channel of
//    its commonest colour (a fill, a clear screen, a dimmed one), so the edges
//    and specks of a shade do not count as drawing;
//  - nothing drawn over what was there: with the frame from before the panel
//    opened, fewer than 0.5% of the box's pixels changed visibly (any channel
//    by more than 24). A panel that draws is far above both marks; a missing
//    template, an empty root or graphics at zero alpha fall below them.
// An empty box is blank too: none of the panel's graphics shows on the screen.
std::optional<std::string> BlankReason(const engine::FrameImage& shot, const PixelBox& box,
                                       const engine::FrameImage* before);

// Something the tour accepts (an error line holding the text, a panel of that
// name drawing nothing), with why.
struct Allowance {
    std::string_view contains;
    std::string_view reason;
};

// The allowance whose text the line holds, or null.
const Allowance* FindAllowance(std::string_view line, std::span<const Allowance> allowed);
// Whether an error line says a template, a panel or another resource failed to load.
bool IsLoadFailure(std::string_view line);

// The credit server's refusals in the log (the client's line "credit PATH:
// refused, code N"), one line each of path, code and how often, in order of
// path and code; empty when none.
std::vector<std::string> RefusalSummary(std::span<const std::string> lines);

}  // namespace Tallowin::Tour
