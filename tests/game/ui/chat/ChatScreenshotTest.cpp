// Window-sized pictures of the order chat mid-conversation, written to
// chat_screenshot.png in the working folder (or $TALLOWIN_CHAT_SCREENSHOT),
// and checked for what a player must see.
#include <cstdlib>

#include "engine/render/backend/SdlRenderer.h"
#include "tests/game/ui/chat/ChatTestSupport.h"

namespace {

using namespace chat_test;

class ChatScreenshotTest : public ChatTest {
protected:
    // The pixel at the middle of a UI rectangle (the canvas is at scale 1).
    std::array<std::uint8_t, 4> PixelAt(engine::SdlRenderer& target, engine::Transform& t) {
        const auto corners = t.world_corners();
        const engine::Vec3 p = (corners[0] + corners[2]) * 0.5f;
        auto frame = target.last_frame();
        if (!frame) return {};
        const auto px = frame->pixel(static_cast<int>(p.x), frame->height - static_cast<int>(p.y));
        return {px[0], px[1], px[2], px[3]};
    }
};

TEST_F(ChatScreenshotTest, TheChatWithPortraitsTheOrderAndARedPacket) {
    auto renderer = engine::SdlRenderer::create_headless(720, 1280);
    engine::SdlRenderer* target = renderer.get();
    runtime().set_renderer(std::move(renderer));
    SetNames("小农夫", "");

    Open();
    RunUntilCount(4, 5);
    Close();
    Harvest(1, 2);
    Open();
    RunUntilCount(6, 5);
    advance(0.5);
    ASSERT_EQ(ChatIds().size(), 6u);

    const char* env = std::getenv("TALLOWIN_CHAT_SCREENSHOT");
    const std::string path = env && *env ? env : "chat_screenshot.png";
    ASSERT_TRUE(target->save_png(path));
    ChatItemCell* pack = Cell(5);
    ASSERT_NE(pack, nullptr);
    const auto red = PixelAt(*target, pack->m_ObjPack->transform());
    EXPECT_GT(red[0], red[1] + 80) << "the red packet is drawn where its cell is";
    // Text measured with the real font still fits the bubbles (of the word cells in view).
    int words = 0;
    for (int i : {0, 1, 2}) {
        ChatItemCell* cell = Cell(i);
        if (!cell) continue;
        ++words;
        EXPECT_EQ(cell->m_TxtDialog->line_count(), cell->worldLineSum() + 1) << i;
    }
    EXPECT_GE(words, 1);

    // The next level's offer, gift and picture.
    Close();
    Orders()->targetOrderLevel = 2;
    Chat()->CheckFirstItem();
    for (int id : {8, 9}) Chat()->AddChatItem(TDOrderChatInfoTable::GetData(id).get());
    advance(6);
    Open();
    advance(0.5);
    ASSERT_TRUE(target->save_png(std::filesystem::path(path).replace_extension("").string() + "_offers.png"));
}

}  // namespace
