#pragma once
// A text pass drawn over everything else in the frame, canvases included:
// developer read-outs (log lines, memory figures) that are asked for anew
// each frame instead of living in the scene. Each source adds its labels
// when the frame is drawn; labels go top-left down, in the order the
// sources were added, on a dark band so that they read over any picture.
// A label wider than the screen wraps (at most kMaxRows rows); labels past
// the bottom of the screen are not drawn.
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/Math.h"

namespace engine {

class Renderer;
class Runtime;

class ImmediateText {
public:
    static constexpr int kMaxRows = 3;

    struct Label {
        std::string text;
        Color color = Color::white();
    };
    using Source = std::function<void(std::vector<Label>&)>;

    explicit ImmediateText(Runtime& /*runtime*/) {}

    // The live runtime's pass, made on first use; null outside a runtime.
    static ImmediateText* current();

    int add_source(Source source);
    void remove_source(int id);
    bool has_sources() const { return !m_sources.empty(); }

    // What the pass draws now: every source's labels, in order.
    std::vector<Label> labels() const;
    void draw(Renderer& renderer) const;

private:
    struct Entry {
        int id;
        Source source;
    };
    std::vector<Entry> m_sources;
    int m_next_id = 1;
};

}  // namespace engine
