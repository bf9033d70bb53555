#pragma once
// The drawing benchmarks' common scene: 1,000 widgets of 24x24 in a grid of
// 25 columns on one canvas, and the small opaque image they show.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/image/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/canvas/Canvas.h"

namespace bench_support {

inline std::shared_ptr<engine::Texture> SolidTexture(int side, std::uint8_t alpha) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * side * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<std::uint8_t>(i % 251);
        rgba[i + 1] = 160;
        rgba[i + 2] = 80;
        rgba[i + 3] = alpha;
    }
    return engine::Texture::from_rgba("bench", side, side, rgba);
}

// The canvas's root; fill(widget, index) gives each widget what it shows.
template <typename Fill>
engine::GameObject* AddWidgetGrid(Fill&& fill) {
    engine::GameObject* root = engine::GameObject::create_ui("Canvas");
    root->add_component<engine::Canvas>();
    for (int i = 0; i < 1000; ++i) {
        engine::GameObject* o = engine::GameObject::create_ui("Widget", root);
        engine::Transform& t = o->transform();
        t.set_anchor_min({0, 0});
        t.set_anchor_max({0, 0});
        t.set_size_delta({24, 24});
        t.set_anchored_position({20 + static_cast<float>(i % 25) * 28, 20 + static_cast<float>(i / 25) * 30});
        fill(*o, i);
    }
    return root;
}

}  // namespace bench_support
