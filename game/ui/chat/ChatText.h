#pragma once
// Texts of the order chat: the player's shown name, the name put into a
// script line, and outside text made safe for rich-text labels.
#include <string>
#include <string_view>

namespace Tallowin::Game {

// Outside text (nicknames, server messages) shown as it stands: every "<"
// is followed by an empty bold pair, so no tag can start there.
std::string EscapeRichText(std::string_view text);

// Replaces each literal "{0}" with value; other braces stay as they are.
std::string ReplacePlaceholder(std::string_view text, std::string_view value);

// The account's WeChat nickname, else its nickname, with every "游客" removed.
std::string ChatPlayerName(std::string_view wxnickname, std::string_view nickname);

}  // namespace Tallowin::Game
