/*
 * Builds the chat's strings by copying pieces of the input into a new one, leaving the input
 * untouched.
 */
#include "game/ui/chat/ChatText.h"

namespace Tallowin::Game {

std::string EscapeRichText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out.push_back(c);
        // "a<b>" becomes "a<<b></b>b>": the player's "<" no longer stands directly before a tag
        // name.
        if (c == '<') out += "<b></b>";
    }
    return out;
}

std::string ReplacePlaceholder(std::string_view text, std::string_view value) {
    static constexpr std::string_view kHole = "{0}";
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(kHole); at != std::string_view::npos; at = text.find(kHole, from)) {
        out.append(text.substr(from, at - from));
        out.append(value);
        // Continues behind the hole in the source text, never inside the inserted value, so a name
        // that itself contains "{0}" is not expanded again and cannot loop. "Hi {0}!" with "Li"
        // gives "Hi Li!".
        from = at + kHole.size();
    }
    out.append(text.substr(from));
    return out;
}

std::string ChatPlayerName(std::string_view wxnickname, std::string_view nickname) {
    static constexpr std::string_view kGuest = "游客";
    const std::string_view name = wxnickname.empty() ? nickname : wxnickname;
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = name.find(kGuest); at != std::string_view::npos; at = name.find(kGuest, from)) {
        out.append(name.substr(from, at - from));
        from = at + kGuest.size();
    }
    out.append(name.substr(from));
    return out;
}

}  // namespace Tallowin::Game
