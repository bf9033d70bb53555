// Link texts: underlines per laid-out line, rebuilt on a change of the
// character count, dimmed while pressed.
#include <gtest/gtest.h>

#include "engine/render/image/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/events/EventData.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/widgets/LinkText.h"
#include "tests/support/TestSupport.h"

namespace {

using engine::TextAnchor;
using Morvik::LinkText;

class LinkTextTest : public testing_support::RuntimeTest {
protected:
    // The text is added before the link that looks for it. Many numbers below follow from this
    // setup: at font size 20 a narrow character is 10 units wide and an underline 2 units thick,
    // and red is the colour expected in its texture.
    LinkTextTest() {
        m_Object = engine::GameObject::create_ui("Link");
        m_Object->transform().set_size_delta({400, 200});
        m_Text = m_Object->add_component<engine::Text>();
        m_Text->set_font_size(20);
        m_Text->set_color(engine::Color(1, 0, 0, 1));
        m_Link = m_Object->add_component<LinkText>();
    }
    // Answers null past the end, so a missing underline fails an assertion instead of reading
    // outside the vector.
    engine::Image* Line(int i) const {
        return i < static_cast<int>(m_Link->lines().size()) ? m_Link->lines()[static_cast<std::size_t>(i)] : nullptr;
    }
    engine::GameObject* m_Object;
    engine::Text* m_Text;
    LinkText* m_Link;
};

TEST_F(LinkTextTest, AnEmptyTextBuildsNothingUntilItGetsText) {
    step(3);
    EXPECT_TRUE(m_Link->lines().empty());
    EXPECT_EQ(m_Object->child_count(), 0);
    m_Text->set_text("abc");
    step();
    ASSERT_EQ(m_Link->lines().size(), 1u);
    engine::Image* line = Line(0);
    EXPECT_EQ(line->game_object()->name(), "underline0");
    // Three narrow characters of 10 units: from the first cursor to the last one.
    EXPECT_EQ(line->sprite()->texture()->width(), 20);
    EXPECT_EQ(line->sprite()->texture()->height(), 2);
    EXPECT_EQ(line->sprite()->texture()->get_pixel(0, 0), engine::Color(1, 0, 0, 1));
    // The object has the same size as its texture, so one pixel covers one unit.
    EXPECT_EQ(line->transform().size_delta(), engine::Vec2(20, 2));
}

TEST_F(LinkTextTest, EachLineGetsItsUnderlineBelowIt) {
    m_Text->set_text("abcd\nef");
    step();
    ASSERT_EQ(m_Link->lines().size(), 2u);
    const auto props = m_Link->GetUnderlinePropertys();
    ASSERT_EQ(props.size(), 2u);
    EXPECT_FLOAT_EQ(props[0]._width, 40);  // up to the line feed's cursor
    EXPECT_FLOAT_EQ(props[1]._width, 10);
    const engine::TextLayout& layout = m_Text->layout();
    // Character 5 is the "e": four letters and the line feed at index 4 come before it. The
    // underline lies one line height below that character's cursor.
    EXPECT_FLOAT_EQ(props[1]._position.y, layout.characters[5].cursor.y - layout.lines[1].height);
    EXPECT_EQ(Line(1)->transform().anchored_position(), engine::Vec2(props[1]._position.x, props[1]._position.y));
}

// A rebuild is triggered by the character count alone. Going from "abc" to "xyz" keeps the same
// Image, so a new text of equal length but another width would keep its old underline too.
TEST_F(LinkTextTest, ATextOfTheSameCountKeepsItsUnderlinesAndAnotherCountRebuilds) {
    m_Text->set_text("abc");
    step();
    engine::Image* first = Line(0);
    // A weak pointer lets the test watch the texture without keeping it alive; a shared one would
    // make the check for its release fail.
    std::weak_ptr<engine::Texture> oldTexture = first->sprite()->texture();
    m_Text->set_text("xyz");
    step();
    EXPECT_EQ(Line(0), first);
    m_Text->set_text("abcdef");
    step();
    ASSERT_NE(Line(0), first);
    EXPECT_TRUE(oldTexture.expired());  // the replaced underline's texture is let go
    // Six characters of 10 units run from cursor 0 to cursor 50.
    EXPECT_EQ(Line(0)->sprite()->texture()->width(), 50);
}

TEST_F(LinkTextTest, UnderlineThicknessIsATenthOfTheFontSizeAndAtLeastOnePixel) {
    struct Case {
        int size;
        int height;
    };
    step();  // the link finds its text when it starts
    // The tenth is cut to whole pixels and then raised to at least 1: size 36 gives 3.6 and so 3,
    // while 9 and 5 give less than one and end at 1.
    for (const Case& c : {Case{9, 1}, Case{5, 1}, Case{36, 3}}) {
        m_Text->set_font_size(c.size);
        // Two characters are the least that yield an underline; with one, the list would be empty
        // and at(0) would throw.
        m_Text->set_text("ab");
        EXPECT_FLOAT_EQ(m_Link->GetUnderlinePropertys().at(0)._height, static_cast<float>(c.height)) << c.size;
    }
}

TEST_F(LinkTextTest, PivotAndPlacementFollowTheAlignment) {
    EXPECT_EQ(LinkText::GetTextAnchorPivot(TextAnchor::UpperLeft), engine::Vec2(0, 1));
    EXPECT_EQ(LinkText::GetTextAnchorPivot(TextAnchor::MiddleCenter), engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(LinkText::GetTextAnchorPivot(TextAnchor::LowerRight), engine::Vec2(1, 0));

    m_Text->set_alignment(TextAnchor::UpperRight);
    m_Text->set_text("abc");
    step();
    ASSERT_EQ(m_Link->lines().size(), 1u);
    const auto p = m_Link->GetUnderlinePropertys().at(0);
    EXPECT_EQ(Line(0)->transform().pivot(), engine::Vec2(1, 1));
    // With right alignment the pivot is the underline's right edge, so the position is the start
    // of the line plus its width.
    EXPECT_FLOAT_EQ(Line(0)->transform().anchored_position().x, p._position.x + p._width);

    m_Text->set_alignment(TextAnchor::MiddleCenter);
    // The rebuild is called by hand because the text still has three characters, and a new
    // alignment alone does not change the count. Centred, the underline's middle sits on the
    // anchor, so x is 0.
    m_Link->CreateUnderLines(m_Link->GetUnderlinePropertys());
    EXPECT_FLOAT_EQ(Line(0)->transform().anchored_position().x, 0);
}

// The width runs from the cursor at the given index to the last one before the cursor jumps back
// to the left. From index 0 that is 10 - 3 = 7, since the third cursor is back at 3. The last
// character has no follower and gives 0, and so does an index past the end.
TEST_F(LinkTextTest, GetWidthRunsToTheLastCursorOfTheLine) {
    std::vector<engine::TextCharacter> chars(4);
    for (int i = 0; i < 4; ++i) chars[static_cast<std::size_t>(i)].cursor = {static_cast<float>(i % 2) * 7 + 3, 0};
    // Cursors 3, 10, 3, 10: the third character starts a new line.
    EXPECT_FLOAT_EQ(LinkText::GetWidth(0, chars), 7);
    EXPECT_FLOAT_EQ(LinkText::GetWidth(2, chars), 7);
    EXPECT_FLOAT_EQ(LinkText::GetWidth(3, chars), 0);
    EXPECT_FLOAT_EQ(LinkText::GetWidth(9, chars), 0);
}

// The first and last cursor of such a line are the same, so its width is 0 and no object is made
// for it.
TEST_F(LinkTextTest, AOneCharacterLineGetsNoUnderline) {
    m_Text->set_text("a");
    step();
    EXPECT_TRUE(m_Link->lines().empty());
    EXPECT_EQ(m_Object->child_count(), 0);
}

TEST_F(LinkTextTest, PressingDimsAndReleasingRestoresTheAlpha) {
    m_Text->set_color(engine::Color(0, 0, 1, 0.8f));
    m_Text->set_text("abcd");
    step();
    // The reference is read before, during and after the press, so pressing has to change the
    // pixels of this very texture and not put a new one in its place.
    const engine::Texture& texture = *Line(0)->sprite()->texture();
    const float before = texture.get_pixel(1, 1).a;
    engine::PointerEventData data;
    m_Link->OnPointerDown(data);
    // Pressing multiplies the alpha by 0.7, so 0.8 becomes about 0.56, and the blue stays as it
    // is. The tolerance is one step of an 8-bit channel.
    EXPECT_NEAR(texture.get_pixel(1, 1).a, before * 0.7f, 1.0f / 255);
    EXPECT_FLOAT_EQ(texture.get_pixel(1, 1).b, 1);
    m_Link->OnPointerUp(data);
    EXPECT_NEAR(texture.get_pixel(1, 1).a, before, 1.0f / 255);
}

// A rebuild clears all children of the link's object, not just its own underlines, so nothing else
// can be kept under it.
TEST_F(LinkTextTest, OtherChildrenAreReplacedAtEachRebuild) {
    engine::GameObject::create_ui("Icon", m_Object);
    m_Text->set_text("abc");
    step(2);
    ASSERT_EQ(m_Object->child_count(), 1);
    EXPECT_EQ(m_Object->child(0)->name(), "underline0");
}

}  // namespace
