// Art decoded ahead: taken by path or by content, under a budget in the order
// the last start showed it, rasterised SVGs kept in the cache by their
// content and read back from it, damaged cache files redone.
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <SDL2/SDL.h>
#include <zlib.h>

#include "engine/render/image/ImagePrefetch.h"
#include "engine/render/image/Texture.h"
#include "tests/engine/render/RenderTestHelpers.h"

namespace {

namespace prefetch = engine::image_prefetch;
using render_test::Rgba;

std::string Svg(const char* fill) {
    return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"6\" viewBox=\"0 0 8 6\">") +
           "<rect width=\"8\" height=\"6\" fill=\"" + fill + "\"/></svg>";
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::vector<std::uint8_t> Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A raw deflate stream (no zlib header, no checksum), as the cache files hold their pixels.
std::vector<std::uint8_t> RawDeflate(const std::vector<std::uint8_t>& raw) {
    z_stream z{};
    EXPECT_EQ(deflateInit2(&z, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::vector<std::uint8_t> out(deflateBound(&z, static_cast<uLong>(raw.size())));
    z.next_in = const_cast<Bytef*>(raw.data());
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
    out.resize(z.total_out);
    deflateEnd(&z);
    return out;
}

Rgba Pixel(SDL_Surface* surface, int x, int y) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    const auto* p = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    const Rgba out{p[0], p[1], p[2], p[3]};
    SDL_FreeSurface(rgba);
    return out;
}

std::vector<std::filesystem::path> CacheFiles(const std::filesystem::path& cache) {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(cache, ec))
        if (entry.path().extension() == ".art2") out.push_back(entry.path());
    return out;
}

class ImagePrefetchTest : public ::testing::Test {
protected:
    ~ImagePrefetchTest() override { prefetch::stop(); }

    std::string Key(const std::filesystem::path& path) { return path.lexically_normal().string(); }

    testing_support::TempDir m_dir;
    std::filesystem::path m_cache = m_dir.path() / "cache";
};

TEST_F(ImagePrefetchTest, FilesAreTakenOnceByPathOrByTheirBytes) {
    const auto art = m_dir.path() / "art";
    Write(art / "red.svg", Svg("#ff0000"));
    Write(art / "ui/green.svg", Svg("#00ff00"));
    prefetch::start(art, m_cache);
    EXPECT_EQ(prefetch::waiting(), 2);

    bool queued = false;
    SDL_Surface* red = prefetch::take(Key(art / "red.svg"), &queued);
    ASSERT_NE(red, nullptr);
    EXPECT_TRUE(queued);
    EXPECT_EQ(red->w, 8);
    EXPECT_EQ(red->h, 6);
    EXPECT_TRUE(render_test::near(Pixel(red, 4, 3), {255, 0, 0, 255}));
    SDL_FreeSurface(red);
    EXPECT_EQ(prefetch::take(Key(art / "red.svg"), &queued), nullptr);  // taken already
    EXPECT_FALSE(queued);

    // An atlas reads its image itself: the bytes find it.
    SDL_Surface* green = prefetch::take_content(Read(art / "ui/green.svg"));
    ASSERT_NE(green, nullptr);
    EXPECT_TRUE(render_test::near(Pixel(green, 0, 0), {0, 255, 0, 255}));
    SDL_FreeSurface(green);
    EXPECT_EQ(prefetch::waiting(), 0);
    EXPECT_EQ(prefetch::take(Key(m_dir.path() / "elsewhere.svg"), &queued), nullptr);
    EXPECT_FALSE(queued);
}

TEST_F(ImagePrefetchTest, TextureLoadsTakeTheDecodedFiles) {
    const auto art = m_dir.path() / "art";
    Write(art / "blue.svg", Svg("#0000ff"));
    prefetch::start(art, m_cache);
    auto texture = engine::Texture::load(art / "blue.svg");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 8);
    EXPECT_TRUE(texture->opaque());
    EXPECT_NEAR(texture->get_pixel(1, 1).r, 0.0f, 0.02f);
    EXPECT_NEAR(texture->get_pixel(1, 1).b, 1.0f, 0.02f);
    EXPECT_EQ(prefetch::waiting(), 0);
}

TEST_F(ImagePrefetchTest, RasterisedArtIsReadBackFromTheCacheByItsContent) {
    Write(m_dir.path() / "first/red.svg", Svg("#ff0000"));
    prefetch::start(m_dir.path() / "first", m_cache);
    SDL_FreeSurface(prefetch::take(Key(m_dir.path() / "first/red.svg")));
    prefetch::stop();
    const std::vector<std::filesystem::path> files = CacheFiles(m_cache);
    ASSERT_EQ(files.size(), 1u);

    // The cache file holds what the next start shows: make it yellow.
    std::vector<std::uint8_t> pixels;
    for (int i = 0; i < 8 * 6; ++i) pixels.insert(pixels.end(), {255, 255, 0, 255});
    const std::vector<std::uint8_t> packed = RawDeflate(pixels);
    const std::vector<std::uint8_t> original = Read(files[0]);
    std::string yellow(reinterpret_cast<const char*>(original.data()), 16);  // the same header
    yellow.append(reinterpret_cast<const char*>(packed.data()), packed.size());
    Write(files[0], yellow);

    // The same file under another name and folder: found by its content.
    Write(m_dir.path() / "second/copy.svg", Svg("#ff0000"));
    prefetch::start(m_dir.path() / "second", m_cache);
    SDL_Surface* copy = prefetch::take(Key(m_dir.path() / "second/copy.svg"));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(render_test::near(Pixel(copy, 2, 2), {255, 255, 0, 255}));
    SDL_FreeSurface(copy);
    // Shown again once taken: read from the cache, not rasterised.
    auto shown = engine::Texture::load(m_dir.path() / "second/copy.svg");
    ASSERT_NE(shown, nullptr);
    EXPECT_NEAR(shown->get_pixel(2, 2).g, 1.0f, 0.02f);
    prefetch::stop();

    // A damaged cache file is rasterised anew and written over.
    Write(files[0], "TWART2 broken");
    Write(m_dir.path() / "third/again.svg", Svg("#ff0000"));
    prefetch::start(m_dir.path() / "third", m_cache);
    SDL_Surface* again = prefetch::take(Key(m_dir.path() / "third/again.svg"));
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(render_test::near(Pixel(again, 2, 2), {255, 0, 0, 255}));
    SDL_FreeSurface(again);
    EXPECT_EQ(Read(files[0]), original);
    EXPECT_EQ(CacheFiles(m_cache).size(), 1u);  // no temporaries left
}

// Waits until count files are decoded, then a little longer: true when no more were.
bool DecodedSettlesAt(int count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (prefetch::decoded() < count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return prefetch::decoded() == count;
}

// Ahead of being asked for, only as many pixels as the budget holds are
// decoded: before there is a list, the largest files; then what the last
// start showed first, in that order. The rest decodes when asked for.
TEST_F(ImagePrefetchTest, WhatTheLastStartShowedFirstIsDecodedAheadUnderABudget) {
    constexpr std::size_t kOneImage = 8 * 6 * 4;
    const auto art = m_dir.path() / "art";
    const char* colours[] = {"#ff0000", "#00ff00", "#0000ff", "#ffff00"};
    for (int i = 0; i < 4; ++i) Write(art / ("art" + std::to_string(i) + ".svg"), Svg(colours[i]));
    // A larger file (the same image with a comment) is the one decoded first.
    Write(art / "art3.svg", Svg("#ffff00") + "<!-- larger -->");
    prefetch::start(art, m_cache, 2 * kOneImage);
    EXPECT_TRUE(DecodedSettlesAt(2));
    EXPECT_TRUE(prefetch::decoded(Key(art / "art3.svg")));
    // Shown in this order: 2, then 0 (what the list keeps is as much as the budget holds).
    for (int i : {2, 0}) {
        SDL_Surface* shown = prefetch::take(Key(art / ("art" + std::to_string(i) + ".svg")));
        ASSERT_NE(shown, nullptr) << i;
        EXPECT_TRUE(render_test::near(Pixel(shown, 1, 1), i == 2 ? Rgba{0, 0, 255, 255} : Rgba{255, 0, 0, 255}));
        SDL_FreeSurface(shown);
    }
    SDL_FreeSurface(prefetch::take(Key(art / "art1.svg")));
    EXPECT_EQ(prefetch::waiting(), 1);
    prefetch::stop();

    // The next start, room for one: the first shown; room for three: both shown, and nothing else.
    prefetch::start(art, m_cache, kOneImage);
    EXPECT_TRUE(DecodedSettlesAt(1));
    EXPECT_TRUE(prefetch::decoded(Key(art / "art2.svg")));
    prefetch::stop();
    prefetch::start(art, m_cache, 3 * kOneImage);
    EXPECT_TRUE(DecodedSettlesAt(2));
    EXPECT_TRUE(prefetch::decoded(Key(art / "art2.svg")));
    EXPECT_TRUE(prefetch::decoded(Key(art / "art0.svg")));
    SDL_Surface* asked = prefetch::take(Key(art / "art1.svg"));
    ASSERT_NE(asked, nullptr);
    EXPECT_TRUE(render_test::near(Pixel(asked, 1, 1), {0, 255, 0, 255}));
    SDL_FreeSurface(asked);
}

TEST_F(ImagePrefetchTest, AFileThatDoesNotDecodeIsLeftToTheLoader) {
    const auto art = m_dir.path() / "art";
    Write(art / "broken.svg", "not an image at all");
    prefetch::start(art, m_cache);
    bool queued = false;
    EXPECT_EQ(prefetch::take(Key(art / "broken.svg"), &queued), nullptr);
    EXPECT_TRUE(queued);
    testing_support::LogCapture log;
    EXPECT_EQ(engine::Texture::load(art / "broken.svg"), nullptr);  // which says why
    EXPECT_EQ(log.count(engine::LogKind::Error, "broken.svg"), 1);
    EXPECT_TRUE(CacheFiles(m_cache).empty());
}

}  // namespace
