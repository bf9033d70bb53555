/*
 * Covers the helpers of CustomExtensions that need no running scene: colours, text splitting,
 * random orders, ranges, handler creation, enum names, timing and sprite lookup. The tests call
 * the static helpers directly and compare results. Where bad input is expected, a LogCapture in
 * the same scope counts the errors, so a refusal is checked both by its empty result and by its
 * log line. Small local types stand in for what callers supply: handler classes, an enum with its
 * member table, and an asset loader that records requests.
 */
#include <algorithm>
#include <map>
#include <numeric>

#include <gtest/gtest.h>

#include "engine/render/image/Sprite.h"
#include "engine/render/image/Texture.h"
#include "engine/resources/SpriteAtlas.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::Color;
using Morvik::CustomExtensions;

// The assertion leaves this function before an empty optional is read, but the calling test goes
// on with its next line.
void ExpectColor(const std::optional<Color>& got, Color want, const std::string& what) {
    ASSERT_TRUE(got) << what;
    EXPECT_NEAR(got->r, want.r, 1e-6) << what;
    EXPECT_NEAR(got->g, want.g, 1e-6) << what;
    EXPECT_NEAR(got->b, want.b, 1e-6) << what;
    EXPECT_NEAR(got->a, want.a, 1e-6) << what;
}

TEST(CustomExtensionsTextTest, ColoursFromHexAndIntegers) {
    testing_support::LogCapture log;
    // Two hex digits make one channel out of 255: 80 is 128, so green is 128 / 255.
    ExpectColor(CustomExtensions::HexToColor("FF8000"), {1, 128 / 255.0f, 0, 1}, "rgb");
    ExpectColor(CustomExtensions::HexToColor("ff800040", true), {1, 128 / 255.0f, 0, 64 / 255.0f}, "rgba");
    ExpectColor(CustomExtensions::HexToColor("00FF00CC"), {0, 1, 0, 1}, "alpha digits ignored without alpha");
    ExpectColor(CustomExtensions::StringToColor(""), {0, 0, 0, 0}, "empty is clear, not white");
    ExpectColor(CustomExtensions::StringToColor("a1ee3e"), {0xa1 / 255.0f, 0xee / 255.0f, 0x3e / 255.0f, 1}, "text");
    // The values are 64-bit so that 0xFF shifted by 24 does not overflow. For 0x12 the number is
    // 0x12FF0000, which still reads as opaque red.
    for (std::int64_t top : {0x00, 0x12, 0xFF})
        ExpectColor(CustomExtensions::IntToColor(top << 24 | 0xFF0000), {1, 0, 0, 1}, "top byte ignored");

    for (const char* bad : {"GG0000", "FF00", "#FF0000"}) EXPECT_FALSE(CustomExtensions::HexToColor(bad)) << bad;
    EXPECT_FALSE(CustomExtensions::HexToColor("FF0000", true));  // too short for alpha
    EXPECT_FALSE(CustomExtensions::StringToColor("xyz"));
    // Three malformed texts, one too short for alpha and one bad StringToColor: each logs exactly
    // one error.
    EXPECT_EQ(log.errors(), 5);
}

TEST(CustomExtensionsTextTest, TrimmingAndSplittingTexts) {
    struct Trim {
        const char* text;
        const char* item;
        const char* want;
    };
    // The item is compared with one leading character at a time and removed as long as it matches.
    // "00" is two characters and never matches, while "哈" is several bytes but one character and
    // is removed twice. An empty item removes nothing.
    const Trim trims[] = {{"000", "0", ""}, {"0012", "0", "12"},    {"0012", "00", "0012"},
                          {"", "0", ""},    {"哈哈好", "哈", "好"}, {"abc", "", "abc"}};
    for (const Trim& t : trims)
        EXPECT_EQ(CustomExtensions::TrimHeadChar(t.text, t.item), t.want) << t.text << "/" << t.item;

    EXPECT_EQ(CustomExtensions::MySplit("abcdefg", 3), (std::vector<std::string>{"abc", "def", "g"}));
    EXPECT_EQ(CustomExtensions::StringForMultiLine("abcdefg", 3), "abc\ndef\ng");
    // A text that exactly fills one line gets no trailing line break.
    EXPECT_EQ(CustomExtensions::StringForMultiLine("abc", 3), "abc");
    // Characters, not bytes: a Chinese character is never cut in half.
    EXPECT_EQ(CustomExtensions::StringForMultiLine("你好世界吗", 2), "你好\n世界\n吗");
    EXPECT_TRUE(CustomExtensions::MySplit("", 3).empty());

    testing_support::LogCapture log;
    // A piece length of 0 could never use up the text, so it is refused with an error and an empty
    // list. Empty text, in contrast, is ordinary input.
    EXPECT_TRUE(CustomExtensions::MySplit("abc", 0).empty());
    EXPECT_EQ(log.errors(), 1);
}

TEST(CustomExtensionsTextTest, RandomOrdersKeepEveryElement) {
    std::vector<int> input(20);
    std::iota(input.begin(), input.end(), 0);
    std::vector<int> original = input;

    std::vector<int> shuffled = input;
    CustomExtensions::ShuffleList(shuffled);
    // Only the set of elements is checked, not the order, since a shuffle may also return the
    // original order.
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), original.begin()));

    // The elements are drawn out of the list passed in, which ends up empty; the comparison
    // therefore needs the copy made earlier.
    std::vector<int> drawn = CustomExtensions::GetRandomList(input);
    EXPECT_TRUE(input.empty());
    EXPECT_TRUE(std::is_permutation(drawn.begin(), drawn.end(), original.begin()));

    std::vector<int> none;
    EXPECT_TRUE(CustomExtensions::GetRandomList(none).empty());
    EXPECT_TRUE(none.empty());
}

TEST(CustomExtensionsTextTest, SubArrayChecksItsRange) {
    testing_support::LogCapture log;
    std::vector<int> data{1, 2, 3, 4, 5};
    EXPECT_EQ(CustomExtensions::SubArray(data, 1, 3), (std::vector<int>{2, 3, 4}));
    // Starting at the very end with a count of 0 is a valid empty range, which is not the same as
    // no result.
    EXPECT_EQ(CustomExtensions::SubArray(data, 5, 0), std::vector<int>{});
    // Needs elements 3 to 5, but the last index is 4.
    EXPECT_FALSE(CustomExtensions::SubArray(data, 3, 3));
    EXPECT_FALSE(CustomExtensions::SubArray(data, -1, 2));
    EXPECT_EQ(log.errors(), 2);
}

struct RewardHandler : Morvik::ICustomHandler {
    virtual int Reward() const { return 7; }
};
// Returns 9 where the base returns 7, so the test can see that the registered class itself was
// made.
struct BonusRewardHandler final : RewardHandler {
    int Reward() const override { return 9; }
};
struct OtherHandler final : Morvik::ICustomHandler {};

TEST(CustomExtensionsTextTest, HandlersAreMadeOnlyFromRegisteredClasses) {
    testing_support::LogCapture log;
    ASSERT_TRUE(CustomExtensions::RegisterHandlerClass<BonusRewardHandler>("Tallowin.Game.BonusRewardHandler"));
    ASSERT_TRUE(CustomExtensions::RegisterHandlerClass<OtherHandler>("Tallowin.Game.OtherHandler"));
    // A name that is already taken is refused, and the first registration stays: the handler made
    // below still answers 9.
    EXPECT_FALSE(CustomExtensions::RegisterHandlerClass<OtherHandler>("Tallowin.Game.BonusRewardHandler"));
    ASSERT_TRUE(CustomExtensions::RegisterHandlerClass(
        "Tallowin.Game.Broken",
        []() -> std::unique_ptr<Morvik::ICustomHandler> { throw std::runtime_error("no constructor"); }));

    auto made = CustomExtensions::CreateHandler<RewardHandler>("Tallowin.Game.BonusRewardHandler");
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Reward(), 9);
    // The class is registered and can be made, but it does not derive from the requested type, so
    // the caller gets nothing.
    EXPECT_FALSE(CustomExtensions::CreateHandler<RewardHandler>("Tallowin.Game.OtherHandler"));  // not a RewardHandler
    EXPECT_FALSE(CustomExtensions::CreateHandler<RewardHandler>(""));
    log.clear();
    EXPECT_FALSE(CustomExtensions::CreateHandler<RewardHandler>("System.IO.File"));
    EXPECT_EQ(log.count(engine::LogKind::Error, "Handler Class Not Registered:System.IO.File"), 1);
    // The exception from the factory does not reach the caller; it becomes an error with the
    // exception's text and an empty result.
    EXPECT_FALSE(CustomExtensions::CreateHandler<RewardHandler>("Tallowin.Game.Broken"));
    EXPECT_EQ(log.count(engine::LogKind::Error, "no constructor"), 1);
}

enum class Fruit { Apple, Pear };
constexpr Morvik::EnumMember<Fruit> kFruitMembers[] = {{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}};
// The unnamed parameter only selects the overload for this enum type. The returned span points at
// the constant array above, which lives as long as the program.
constexpr std::span<const Morvik::EnumMember<Fruit>> EnumMembers(Fruit) { return kFruitMembers; }

TEST(CustomExtensionsTextTest, EnumMembersByExactName) {
    testing_support::LogCapture log;
    EXPECT_EQ(CustomExtensions::GetStringEnum<Fruit>("Pear"), Fruit::Pear);
    // Case matters: "pear" matches no member and is logged as an error.
    EXPECT_FALSE(CustomExtensions::GetStringEnum<Fruit>("pear"));
    EXPECT_EQ(log.errors(), 1);
}

TEST(CustomExtensionsTextTest, RunTimeIsLogged) {
    testing_support::LogCapture log;
    bool ran = false;
    CustomExtensions::ProcessFuncRunTime("load", [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(log.count("load 运行用时 : "), 1);
}

// A loader over a fixed set of assets, recording what was asked of it.
class FakeLoader final : public Morvik::IAssetLoader {
public:
    std::map<std::string, std::shared_ptr<engine::Asset>> assets;
    std::vector<std::string> asked;
    std::shared_ptr<engine::Asset> LoadSync(const std::string& name) override {
        asked.push_back(name);
        auto it = assets.find(name);
        // An unknown name gives null, which lets FindSprite go on to the atlas.
        return it == assets.end() ? nullptr : it->second;
    }
    void ReleaseAllRes() override {}
    void Recycle2Cache() override {}
};

TEST(CustomExtensionsTextTest, SpritesComeFromTheirOwnImageOrFromTheAtlas) {
    // Four by four pixels with four bytes each.
    std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
    auto texture = engine::Texture::from_rgba("icons", 4, 4, pixels);
    ASSERT_TRUE(texture);
    auto coin = engine::Sprite::create(texture, {0, 0, 2, 2}, {0.5f, 0.5f}, 100, "coin");
    auto gem = engine::Sprite::create(texture, {2, 0, 2, 2}, {0.5f, 0.5f}, 100, "gem");
    FakeLoader loader;
    loader.assets["UI/Icons"] = std::make_shared<engine::SpriteAtlas>(
        "UI/Icons", "Icons", texture, std::vector<std::shared_ptr<engine::Sprite>>{coin, gem});
    loader.assets["UI/Banner"] = std::make_shared<engine::ImageAsset>("UI/Banner", texture);

    EXPECT_EQ(CustomExtensions::FindSprite(&loader, "UI/Icons", "gem"), gem);
    // The sprite name is tried first as an asset of its own; only when that finds nothing is the
    // atlas loaded and searched.
    EXPECT_EQ(loader.asked, (std::vector<std::string>{"gem", "UI/Icons"}));
    EXPECT_FALSE(CustomExtensions::FindSprite(&loader, "UI/Icons", "star"));
    auto banner = CustomExtensions::FindSprite(&loader, "UI/Icons", "UI/Banner");  // an image is its own sprite
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->texture(), texture);
    // The asset exists but is a plain image, so there are no named sprites to search and the
    // result is empty.
    EXPECT_FALSE(CustomExtensions::FindSprite(&loader, "UI/Banner", "gem"));  // not an atlas
    EXPECT_FALSE(CustomExtensions::FindSprite(nullptr, "UI/Icons", "gem"));
}

}  // namespace
