// Every line of the shipped order chat laid out in its bubble, at the chat's
// width and with the real font: no break takes a character down to the next
// line only because a closing mark follows it (红/包。), when it would have
// fitted where it stood.
#include <string>
#include <vector>

#include "engine/render/backend/SdlRenderer.h"
#include "engine/text/LineBreak.h"
#include "engine/text/Utf8.h"
#include "engine/ui/paint/TextLayout.h"
#include "game/ui/chat/ChatText.h"
#include "tests/game/ui/chat/ChatTestSupport.h"

namespace {

using namespace chat_test;

class ChatLineBreakTest : public ChatTest {
protected:
    // The line breaks of the text in the label at the width: where a line
    // starts with one character and then a closing mark although that
    // character had room at the end of the line before.
    static std::vector<std::string> CarriedDown(engine::Text& label, const std::string& text, float width) {
        label.transform().set_size({width, 2000});
        label.set_text(text);
        const engine::TextLayout& layout = label.layout();
        std::vector<std::string> found;
        for (std::size_t k = 1; k < layout.lines.size(); ++k) {
            const engine::TextLine& before = layout.lines[k - 1];
            const engine::TextLine& line = layout.lines[k];
            if (line.char_count < 2) continue;
            const engine::TextCharacter& first = layout.characters[static_cast<std::size_t>(line.start_char)];
            const engine::TextCharacter& next = layout.characters[static_cast<std::size_t>(line.start_char) + 1];
            if (engine::is_no_line_start(first.code) || !engine::is_no_line_start(next.code)) continue;
            if (before.width + first.advance > width + 0.01f) continue;  // it had no room there
            std::string shown;
            for (int i = 0; i < line.char_count; ++i)
                engine::append_utf8(shown, layout.characters[static_cast<std::size_t>(line.start_char + i)].code);
            found.push_back(text + " -> line " + std::to_string(k + 1) + " \"" + shown + "\"");
        }
        return found;
    }
};

TEST_F(ChatLineBreakTest, NoLineOfTheChatTakesACharacterDownWithItsClosingMark) {
    runtime().set_renderer(engine::SdlRenderer::create_headless(720, 1280));
    TDOrderChatInfoTable::Clear();
    Morvik::TableBytes shipped = ShippedTable("OrderChatInfo");
    ASSERT_TRUE(TDOrderChatInfoTable::Parse(&shipped).ok);
    SetNames("", "农场主0001");
    OrderGroupPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ChatItemCell* cell = Cell(0);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->m_TxtDialog.get(), nullptr);
    ASSERT_NE(cell->m_TxtSelfWord.get(), nullptr);
    const float width = cell->m_ChatMaxWidth;
    ASSERT_GT(width, 0);

    int lines = 0;
    std::vector<std::string> found;
    for (const auto& row : TDOrderChatInfoTable::dataList()) {
        if (row->chatType() != "Word") continue;
        ++lines;
        const std::string text = ReplacePlaceholder(row->chatInfo(), "农场主0001");
        engine::Text& label = row->robotId() < 0 ? *cell->m_TxtSelfWord : *cell->m_TxtDialog;
        for (const std::string& line : CarriedDown(label, text, width)) found.push_back(line);
    }
    EXPECT_GT(lines, 100) << "the shipped script";
    std::string all;
    for (const std::string& line : found) all += "\n  " + line;
    EXPECT_TRUE(found.empty()) << all;
}

}  // namespace
