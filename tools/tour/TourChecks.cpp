/*
 * Judges screenshots and log lines without touching the running game: what goes in is pixels,
 * boxes or text, and what comes out is a reason, a matching entry or a summary. The picture side
 * first cuts a wanted box to the screenshot and then walks its pixels, so the pixel helpers can
 * index without bounds checks of their own. The log side works by substring search on single
 * lines. Nothing is kept between calls, and an empty result means there is nothing to report.
 */
#include "tools/tour/TourChecks.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <unordered_map>

namespace Tallowin::Tour {
namespace {

constexpr double kFlatShare = 0.99;
constexpr double kChangedShare = 0.005;
constexpr int kVisibleChange = 24;
constexpr int kFlatTolerance = 12;

// Puts the first channel in the top byte and the fourth in the lowest, the order in which Near
// takes them apart again; change both together. The bytes 1, 2, 3, 4 become 0x01020304.
std::uint32_t Packed(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// The tolerance is inclusive and holds per channel, the fourth one too: with 12, a channel of 100
// accepts 88 to 112, and one channel at 113 is enough to refuse the pixel.
bool Near(const std::uint8_t* p, std::uint32_t colour, int tolerance) {
    for (int c = 0; c < 4; ++c)
        if (std::abs(int(p[c]) - int((colour >> (24 - 8 * c)) & 0xff)) > tolerance) return false;
    return true;
}

// Expects x and y inside the picture and four bytes per pixel. The cast comes before the
// multiplication so that the offset is worked out in size_t rather than int.
const std::uint8_t* At(const engine::FrameImage& image, int x, int y) {
    return image.rgba.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
}

bool ContainsNoCase(std::string_view text, std::string_view part) {
    // tolower takes a value in the range of unsigned char, so a negative char, as in UTF-8 text,
    // has to be cast first.
    return std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           }) != text.end();
}

std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", share * 100);
    return text;
}

}  // namespace

PixelBox Union(const PixelBox& a, const PixelBox& b) {
    // An empty box may still carry a position, and taking it into the minimum and maximum would
    // stretch the result towards a place where nothing lies.
    if (a.empty()) return b;
    if (b.empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Clamps the two edges rather than the size: x -10 and width 30 in a picture 100 wide give the
// edges 0 and 20, so width 20. A box wholly outside has both edges on the same border and comes
// out empty.
PixelBox ClipTo(const PixelBox& box, int width, int height) {
    const int x0 = std::clamp(box.x, 0, width), y0 = std::clamp(box.y, 0, height);
    const int x1 = std::clamp(box.x + box.width, 0, width), y1 = std::clamp(box.y + box.height, 0, height);
    return {x0, y0, x1 - x0, y1 - y0};
}

std::optional<std::string> FirstOverlap(std::span<const NamedBox> boxes, int slack) {
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const PixelBox& a = boxes[i].box;
            const PixelBox& b = boxes[j].box;
            if (a.empty() || b.empty()) continue;
            // The shared span runs from the later start to the earlier end, and is zero or
            // negative for boxes that lie apart. Spans 0 to 100 and 95 to 200 share 5, which a
            // slack of 5 still lets pass.
            const int across = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
            const int down = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
            if (across > slack && down > slack)
                return boxes[i].name + " and " + boxes[j].name + " share " + std::to_string(across) + "x" +
                       std::to_string(down) + " pixels";
        }
    return std::nullopt;
}

std::optional<std::string> BlankReason(const engine::FrameImage& shot, const PixelBox& wanted,
                                       const engine::FrameImage* before) {
    // The buffer must match the stated size exactly, since the loops below read through At on the
    // strength of width and height.
    if (shot.width <= 0 || shot.height <= 0 ||
        shot.rgba.size() != static_cast<std::size_t>(shot.width) * shot.height * 4)
        return "the screenshot holds no picture";
    const PixelBox box = ClipTo(wanted, shot.width, shot.height);
    if (box.empty()) return "none of its graphics shows on the screen";

    // A frame from before of another size cannot be compared pixel by pixel; then only the flat
    // colour test decides.
    const bool compare = before && before->width == shot.width && before->height == shot.height &&
                         before->rgba.size() == shot.rgba.size();
    // The commonest colour, then how much of the box lies near it.
    std::unordered_map<std::uint32_t, int> colours;
    std::uint32_t commonest = 0;
    int most = 0;
    int changed = 0;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) {
            const std::uint8_t* p = At(shot, x, y);
            // Counts exact colours and keeps the leader as it goes; on a tie the colour that got
            // there first stays. The tolerance waits for a second pass, because the leader is
            // known only after the whole box is read.
            if (const int n = ++colours[Packed(p)]; n > most) most = n, commonest = Packed(p);
            if (compare) {
                const std::uint8_t* q = At(*before, x, y);
                // Compares three channels and leaves out the fourth, and the break counts a pixel
                // once however many channels moved.
                for (int c = 0; c < 3; ++c)
                    if (std::abs(int(p[c]) - int(q[c])) > kVisibleChange) {
                        ++changed;
                        break;
                    }
            }
        }
    int flat = 0;
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x) flat += Near(At(shot, x, y), commonest, kFlatTolerance) ? 1 : 0;
    const double pixels = double(box.width) * box.height;
    // In a box of 100x50, 5000 pixels, 4950 near the commonest colour make it flat, and fewer than
    // 25 changed ones mean nothing was drawn. The box is not empty here, so the division has a
    // divisor above zero.
    if (flat / pixels >= kFlatShare)
        return "its region (" + std::to_string(box.width) + "x" + std::to_string(box.height) + " at " +
               std::to_string(box.x) + "," + std::to_string(box.y) + ") is one flat colour";
    if (compare && changed / pixels < kChangedShare)
        return "it drew nothing over the screen below it (" + Percent(changed / pixels) +
               " of its region changed when it opened)";
    return std::nullopt;
}

const Allowance* FindAllowance(std::string_view line, std::span<const Allowance> allowed) {
    // The first match in list order wins. Entries with an empty text are skipped because an empty
    // text is found in every line and would allow everything.
    for (const Allowance& entry : allowed)
        if (!entry.contains.empty() && line.find(entry.contains) != std::string_view::npos) return &entry;
    return nullptr;
}

bool IsLoadFailure(std::string_view line) {
    static constexpr std::array<std::string_view, 10> kWords = {
        "fail",        "not find", "not found",      "missing", "cannot read",
        "cannot load", "damaged",  "not valid json", "refused", "could not be built"};
    for (std::string_view word : kWords)
        if (ContainsNoCase(line, word)) return true;
    return false;
}

std::vector<std::string> RefusalSummary(std::span<const std::string> lines) {
    static constexpr std::string_view kHead = "credit ";
    static constexpr std::string_view kMark = ": refused, code ";
    std::map<std::pair<std::string, int>, std::pair<int, bool>> seen;  // (path, code) to (times, code unknown)
    for (const std::string& line : lines) {
        const std::size_t head = line.find(kHead);
        const std::size_t mark = line.find(kMark);
        // For "credit a/b: refused, code 7" the path is what lies between the two marks, "a/b",
        // and the code is 7. A line with a mark absent or out of order is passed over.
        if (head == std::string::npos || mark == std::string::npos || mark < head) continue;
        const std::string path = line.substr(head + kHead.size(), mark - head - kHead.size());
        int code = 0;
        const char* first = line.data() + mark + kMark.size();
        // Parsing stops at the first character that is no digit and leaves end there, so the
        // search below reads only the text after the code. A code that is absent or too large for
        // int drops the line.
        const auto [end, error] = std::from_chars(first, line.data() + line.size(), code);
        if (error != std::errc() || path.empty()) continue;
        auto& entry = seen[{path, code}];
        entry.first += 1;
        // Once one line of a path and code says the code is unknown, the flag stays for the whole
        // entry.
        entry.second = entry.second || std::string_view(end, line.data() + line.size() - end).find("does not know") !=
                                           std::string_view::npos;
    }
    std::vector<std::string> summary;
    for (const auto& [key, entry] : seen)
        summary.push_back(key.first + " code " + std::to_string(key.second) +
                          (entry.second ? " (a code the client does not know)" : "") + ", " +
                          std::to_string(entry.first) + (entry.first == 1 ? " time" : " times"));
    return summary;
}

}  // namespace Tallowin::Tour
