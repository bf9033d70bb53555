// The tour's own checks: a panel's region judged blank or drawn, against the
// frame from before it opened, and the error lines it accepts.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tools/tour/TourChecks.h"

namespace {

using Tallowin::Tour::Allowance;
using Tallowin::Tour::BlankReason;
using Tallowin::Tour::PixelBox;

// Appends four bytes a pixel, so rgba ends up width * height * 4 bytes long, which the indexing in
// Paint relies on.
engine::FrameImage Filled(int width, int height, std::array<std::uint8_t, 4> colour) {
    engine::FrameImage image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i) image.rgba.insert(image.rgba.end(), colour.begin(), colour.end());
    return image;
}

// Writes straight into the row-by-row pixels without clipping, so the box must lie wholly inside
// the image. In a picture 72 wide, pixel (6, 26) starts at byte (26 * 72 + 6) * 4 = 7512.
void Paint(engine::FrameImage& image, const PixelBox& box, std::array<std::uint8_t, 4> colour) {
    for (int y = box.y; y < box.y + box.height; ++y)
        for (int x = box.x; x < box.x + box.width; ++x)
            for (int c = 0; c < 4; ++c) image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + c] = colour[c];
}

// A farm-like screen: grass with brown plots.
engine::FrameImage Farm() {
    engine::FrameImage farm = Filled(72, 128, {90, 190, 70, 255});
    // The plots start at x 4, 27 and 50 and at y 40, 65 and 90. The last one ends at x 68 and y
    // 102, inside the 72x128 picture as Paint needs.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            Paint(farm, {4 + column * 23, 40 + row * 25, 18, 12}, {140, 90, 50, 255});
    return farm;
}

// A window with a title bar and a button over the farm.
engine::FrameImage FarmWithPanel() {
    engine::FrameImage shot = Farm();
    // The later boxes paint over the earlier ones, so the window comes first, then the title bar
    // that sticks out 4 pixels above it, then the button inside it.
    Paint(shot, {6, 30, 60, 70}, {255, 243, 224, 255});
    Paint(shot, {20, 26, 32, 8}, {255, 110, 70, 255});
    Paint(shot, {22, 88, 28, 8}, {100, 190, 100, 255});
    return shot;
}

// The box around the window and its title bar: x 6 to 66 and y 26 to 100, which is 4440 pixels. It
// must be kept in step with the boxes in FarmWithPanel, and the shares of changed pixels in the
// tests below are counted against it.
const PixelBox kPanel{6, 26, 60, 74};

TEST(TourBlankCheck, ADrawnPanelPassesWithAndWithoutTheFrameBefore) {
    const engine::FrameImage before = Farm(), shot = FarmWithPanel();
    EXPECT_EQ(BlankReason(shot, kPanel, &before), std::nullopt);
    EXPECT_EQ(BlankReason(shot, kPanel, nullptr), std::nullopt);
}

TEST(TourBlankCheck, OneFlatColourIsBlankEvenWithSpecksOfNoise) {
    engine::FrameImage flat = Filled(72, 128, {30, 30, 30, 255});
    EXPECT_NE(BlankReason(flat, kPanel, nullptr), std::nullopt);
    // A few stray pixels (under 1% of the box) and small blending shifts do not make it drawn.
    Paint(flat, {10, 40, 3, 3}, {255, 255, 255, 255});
    // This patch is 900 pixels, about a fifth of the box, but no channel moves by more than 4 (30
    // to 34), so it still counts as the same colour. The white specks above are 9 pixels, about
    // 0.2% of the box.
    Paint(flat, {20, 50, 30, 30}, {33, 31, 34, 255});
    const auto reason = BlankReason(flat, kPanel, nullptr);
    ASSERT_NE(reason, std::nullopt);
    EXPECT_NE(reason->find("one flat colour"), std::string::npos) << *reason;
}

TEST(TourBlankCheck, APanelThatLeavesTheFarmAsItWasIsBlank) {
    const engine::FrameImage before = Farm();
    engine::FrameImage shot = Farm();
    // The farm's own life (a crop swaying) changes a few pixels, not the panel's.
    Paint(shot, {27, 42, 2, 2}, {160, 100, 60, 255});
    const auto reason = BlankReason(shot, kPanel, &before);
    ASSERT_NE(reason, std::nullopt);
    // The wording is checked as well as the verdict, because a blank panel can be reported for
    // more than one reason and this one must come from the comparison with the earlier frame.
    EXPECT_NE(reason->find("drew nothing"), std::string::npos) << *reason;
    // Without the frame before, the farm alone is not flat: only the comparison tells.
    EXPECT_EQ(BlankReason(shot, kPanel, nullptr), std::nullopt);
}

TEST(TourBlankCheck, ARegionOffTheScreenOrAPictureWithoutPixelsIsBlank) {
    const engine::FrameImage shot = FarmWithPanel();
    EXPECT_NE(BlankReason(shot, {}, nullptr), std::nullopt);
    // This box starts beyond both edges of the 72x128 picture, so nothing is left of it after
    // cutting. The one below keeps x 0 to 72 and y 20 to 110, where the panel is drawn.
    EXPECT_NE(BlankReason(shot, {100, 200, 20, 20}, nullptr), std::nullopt);
    // A box reaching past the edge is cut to the screen, not refused.
    EXPECT_EQ(BlankReason(shot, {-20, 20, 200, 90}, nullptr), std::nullopt);
    EXPECT_NE(BlankReason(engine::FrameImage{}, kPanel, nullptr), std::nullopt);
    // A frame before of another size is not compared.
    const engine::FrameImage small = Filled(10, 10, {0, 0, 0, 255});
    // With the comparison left out, the verdict rests on the shot alone, which isn't flat and so
    // passes just as it does with a null frame.
    EXPECT_EQ(BlankReason(shot, kPanel, &small), std::nullopt);
}

TEST(TourLogCheck, LoadFailuresAreToldApartAndAllowancesMatchByText) {
    struct Case {
        const char* line;
        bool load;
    };
    // The last two are error lines too, but not about something that failed to load, so a check
    // that took any error for a load failure would fail here.
    for (const Case& c : std::vector<Case>{
             {"Failed to Load Resources:Resources/Sounds/grow", true},
             {"Not Find ResCreate For Res:Music_Bg", true},
             {"Template not found: Resources/UI/Panels/Guide/GuideWordsPanel.json", true},
             {"Missing sprite 'zjm_icon_main001'", true},
             {"Asset 'CropsPanel' is not valid JSON", true},
             {"Failed to OpenPanel, Not Find UIData for UIID:31600", true},
             {"Invalid First AD PlacementID.", false},
             {"No Runtime For Singleton:FarmMgr", false},
         })
        EXPECT_EQ(Tallowin::Tour::IsLoadFailure(c.line), c.load) << c.line;

    // An empty text is found inside any string, so a plain substring search would let this entry
    // excuse every error. The null result at the end shows that it is passed over.
    const std::vector<Allowance> allowed = {{"Music_Bg", "no music yet"}, {"", "an empty text allows nothing"}};
    const Allowance* music = Tallowin::Tour::FindAllowance("Not Find ResCreate For Res:Music_Bg", allowed);
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(music->reason, "no music yet");
    EXPECT_EQ(Tallowin::Tour::FindAllowance("Failed to Load Resources:Resources/Sounds/grow", allowed), nullptr);
}

TEST(TourLayoutCheck, BoxesThatShareMoreThanTheSlackBothWaysAreNamed) {
    using Tallowin::Tour::FirstOverlap;
    using Tallowin::Tour::NamedBox;
    struct Case {
        const char* what;
        PixelBox second;
        std::optional<std::string> overlap;
    };
    // Covers x 100 to 150 and y 100 to 140. With a slack of 4, a second box starting at x 146
    // shares 4 pixels across and passes, while one starting at x 145 shares 5x40 and is named.
    // Sharing a lot one way isn't enough: the boxes within the slack still share the full 40 or 50
    // pixels the other way.
    const PixelBox first{100, 100, 50, 40};
    for (const Case& c : std::vector<Case>{
             {"apart", {200, 100, 50, 40}, std::nullopt},
             {"edge to edge", {150, 100, 50, 40}, std::nullopt},
             {"within the slack across", {146, 90, 50, 60}, std::nullopt},
             {"within the slack down", {90, 136, 80, 40}, std::nullopt},
             {"one pixel more", {145, 100, 50, 40}, "A and B share 5x40 pixels"},
             {"one inside the other", {110, 110, 10, 10}, "A and B share 10x10 pixels"},
             {"nothing drawn", {}, std::nullopt},
         }) {
        const std::vector<NamedBox> boxes = {{"A", first}, {"B", c.second}};
        EXPECT_EQ(FirstOverlap(boxes, 4), c.overlap) << c.what;
    }
    // The first pair in order is the one named.
    const std::vector<NamedBox> three = {{"A", first}, {"B", {300, 0, 10, 10}}, {"C", first}, {"D", {305, 5, 10, 10}}};
    // B and D overlap too, by 5x5 pixels, but the pair A and C comes before them in list order.
    // The slack is 0 here, so any shared area counts.
    EXPECT_EQ(FirstOverlap(three, 0), "A and C share 50x40 pixels");
}

TEST(TourRefusals, TheServersRefusalsAreCountedByPathAndCode) {
    const std::vector<std::string> lines = {
        "credit /mission/api/v1/submit: refused, code -1",
        "credit /ladder/api/v1/packet/get: refused, code -2",
        "ladder update progress fail -2",
        "credit /mission/api/v1/submit: refused, code -1",
        "credit /withdraw/api/v1/request_wxpay_withdraw: refused, code -777 (a code this client does not know)",
        "credit /mission/api/v1/submit: 502 >>> HTTP 502",
        "credit /mission/api/v1/submit: refused, code x",
    };
    // Four of the seven lines count. The ladder line has no credit path, the 502 is not a refusal
    // and "code x" has no number, so these are left out. The result is ordered by path, not by
    // first appearance: the ladder entry comes first although a mission line opens the input.
    EXPECT_EQ(Tallowin::Tour::RefusalSummary(lines),
              (std::vector<std::string>{
                  "/ladder/api/v1/packet/get code -2, 1 time",
                  "/mission/api/v1/submit code -1, 2 times",
                  "/withdraw/api/v1/request_wxpay_withdraw code -777 (a code the client does not know), 1 time",
              }));
    EXPECT_TRUE(Tallowin::Tour::RefusalSummary({}).empty());
}

}  // namespace
