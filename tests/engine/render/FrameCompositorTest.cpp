// Drawing into a memory frame: blending, tint, clipping, scaling and the kept
// scaled copies, and the pictures written from frames (PNG, on a thread).
#include <atomic>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <thread>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/render/image/FrameCompositor.h"
#include "engine/render/image/ImageEncode.h"
#include "engine/render/backend/PictureWriter.h"
#include "engine/render/backend/SdlRenderer.h"
#include "engine/render/image/Texture.h"
#include "tests/engine/render/RenderTestHelpers.h"

namespace {

using engine::FrameCompositor;
using engine::PixelRect;
using engine::Texture;
using render_test::Rgba;

// As a tint this changes nothing, since each channel is multiplied by 255 / 255.
constexpr std::uint8_t kWhite[4] = {255, 255, 255, 255};

// A small x8r8g8b8 frame filled with one colour.
struct Frame {
    static constexpr int kSide = 16;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kSide * kSide, 0x000000ffu);  // blue
    // The compositor draws through a raw pointer into pixels. So pixels has to be declared first,
    // must not be resized, and a copied Frame would still draw into the original's memory.
    FrameCompositor compositor{pixels.data(), kSide, kSide, kSide * 4};
    PixelRect all{0, 0, kSide, kSide};

    // Takes red, green and blue from bits 16, 8 and 0. The format has no alpha, so 255 is filled
    // in to allow comparison with full RGBA colours.
    Rgba at(int x, int y) const {
        const std::uint32_t p = pixels[static_cast<std::size_t>(y) * kSide + x];
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p),
                255};
    }
};

std::shared_ptr<Texture> solid(int w, int h, Rgba c) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < w * h; ++i) rgba.insert(rgba.end(), c.begin(), c.end());
    return Texture::from_rgba("solid", w, h, rgba);
}

// Left half one colour, right half another.
std::shared_ptr<Texture> halves(int w, int h, Rgba left, Rgba right) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // With an odd width the middle column goes to the right half.
            const Rgba& c = x < w / 2 ? left : right;
            rgba.insert(rgba.end(), c.begin(), c.end());
        }
    return Texture::from_rgba("halves", w, h, rgba);
}

// The tolerance absorbs the rounding of a blend, which may differ by a step or two from the exact
// value.
void expect_near(Rgba actual, Rgba expected, int tolerance = 2) {
    EXPECT_TRUE(render_test::near(actual, expected, tolerance))
        << render_test::show(actual) << " against " << render_test::show(expected);
}

TEST(FrameCompositorTest, BlendsTintsAndFadesAsTheSoftwareRendererDoes) {
    struct Case {
        const char* what;
        Rgba texel;
        std::uint8_t tint[4];
        Rgba expected;  // over blue
    };
    // Each result is source * alpha + blue * (1 - alpha). Half transparent red gives 255 * 128 /
    // 255 = 128 red and leaves 127 of the blue. For the tinted case the tint is applied first:
    // white becomes green, then alpha 128 mixes it to 128 green and 127 blue.
    const Case cases[] = {
        {"opaque, copied", {200, 100, 50, 255}, {255, 255, 255, 255}, {200, 100, 50, 255}},
        {"half transparent", {255, 0, 0, 128}, {255, 255, 255, 255}, {128, 0, 127, 255}},
        {"faded by the tint's alpha", {255, 0, 0, 255}, {255, 255, 255, 64}, {64, 0, 191, 255}},
        {"coloured by the tint", {255, 255, 255, 255}, {255, 128, 0, 255}, {255, 128, 0, 255}},
        {"tinted and translucent", {255, 255, 255, 128}, {0, 255, 0, 255}, {0, 128, 127, 255}},
        {"clear", {255, 255, 255, 0}, {255, 255, 255, 255}, {0, 0, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new frame for each case, so every blend starts from plain blue.
        Frame frame;
        auto texture = solid(4, 4, c.texel);
        // The rectangles are the part of the image to read and then the place in the frame. The
        // first of the two flags mirrors left to right, and the last argument is the clip.
        frame.compositor.draw(*texture, {0, 0, 4, 4}, {2, 2, 4, 4}, c.tint, false, false, frame.all);
        // The image covers 2 to 5 on both axes, so (3, 3) is inside and (1, 1) is just outside its
        // corner.
        expect_near(frame.at(3, 3), c.expected);
        expect_near(frame.at(1, 1), {0, 0, 255, 255});  // outside the image
    }
}

TEST(FrameCompositorTest, DrawsOnlyInsideTheClipAndTheFrame) {
    Frame frame;
    auto texture = solid(8, 8, {255, 0, 0, 255});
    // Half off the frame's left and top edge, and clipped on the right.
    frame.compositor.draw(*texture, {0, 0, 8, 8}, {-4, -4, 8, 8}, kWhite, false, false, {0, 0, 3, 16});
    // The image reaches from -4 to 3 on both axes and the clip keeps x from 0 to 2. What remains
    // is 3 pixels wide and 4 high, and the points below lie on both sides of its edges.
    expect_near(frame.at(0, 0), {255, 0, 0, 255});
    expect_near(frame.at(2, 3), {255, 0, 0, 255});
    expect_near(frame.at(3, 0), {0, 0, 255, 255});  // cut by the clip
    expect_near(frame.at(0, 4), {0, 0, 255, 255});  // below the image
    // Wholly outside: nothing drawn, nothing read out of bounds.
    frame.compositor.draw(*texture, {0, 0, 8, 8}, {100, -50, 8, 8}, kWhite, false, false, frame.all);
    // This target does overlap the frame, but the clip has no area, so the pixel at (8, 8) must
    // stay blue.
    frame.compositor.draw(*texture, {0, 0, 8, 8}, {4, 4, 40, 40}, kWhite, false, false, {0, 0, 0, 0});
    expect_near(frame.at(8, 8), {0, 0, 255, 255});
}

TEST(FrameCompositorTest, ScalesAndMirrorsThePartOfTheImageAsked) {
    // An atlas of two cells: red|green in the left cell, white on the right.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) {
            const Rgba c = x == 0 ? Rgba{255, 0, 0, 255} : x == 1 ? Rgba{0, 255, 0, 255} : Rgba{255, 255, 255, 255};
            rgba.insert(rgba.end(), c.begin(), c.end());
        }
    auto atlas = Texture::from_rgba("atlas", 4, 2, rgba);
    for (bool flip : {false, true}) {
        SCOPED_TRACE(flip ? "mirrored" : "upright");
        Frame frame;
        // Stretches the 2 by 2 left cell to 16 by 8, so each of its pixels becomes 8 wide and 4
        // high.
        frame.compositor.draw(*atlas, {0, 0, 2, 2}, {0, 0, 16, 8}, kWhite, flip, false, frame.all);
        const Rgba left = flip ? Rgba{0, 255, 0, 255} : Rgba{255, 0, 0, 255};
        const Rgba right = flip ? Rgba{255, 0, 0, 255} : Rgba{0, 255, 0, 255};
        expect_near(frame.at(0, 4), left);
        // Points 3 and 12 keep away from the middle at x = 8, where smoothing may mix red and
        // green.
        expect_near(frame.at(3, 4), left);
        expect_near(frame.at(12, 4), right);
        // The edge repeats the cell's own pixel, never the white cell beside it.
        expect_near(frame.at(15, 4), right);
        // The target is only 8 high, so row 12 keeps the background.
        expect_near(frame.at(8, 12), {0, 0, 255, 255});
    }
}

TEST(FrameCompositorTest, KeepsAScaledCopyThatDrawsTheSamePixels) {
    // The left half is translucent, so a kept copy that lost its alpha would give other pixels
    // than the direct draw.
    auto texture = halves(8, 8, {255, 0, 0, 200}, {0, 255, 0, 255});
    Frame direct, kept;
    direct.compositor.draw(*texture, {0, 0, 8, 8}, {1, 1, 13, 11}, kWhite, false, false, direct.all);
    EXPECT_EQ(direct.compositor.scaled_copies(), 0u);  // a single draw keeps nothing
    // Repeating the same draw over several frames is what makes the compositor keep a copy. The
    // frame is filled with blue again each time, because the translucent half would otherwise
    // build up and no longer match the single draw.
    for (int frame = 0; frame < 3; ++frame) {
        std::fill(kept.pixels.begin(), kept.pixels.end(), 0x000000ffu);
        kept.compositor.draw(*texture, {0, 0, 8, 8}, {1, 1, 13, 11}, kWhite, false, false, kept.all);
        // end_frame is how the compositor learns that a frame has passed. The loop further down
        // calls it without drawing, and that alone ages the copy until it is dropped.
        kept.compositor.end_frame();
    }
    EXPECT_EQ(kept.compositor.scaled_copies(), 1u);
    // One copy of the target size at four bytes a pixel: 13 * 11 * 4 = 572.
    EXPECT_EQ(kept.compositor.scaled_bytes(), 13u * 11u * 4u);
    // Compared exactly, without tolerance: drawing from the copy must not change a single bit.
    EXPECT_EQ(kept.pixels, direct.pixels);
    // Undrawn for a while, the copy goes.
    for (int frame = 0; frame < 120; ++frame) kept.compositor.end_frame();
    EXPECT_EQ(kept.compositor.scaled_copies(), 0u);
    EXPECT_EQ(kept.compositor.scaled_bytes(), 0u);
}

TEST(FrameCompositorTest, DrawsTheNewPixelsOfATextureWrittenAgain) {
    Frame frame;
    auto texture = solid(4, 4, {255, 0, 0, 255});
    // The first draw is 4 by 4 onto 4 by 4 and the second onto 8 by 8, so the loop covers both the
    // path that reads the texture itself and the one that goes through a scaled copy.
    for (int i = 0; i < 3; ++i) {  // unscaled and scaled, the scaled one kept
        frame.compositor.draw(*texture, {0, 0, 4, 4}, {0, 0, 4, 4}, kWhite, false, false, frame.all);
        frame.compositor.draw(*texture, {0, 0, 4, 4}, {8, 8, 8, 8}, kWhite, false, false, frame.all);
        frame.compositor.end_frame();
    }
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) texture->set_pixel(x, y, engine::Color(0, 1, 0, 1));
    texture->apply();
    // The same two draws as before, now after the rewrite. A scaled copy made from the red pixels
    // would still fit by size and place, so it has to be given up because the texture changed.
    frame.compositor.draw(*texture, {0, 0, 4, 4}, {0, 0, 4, 4}, kWhite, false, false, frame.all);
    frame.compositor.draw(*texture, {0, 0, 4, 4}, {8, 8, 8, 8}, kWhite, false, false, frame.all);
    expect_near(frame.at(1, 1), {0, 255, 0, 255});
    expect_near(frame.at(12, 12), {0, 255, 0, 255});
}

TEST(FrameCompositorTest, FillsAndMasksBlendTheirColour) {
    Frame frame;
    const std::uint8_t half_red[4] = {255, 0, 0, 128};
    frame.compositor.fill({0, 0, 4, 4}, half_red, frame.all);
    expect_near(frame.at(0, 0), {128, 0, 127, 255});
    const std::uint8_t green[4] = {0, 255, 0, 255};
    // The rectangle covers x from 4 to 7 but the clip ends at 6, so column 5 is filled and column
    // 6 is not.
    frame.compositor.fill({4, 0, 4, 4}, green, {0, 0, 6, 16});
    expect_near(frame.at(5, 0), {0, 255, 0, 255});
    expect_near(frame.at(6, 0), {0, 0, 255, 255});
    // A glyph's coverage: full, half and none, rows four bytes apart.
    const std::uint8_t coverage[8] = {255, 128, 0, 0, 255, 128, 0, 0};
    const std::uint8_t white[4] = {255, 255, 255, 255};
    // The mask is 3 wide and 2 high with 4 bytes to a row, the fourth being padding. If rows were
    // read 3 bytes apart, the pixel at (11, 11) would take byte 4, which is 255, and not byte 5,
    // which is 128.
    frame.compositor.draw_mask(coverage, 3, 2, 4, 10, 10, white, frame.all);
    expect_near(frame.at(10, 10), {255, 255, 255, 255});
    // Coverage acts as alpha: white at 128 over blue lifts red and green to 128 and leaves blue at
    // 255.
    expect_near(frame.at(11, 11), {128, 128, 255, 255});
    expect_near(frame.at(12, 10), {0, 0, 255, 255});
}

// Drawing into a layer leaves the frame as it is until the layer is drawn,
// which blends it at its own place; drawing that falls outside the layer's
// rectangle is lost and said so.
TEST(FrameCompositorTest, ALayerKeepsWhatWasDrawnIntoItForLater) {
    Frame frame;
    const std::uint8_t half_red[4] = {255, 0, 0, 128};
    // The layer covers 4 to 11 on both axes. Drawing into it still uses the frame's coordinates,
    // not ones counted from the layer's corner.
    auto layer = std::make_shared<FrameCompositor::Layer>(PixelRect{4, 4, 8, 8});
    frame.compositor.begin_layer(layer);
    frame.compositor.fill({6, 6, 4, 4}, half_red, frame.all);
    // The test lets go of this texture at the end of the statement, so draw_layer has to manage
    // with what the layer took from it.
    frame.compositor.draw(*solid(2, 2, {0, 255, 0, 255}), {0, 0, 2, 2}, {4, 4, 2, 2}, kWhite, false, false, frame.all);
    // True means that everything drawn fitted into the layer.
    EXPECT_TRUE(frame.compositor.end_layer());
    // Still blue: the fill went into the layer alone, and the frame changes only with draw_layer.
    expect_near(frame.at(7, 7), {0, 0, 255, 255});
    frame.compositor.draw_layer(*layer, frame.all);
    expect_near(frame.at(7, 7), {128, 0, 127, 255});
    expect_near(frame.at(4, 4), {0, 255, 0, 255});
    expect_near(frame.at(3, 3), {0, 0, 255, 255});
    // Drawn again inside a clip: only the clip's part.
    frame.compositor.draw_layer(*layer, {0, 0, 8, 16});
    // The second pass blends half red over the (128, 0, 127) already there: red rises to about 191
    // and blue halves to 63. Two roundings add up, hence the wider tolerance.
    expect_near(frame.at(7, 7), {191, 0, 63, 255}, 3);
    // Column 8 is the first one outside the clip, so this pixel was blended only once.
    expect_near(frame.at(8, 8), {128, 0, 127, 255});

    auto small = std::make_shared<FrameCompositor::Layer>(PixelRect{0, 0, 4, 4});
    frame.compositor.begin_layer(small);
    // The fill reaches from 2 to 5 but the layer ends at 3, so a part is lost and end_layer
    // answers false.
    frame.compositor.fill({2, 2, 4, 4}, half_red, frame.all);
    EXPECT_FALSE(frame.compositor.end_layer());
}

// A frame in memory is cleared only where its first drawing leaves something
// of the clear to see: after a red frame, each case's frame shows the blue
// clear or the red of the last frame at two points.
TEST(FrameCompositorTest, AFrameShowsItsClearWhereverItsFirstDrawingLeavesIt) {
    constexpr int kSide = 16;
    const engine::Color blue(0, 0, 1, 1);
    const Rgba kBlue{0, 0, 255, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};
    const auto red = solid(kSide, kSide, kRed);
    const auto green = solid(kSide, kSide, kGreen);
    // The green has alpha 0, so drawing this must leave the background as it was, although it
    // covers the whole frame.
    const auto see_through = solid(kSide, kSide, {0, 255, 0, 0});
    struct Case {
        const char* what;
        std::function<void(engine::SdlRenderer&)> draw;
        // The corner is pixel (0, 0) and the centre (8, 8). Art placed at 4 to 11 covers the
        // centre and leaves the corner open, which shows whether the clear was done around it.
        Rgba corner, centre;
    };
    const engine::Rect all(0, 0, kSide, kSide);
    // Only opaque, unfaded and unclipped art over the whole frame hides the clear completely. In
    // the other cases some of the clear must show, and red in its place would mean that the last
    // frame came through.
    const Case cases[] = {
        {"nothing drawn", [](engine::SdlRenderer&) {}, kBlue, kBlue},
        {"opaque art over the whole frame", [&](engine::SdlRenderer& r) { r.draw_texture(green.get(), all, all); },
         kGreen, kGreen},
        {"opaque art over part of it",
         [&](engine::SdlRenderer& r) { r.draw_texture(green.get(), all, engine::Rect(4, 4, 8, 8)); }, kBlue, kGreen},
        {"transparent art over the whole frame",
         [&](engine::SdlRenderer& r) { r.draw_texture(see_through.get(), all, all); }, kBlue, kBlue},
        {"opaque art faded",
         [&](engine::SdlRenderer& r) { r.draw_texture(green.get(), all, all, engine::Color(1, 1, 1, 0)); }, kBlue,
         kBlue},
        {"opaque art inside a clip",
         [&](engine::SdlRenderer& r) {
             r.set_clip(engine::Rect(4, 4, 8, 8));
             r.draw_texture(green.get(), all, all);
             // The clip is lifted again so that it holds for this one draw only.
             r.set_clip(std::nullopt);
         },
         kBlue, kGreen},
        {"a fill first",
         [&](engine::SdlRenderer& r) { r.fill_rect(engine::Rect(4, 4, 8, 8), engine::Color(0, 1, 0, 1)); }, kBlue,
         kGreen},
    };
    for (const Case& c : cases) {
        // Every case gets its own renderer, so nothing but its own red frame comes before it.
        auto renderer = engine::SdlRenderer::create_headless(kSide, kSide);
        ASSERT_NE(renderer, nullptr);
        renderer->begin_frame(blue);
        // Fills the first frame with red, the colour that gives away a clear that was left out of
        // the second frame.
        renderer->draw_texture(red.get(), all, all);
        renderer->end_frame();
        renderer->begin_frame(blue);
        c.draw(*renderer);
        renderer->end_frame();
        const std::optional<engine::FrameImage> frame = renderer->last_frame();
        ASSERT_TRUE(frame) << c.what;
        EXPECT_TRUE(render_test::near(frame->pixel(0, 0), c.corner, 1))
            << c.what << ": " << render_test::show(frame->pixel(0, 0));
        EXPECT_TRUE(render_test::near(frame->pixel(8, 8), c.centre, 1))
            << c.what << ": " << render_test::show(frame->pixel(8, 8));
    }
}

// Reads a PNG from memory into tightly packed RGBA bytes. If it cannot be loaded, the result is
// empty and width, height and alpha keep the caller's values.
std::vector<std::uint8_t> decode(const std::vector<std::uint8_t>& png, int& width, int& height, bool& alpha) {
    // The closing 1 tells SDL_image to free the memory stream, also when loading fails.
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1);
    if (!loaded) return {};
    // Has to be read before the conversion, because the RGBA32 surface has an alpha mask in any
    // case.
    alpha = loaded->format->Amask != 0;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    width = rgba->w;
    height = rgba->h;
    std::vector<std::uint8_t> out;
    for (int y = 0; y < height; ++y) {
        // Rows are pitch bytes apart, which may be more than width * 4, so each row is copied on
        // its own without the padding.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        out.insert(out.end(), row, row + width * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

TEST(PngEncodeTest, PicturesComeBackPixelForPixel) {
    for (bool translucent : {false, true}) {
        SCOPED_TRACE(translucent ? "with alpha" : "opaque");
        // With alpha, only column 3 is translucent, so a few pixels are enough to demand an alpha
        // channel.
        const int w = 37, h = 23;  // rows not a multiple of anything
        std::vector<std::uint8_t> rgba;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                rgba.insert(rgba.end(), {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11),
                                         static_cast<std::uint8_t>((x * y) % 256),
                                         static_cast<std::uint8_t>(translucent && x == 3 ? 90 : 255)});
        const std::vector<std::uint8_t> png = engine::encode_png(rgba, w, h);
        int width = 0, height = 0;
        bool alpha = false;
        EXPECT_EQ(decode(png, width, height, alpha), rgba);
        EXPECT_EQ(width, w);
        EXPECT_EQ(height, h);
        EXPECT_EQ(alpha, translucent);  // an opaque picture is written without alpha
    }
    testing_support::LogCapture log;
    // Four pixels need 16 bytes and only 12 are given. The answer is an empty result and one
    // logged error, not a read past the end.
    EXPECT_TRUE(engine::encode_png(std::vector<std::uint8_t>(12), 2, 2).empty());
    EXPECT_EQ(log.count(engine::LogKind::Error, "Cannot encode image"), 1);
}

TEST(PictureWriterTest, WritesEveryPictureAndNamesTheOnesItCouldNot) {
    testing_support::TempDir dir;
    testing_support::LogCapture log;
    engine::PictureWriter writer;
    engine::FrameImage picture;
    picture.width = 4;
    picture.height = 3;
    picture.rgba.assign(4 * 3 * 4, 200);
    for (int i = 0; i < 5; ++i) writer.write(dir.path() / ("shot" + std::to_string(i) + ".png"), picture);
    // The folder is missing, so this picture cannot be written. write itself reports nothing; the
    // path turns up in the list from finish.
    writer.write(dir.path() / "no such folder" / "shot.png", picture);
    // The pictures are written on a thread, so finish has to come before the files are read back
    // below.
    const std::vector<std::filesystem::path> failed = writer.finish();
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0], dir.path() / "no such folder" / "shot.png");
    for (int i = 0; i < 5; ++i) {
        SDL_Surface* read = IMG_Load((dir.path() / ("shot" + std::to_string(i) + ".png")).c_str());
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->w, 4);
        SDL_FreeSurface(read);
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    EXPECT_TRUE(writer.finish().empty());  // reported once
}

// Two writers of one file (two runs taking a screenshot of one name): each
// write succeeds, and the file holds one of them whole.
TEST(WriteFileWholeTest, TwoWritersOfOneFileEachWriteItWhole) {
    testing_support::TempDir dir;
    const std::filesystem::path file = dir.path() / "shot.png";
    // The two contents differ in both letter and length, so a mixture, a cut file or a tail left
    // from the longer one would equal neither.
    const std::vector<std::uint8_t> a(64 * 1024, 'a'), b(48 * 1024, 'b');
    // Atomic because both threads may count a failure at the same moment.
    std::atomic<int> failures{0};
    auto write = [&](const std::vector<std::uint8_t>& bytes) {
        for (int i = 0; i < 200; ++i)
            if (!engine::write_file_whole(file, bytes)) ++failures;
    };
    // std::thread copies its arguments; cref passes the big vectors by reference. They, the path
    // and the counter outlive the threads because both are joined below.
    std::thread first(write, std::cref(a)), second(write, std::cref(b));
    first.join();
    second.join();
    EXPECT_EQ(failures.load(), 0);
    std::ifstream in(file, std::ios::binary);
    const std::vector<std::uint8_t> kept{std::istreambuf_iterator<char>(in), {}};
    // Either writer may come last, so both contents are accepted. Comparing inside EXPECT_TRUE
    // also keeps a failure from printing thousands of bytes.
    EXPECT_TRUE(kept == a || kept == b);
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename(), "shot.png");
}

}  // namespace
