#include "engine/ui/controls/InputField.h"

#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/text/Utf8.h"
#include "engine/ui/canvas/UiEventSystem.h"

namespace engine {
namespace {

bool is_digit(char32_t c) { return c >= '0' && c <= '9'; }

std::string encode(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) append_utf8(out, c);
    return out;
}

std::u32string decode(std::string_view text) {
    const auto chars = decode_utf8(text);
    return std::u32string(chars.begin(), chars.end());
}

}  // namespace

InputField::InputField(const InputField& other)
    : Selectable(other),
      m_text(other.m_text),
      m_text_component(other.m_text_component),
      m_placeholder(other.m_placeholder),
      m_character_limit(other.m_character_limit),
      m_content_type(other.m_content_type),
      m_line_type(other.m_line_type),
      m_read_only(other.m_read_only) {}

bool InputField::accepts(ContentType type, LineType line_type, const std::u32string& text, char32_t c) {
    if (c == '\n')
        return line_type == LineType::MultiLineNewline && type != ContentType::IntegerNumber &&
               type != ContentType::DecimalNumber && type != ContentType::Pin;
    if (c < 0x20 || c == 0x7F) return false;
    switch (type) {
        case ContentType::Standard:
        case ContentType::Password: return true;
        case ContentType::Pin: return is_digit(c);
        case ContentType::IntegerNumber: return is_digit(c) || (c == '-' && text.empty());
        case ContentType::DecimalNumber:
            if (c == '.') return text.find(U'.') == std::u32string::npos;
            return is_digit(c) || (c == '-' && text.empty());
        case ContentType::Alphanumeric: return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}

void InputField::assign(std::string text, bool notify) {
    std::u32string kept;
    for (char32_t c : decode(text)) {
        if (m_character_limit > 0 && static_cast<int>(kept.size()) >= m_character_limit) break;
        if (accepts(m_content_type, m_line_type, kept, c)) kept.push_back(c);
    }
    std::string value = encode(kept);
    if (value == m_text) {
        show();
        return;
    }
    m_text = std::move(value);
    show();
    // A copy: a listener may set the text again while the others still read this value.
    if (notify) m_on_value_changed.invoke(std::string(m_text));
}

void InputField::set_text_component(Text* text) {
    m_text_component = Ref<Text>(text);
    show();
}

void InputField::set_placeholder(Graphic* placeholder) {
    m_placeholder = Ref<Graphic>(placeholder);
    show();
}

void InputField::set_character_limit(int limit) {
    m_character_limit = limit < 0 ? 0 : limit;
    assign(m_text, true);
}

void InputField::set_content_type(ContentType type) {
    m_content_type = type;
    assign(m_text, true);
}

void InputField::show() {
    if (Text* label = m_text_component.get()) {
        if (m_content_type == ContentType::Password || m_content_type == ContentType::Pin)
            label->set_text(std::string(decode(m_text).size(), '*'));
        else
            label->set_text(m_text);
    }
    if (Graphic* placeholder = m_placeholder.get()) placeholder->set_enabled(m_text.empty());
}

void InputField::activate_input_field() {
    if (m_focused || !is_active_and_enabled() || !is_interactable() || m_read_only) return;
    m_focused = true;
}

void InputField::deactivate_input_field() {
    if (!m_focused) return;
    m_focused = false;
    m_on_end_edit.invoke(std::string(m_text));
}

void InputField::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    if (EventSystem* system = EventSystem::current()) system->set_selected_game_object(game_object());
    activate_input_field();
}

void InputField::OnDeselect() {
    deactivate_input_field();
    Selectable::OnDeselect();
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    assign(m_text, false);  // a template's text passes the same filter
}

void InputField::OnDisable() {
    // Quietly: the objects listening may be going away with this one.
    m_focused = false;
    Selectable::OnDisable();
}

void InputField::append(std::string_view typed) {
    std::u32string text = decode(m_text);
    bool changed = false;
    for (char32_t c : decode(typed)) {
        if (m_character_limit > 0 && static_cast<int>(text.size()) >= m_character_limit) break;
        if (!accepts(m_content_type, m_line_type, text, c)) continue;
        text.push_back(c);
        changed = true;
    }
    if (changed) assign(encode(text), true);
}

void InputField::backspace() {
    std::u32string text = decode(m_text);
    if (text.empty()) return;
    text.pop_back();
    assign(encode(text), true);
}

void InputField::Update() {
    if (!m_focused) return;
    Runtime* runtime = Runtime::current();
    if (!runtime) return;
    Ref<InputField> self(this);
    const std::vector<InputEvent> events = runtime->input().events();
    for (const InputEvent& e : events) {
        if (!self || !m_focused) return;  // a listener ended the edit or destroyed the field
        if (e.type == InputEvent::Type::Text) {
            append(e.text);
        } else if (e.type == InputEvent::Type::Key && e.key.down) {
            if (e.key.key == Key::Backspace) {
                backspace();
            } else if (e.key.key == Key::Enter) {
                if (m_line_type == LineType::MultiLineNewline)
                    append("\n");
                else
                    deactivate_input_field();
            } else if (e.key.key == Key::Escape) {
                deactivate_input_field();
            }
        }
    }
}

}  // namespace engine
