/*
 * Collects labels from the registered sources and draws them as wrapped rows from the top of the
 * screen down. Each draw asks the sources anew through labels(), wraps each text to the screen's
 * width and stops at the first row that does not fit. Nothing is kept between frames but the
 * sources and the next id.
 */
#include "engine/render/scene/ImmediateText.h"

#include <algorithm>
#include <cmath>

#include "engine/render/backend/Renderer.h"
#include "engine/scene/Runtime.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Rows of at most width pixels, broken between code points.
std::vector<std::string> wrap(Renderer& renderer, const std::string& text, int size, float width) {
    // With advances of 10 and a width of 25, "abcde" becomes "ab", "cd", "e".
    std::vector<std::string> rows;
    std::string row;
    float used = 0;
    const std::vector<float> advances = renderer.char_advances(text, size);
    std::size_t index = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char32_t code = next_code_point(text, at);
        const float advance = index < advances.size() ? advances[index] : 0;
        // Counted for line breaks too, to keep advances and code points in step.
        ++index;
        if (code == U'\n') {
            rows.push_back(std::move(row));
            row.clear();
            used = 0;
            continue;
        }
        // A character wider than the whole width still gets a row, because an empty row is never
        // broken.
        if (used + advance > width && !row.empty()) {
            rows.push_back(std::move(row));
            row.clear();
            used = 0;
        }
        append_utf8(row, code);
        used += advance;
    }
    // Empty text gives one empty row, while a line break at the end adds none.
    if (!row.empty() || rows.empty()) rows.push_back(std::move(row));
    return rows;
}

}  // namespace

ImmediateText* ImmediateText::current() {
    Runtime* runtime = Runtime::current();
    return runtime ? &runtime->service<ImmediateText>() : nullptr;
}

int ImmediateText::add_source(Source source) {
    // Ids only go up, so an old id cannot remove a newer source.
    const int id = m_next_id++;
    m_sources.push_back({id, std::move(source)});
    return id;
}

void ImmediateText::remove_source(int id) {
    std::erase_if(m_sources, [id](const Entry& entry) { return entry.id == id; });
}

std::vector<ImmediateText::Label> ImmediateText::labels() const {
    std::vector<Label> out;
    // A copy: a source may take itself out while it is asked.
    const std::vector<Entry> sources = m_sources;
    for (const Entry& entry : sources)
        if (entry.source) entry.source(out);
    return out;
}

void ImmediateText::draw(Renderer& renderer) const {
    if (m_sources.empty()) return;
    const std::vector<Label> all = labels();
    if (all.empty()) return;
    const float height = static_cast<float>(renderer.height());
    const float width = static_cast<float>(renderer.width());
    // A height of 1280 gives size 22 and margin 4.4; at 640 the computed 11 is raised to 12.
    const int size = std::max(12, static_cast<int>(std::lround(height / 1280.0f * 22.0f)));
    const float margin = std::max(2.0f, static_cast<float>(size) / 5.0f);
    const float row_height = renderer.line_height(size);
    // A clip left from earlier drawing would cut the labels.
    renderer.set_clip(std::nullopt);
    float y = margin;
    for (const Label& label : all) {
        std::vector<std::string> rows = wrap(renderer, label.text, size, width - 4 * margin);
        if (rows.size() > static_cast<std::size_t>(kMaxRows)) {
            // Five rows become three, the third ending in the ellipsis.
            rows.resize(kMaxRows);
            rows.back() += "…";
        }
        for (const std::string& row : rows) {
            if (y + row_height > height) return;
            const float row_width = renderer.measure_text(row, size).x;
            renderer.fill_rect(Rect(0, y, std::min(width, row_width + 2 * margin), row_height), Color(0, 0, 0, 0.6f));
            renderer.draw_text(row, Vec2(margin, y), size, label.color);
            y += row_height;
        }
    }
}

}  // namespace engine
