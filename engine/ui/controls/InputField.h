#pragma once
// A one-line (or multi-line) text entry. A click focuses it; while focused it
// takes the frame's typed text (Input text events), Backspace removes the
// last character, and Enter ends the edit (or adds a line break in a
// multi-line field). Losing the selection ends the edit too; being disabled
// drops the focus without raising on_end_edit. The content
// type filters what can be typed or set, and character_limit (in code
// points, 0 for none) caps the length.
#include <string>

#include "engine/ui/controls/Selectable.h"
#include "engine/ui/events/UiEvent.h"
#include "engine/ui/graphics/Text.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric, Password, Pin };
    enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

    InputField() = default;
    InputField(const InputField& other);

    const std::string& text() const { return m_text; }
    // Filtered by the content type and the limit; raises on_value_changed when it changes.
    void set_text(std::string text) { assign(std::move(text), true); }
    void set_text_without_notify(std::string text) { assign(std::move(text), false); }

    Text* text_component() const { return m_text_component.get(); }
    void set_text_component(Text* text);
    Graphic* placeholder() const { return m_placeholder.get(); }
    void set_placeholder(Graphic* placeholder);
    int character_limit() const { return m_character_limit; }
    void set_character_limit(int limit);
    ContentType content_type() const { return m_content_type; }
    void set_content_type(ContentType type);
    LineType line_type() const { return m_line_type; }
    void set_line_type(LineType type) { m_line_type = type; }
    bool read_only() const { return m_read_only; }
    void set_read_only(bool on) { m_read_only = on; }

    bool is_focused() const { return m_focused; }
    void activate_input_field();
    // Ends the edit: raises on_end_edit.
    void deactivate_input_field();

    UiEvent<const std::string&>& on_value_changed() { return m_on_value_changed; }
    UiEvent<const std::string&>& on_end_edit() { return m_on_end_edit; }

    void OnPointerClick(PointerEventData& data) override;
    void OnDeselect() override;

    // Whether a code point may be added to text (at its end) for a content type.
    static bool accepts(ContentType type, LineType line_type, const std::u32string& text, char32_t c);

    static FieldTable ui_fields();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void assign(std::string text, bool notify);
    void append(std::string_view typed);
    void backspace();
    void show();

    std::string m_text;
    Ref<Text> m_text_component;
    Ref<Graphic> m_placeholder;
    int m_character_limit = 0;
    ContentType m_content_type = ContentType::Standard;
    LineType m_line_type = LineType::SingleLine;
    bool m_read_only = false;
    bool m_focused = false;
    UiEvent<const std::string&> m_on_value_changed;
    UiEvent<const std::string&> m_on_end_edit;
};

}  // namespace engine
