#pragma once
// Where a line of text may break. Between two wide (CJK) characters, after a
// space, and between a wide and a narrow character; never inside a run of
// narrow letters. Closing punctuation (。，！？、」）… and their kin) never
// starts a line and an opening bracket never ends one, so a break that would
// do either is not a break opportunity.

namespace engine {

// Closing punctuation: it stays on the line of the character before it.
bool is_no_line_start(char32_t c);
// Opening brackets and quotes: they stay on the line of the character after them.
bool is_no_line_end(char32_t c);

// Whether a line may end after `before` and the next begin with `after`.
bool can_break_between(char32_t before, char32_t after);

}  // namespace engine
