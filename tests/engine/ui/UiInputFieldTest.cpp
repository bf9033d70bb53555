// Input fields: focus by click, typed text with a character limit and a
// content type, backspace, the end of an edit, and what the label shows.
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Text.h"
#include "tests/engine/ui/UiTestHelpers.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::InputField;
using engine::Key;
using engine::Rect;
using namespace ui_test;

// The field's box covers x 20..220 and y 100..140, so a tap at (100, 120) lands on it, while (40,
// 220) lands on the other button. The listeners keep what the field reports, in order, so tests
// can check the number of notifications as well as the final text.
class UiInputFieldTest : public UiScene {
protected:
    UiInputFieldTest() {
        make_event_system();
        GameObject* canvas = make_canvas("Canvas");
        engine::Image* box = make_image("Field", canvas, Rect(20, 100, 200, 40), Color::white());
        m_label = make_node("Text", box->game_object(), Rect(0, 0, 200, 40))->add_component<engine::Text>();
        // The label covers the whole box, so it opts out of hit tests and leaves the tap to the
        // box that carries the field.
        m_label->set_raycast_target(false);
        m_placeholder =
            make_node("Placeholder", box->game_object(), Rect(0, 0, 200, 40))->add_component<engine::Text>();
        m_placeholder->set_text("请输入");
        m_field = box->game_object()->add_component<InputField>();
        m_field->set_text_component(m_label);
        m_field->set_placeholder(m_placeholder);
        m_field->on_value_changed().add_listener([this](const std::string& t) { m_values.push_back(t); });
        m_field->on_end_edit().add_listener([this](const std::string& t) { m_ended.push_back(t); });
        make_image("Elsewhere", canvas, Rect(20, 200, 50, 50), Color::red())
            ->game_object()
            ->add_component<engine::Button>();
    }

    // Queued input takes effect when a frame runs, so the step is part of typing and callers can
    // check the result at once.
    void type(const std::string& text) {
        runtime().input().queue_text(text);
        step();
    }
    void press(Key key) {
        runtime().input().queue_key(key, true);
        runtime().input().queue_key(key, false);
        step();
    }

    engine::Text* m_label = nullptr;
    engine::Text* m_placeholder = nullptr;
    InputField* m_field = nullptr;
    std::vector<std::string> m_values, m_ended;
};

TEST_F(UiInputFieldTest, TypesIntoTheFocusedFieldUpToItsLimit) {
    type("ignored");  // not focused yet
    EXPECT_EQ(m_field->text(), "");
    EXPECT_TRUE(m_placeholder->enabled());

    // The limit counts characters, not bytes: the five kept here take 13 bytes in UTF-8, four of
    // three bytes and one of one.
    m_field->set_character_limit(5);
    tap({100, 120});
    ASSERT_TRUE(m_field->is_focused());
    type("你好世界abc");
    EXPECT_EQ(m_field->text(), "你好世界a");  // five code points
    EXPECT_EQ(m_label->text(), "你好世界a");
    EXPECT_FALSE(m_placeholder->enabled());
    // A full field drops the input and reports no change, so m_values below has no second entry
    // for this text.
    type("x");
    EXPECT_EQ(m_field->text(), "你好世界a");
    // Each backspace removes a whole character, first the one-byte a, then a three-byte one.
    press(Key::Backspace);
    press(Key::Backspace);
    EXPECT_EQ(m_field->text(), "你好世");
    EXPECT_EQ(m_values, (std::vector<std::string>{"你好世界a", "你好世界", "你好世"}));

    press(Key::Enter);
    EXPECT_FALSE(m_field->is_focused());
    EXPECT_EQ(m_ended, (std::vector<std::string>{"你好世"}));
    type("z");
    EXPECT_EQ(m_field->text(), "你好世");
}

TEST_F(UiInputFieldTest, TappingElsewhereEndsTheEdit) {
    tap({100, 120});
    type("ab");
    tap({40, 220});
    EXPECT_FALSE(m_field->is_focused());
    EXPECT_EQ(m_ended, (std::vector<std::string>{"ab"}));
    // A second tap on the field focuses it again.
    tap({100, 120});
    EXPECT_TRUE(m_field->is_focused());
}

TEST_F(UiInputFieldTest, ContentTypeFiltersTypedAndSetText) {
    using Type = InputField::ContentType;
    struct Case {
        Type type;
        const char* typed;
        const char* kept;
        const char* label;
    };
    // The integer case keeps a leading minus but drops the later one, the dot and the letter. The
    // decimal case keeps only the first dot. Pin and Password store the real text and mask just
    // the label, one star per character, so two Chinese characters give two stars.
    for (const Case& c :
         {Case{Type::Standard, "a1-.中", "a1-.中", "a1-.中"}, Case{Type::IntegerNumber, "-12-3.4a", "-1234", "-1234"},
          Case{Type::DecimalNumber, "1.2.3-", "1.23", "1.23"}, Case{Type::Alphanumeric, "ab 1_中c", "ab1c", "ab1c"},
          Case{Type::Pin, "12ab34", "1234", "****"}, Case{Type::Password, "密码", "密码", "**"}}) {
        m_field->set_content_type(c.type);
        // Clears what the previous case left, so the typed text starts from an empty field.
        m_field->set_text("");
        tap({100, 120});
        type(c.typed);
        EXPECT_EQ(m_field->text(), c.kept) << c.typed;
        EXPECT_EQ(m_label->text(), c.label) << c.typed;
        m_field->set_text(c.typed);  // code setting the text is filtered the same way
        EXPECT_EQ(m_field->text(), c.kept) << c.typed;
        // Ends the edit, so the next case changes the content type on an unfocused field and its
        // tap starts a new one.
        m_field->deactivate_input_field();
    }
}

TEST_F(UiInputFieldTest, MultiLineFieldTakesEnterAsALineBreak) {
    m_field->set_line_type(InputField::LineType::MultiLineNewline);
    tap({100, 120});
    type("a");
    press(Key::Enter);
    // A line feed inside typed text counts like the Enter key, and neither ends the edit.
    type("b\n");
    EXPECT_EQ(m_field->text(), "a\nb\n");
    EXPECT_TRUE(m_field->is_focused());
    m_field->set_line_type(InputField::LineType::SingleLine);
    // A single-line field drops the line feed from text set by code and joins the two halves.
    m_field->set_text("x\ny");
    EXPECT_EQ(m_field->text(), "xy");
}

}  // namespace
