// Every tip kind open over an empty screen, one picture each
// (tips_<Kind>.png), and all fifteen on one contact sheet
// (tips_contact_sheet.png), in the working folder or $TALLOWIN_TIPS_SCREENSHOTS.
#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/render/backend/SdlRenderer.h"
#include "engine/ui/graphics/Text.h"
#include "tests/game/tips/GameTipsTestSupport.h"

namespace {

using namespace tips_test;

constexpr int kWidth = 720, kHeight = 1280;
// The counts must cover every kind, here 5 x 3 = 15, because the copy into the sheet does no
// bounds check. Integer division makes a cell 240 x 426, so the last two pixel rows of a 1280-high
// picture fall outside it.
constexpr int kColumns = 5, kRows = 3, kScale = 3;  // the sheet shows each picture at a third

// Each request starts with the kind, followed by the values its window fills in. Kinds in the
// default branch open with the kind alone.
EventParams RequestOf(TipsType kind) {
    switch (kind) {
        case TipsType::OrderReward: return {kind, 3, 20};
        case TipsType::DiamondReward: return {kind, 100, std::string("恭喜赶走了害虫")};
        case TipsType::Cash: return {kind, 128};
        case TipsType::Common:
            return {kind, std::string("提现成功"), std::string("恭喜您！提现成功\n可到微信钱包中查看")};
        case TipsType::Invite: return {kind, 3, std::string("邀请3位好友，即可领取提现机会")};
        default: return {kind};
    }
}

class TipsScreenshotTest : public GameTipsTest {};

TEST_F(TipsScreenshotTest, EveryKindOpenAndAContactSheet) {
    auto renderer = engine::SdlRenderer::create_headless(kWidth, kHeight);
    // Ownership moves to the runtime in the next statement, so this plain pointer is kept for
    // save_png and last_frame.
    engine::SdlRenderer* target = renderer.get();
    runtime().set_renderer(std::move(renderer));
    clock().set_fixed_utc_offset(0);
    // 1'800'057'600 is a UTC midnight (20834 x 86400), so this leaves 3 h 25 min 7 s of the day.
    // With the offset fixed at 0, the pictures do not depend on the machine's time zone.
    SetUtcSeconds(1'800'057'600 - 3 * 3600 - 25 * 60 - 7);  // 20:34:53
    Player()->oneLevelFriend = 1;

    const char* env = std::getenv("TALLOWIN_TIPS_SCREENSHOTS");
    // An unset variable and an empty one both fall back to the working folder.
    const std::filesystem::path folder = env && *env ? env : ".";
    std::filesystem::create_directories(folder);
    const int cellW = kWidth / kScale, cellH = kHeight / kScale;
    // RGBA32 fixes the byte order as R, G, B, A on every platform, which the byte-by-byte copy
    // below relies on.
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, cellW * kColumns, cellH * kRows, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(sheet);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 250, 240, 220, 255));

    for (int value = 0; value < TIPS_TYPE_COUNT; ++value) {
        const auto kind = static_cast<TipsType>(value);
        Show(RequestOf(kind));
        advance(0.5);  // the open animation has ended
        ASSERT_EQ(Showing().size(), 1u) << Morvik::EnumName(kind);
        // No tip shows an empty text field or an unfilled placeholder.
        for (auto* text : Showing()[0]->game_object()->get_components_in_children<engine::Text>()) {
            // A hidden text is not drawn, so it may stay empty or keep its placeholder.
            if (!text->game_object()->active_in_hierarchy()) continue;
            EXPECT_FALSE(text->text().empty()) << Morvik::EnumName(kind) << ": " << text->game_object()->name();
            EXPECT_EQ(text->text().find("{0}"), std::string::npos) << Morvik::EnumName(kind);
        }
        const std::string name = "tips_" + std::string(Morvik::EnumName(kind)) + ".png";
        ASSERT_TRUE(target->save_png(folder / name));
        auto frame = target->last_frame();
        ASSERT_TRUE(frame.has_value());
        ASSERT_EQ(frame->width, kWidth);
        // The middle of the screen is the tip's window, not the clear background.
        if (kind != TipsType::Mask && kind != TipsType::Waitting) {
            const auto px = frame->pixel(kWidth / 2, kHeight / 2 + 200);
            EXPECT_GT(px[0] + px[1] + px[2], 60) << Morvik::EnumName(kind) << " draws nothing";
        }
        // Into the sheet, every third pixel.
        const int x0 = (value % kColumns) * cellW, y0 = (value / kColumns) * cellH;
        auto* pixels = static_cast<std::uint8_t*>(sheet->pixels);
        for (int y = 0; y < cellH; ++y)
            for (int x = 0; x < cellW; ++x) {
                const auto px = frame->pixel(x * kScale, y * kScale);
                // The pitch is the row length in bytes and may include padding, so rows are
                // stepped by it and not by width x 4. Kind 7, for example, starts at x0 = 480, y0
                // = 426.
                std::uint8_t* out = pixels + (y0 + y) * sheet->pitch + (x0 + x) * 4;
                for (int i = 0; i < 4; ++i) out[i] = i == 3 ? 255 : px[static_cast<std::size_t>(i)];
            }
        // The tip must be gone before the next pass, which expects exactly one tip showing.
        TipsMgr::S()->Recycle(kind);
        advance(0.5);
        ASSERT_TRUE(Showing().empty()) << Morvik::EnumName(kind);
    }
    EXPECT_EQ(IMG_SavePNG(sheet, (folder / "tips_contact_sheet.png").string().c_str()), 0);
    SDL_FreeSurface(sheet);
}

}  // namespace
