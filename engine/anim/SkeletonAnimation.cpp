/*
 * Binds shared skeleton data to a skeleton and an animation state of its own and draws the result.
 * Data passes through set_skeleton_data to initialize, which makes both parts or clears both, so a
 * null skeleton elsewhere means there is nothing to play or draw. Update hands the clock's step to
 * advance, which moves the state and writes it into the skeleton; draw then only reads that pose.
 */
#include "engine/anim/SkeletonAnimation.h"

#include "engine/render/backend/Renderer.h"
#include "engine/render/image/Sprite.h"
#include "engine/render/scene/SpriteRenderer.h"
#include "engine/render/scene/WorldView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace engine {

// The data is shared, but the copy builds its own skeleton and an empty state, so the other's
// tracks, listeners and pose do not come along.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Drawable(other), m_time_scale(other.m_time_scale), m_real_time(other.m_real_time), m_color(other.m_color) {
    set_skeleton_data(other.m_data);
}

void SkeletonAnimation::set_skeleton_data(std::shared_ptr<const SkeletonData> data) {
    m_data = std::move(data);
    initialize(true);
}

void SkeletonAnimation::initialize(bool overwrite) {
    if (!m_data) {
        m_skeleton.reset();
        m_state.reset();
        return;
    }
    m_skeleton = std::make_unique<Skeleton>(m_data);
    // Without overwrite, a state made from the same data survives with its tracks, and the apply
    // below puts them on the new skeleton.
    if (overwrite || !m_state || m_state->data() != m_data) m_state = std::make_unique<AnimationState>(m_data);
    m_state->apply(*m_skeleton);
}

void SkeletonAnimation::clear_state() {
    if (m_state) m_state->clear_tracks();
}

void SkeletonAnimation::advance(float seconds) {
    if (!m_state || !m_skeleton) return;
    m_state->update(seconds * m_time_scale);
    // A completion listener may have swapped the data.
    if (m_state && m_skeleton) m_state->apply(*m_skeleton);
}

void SkeletonAnimation::Update() {
    const Clock& clock = Runtime::get().clock();
    advance(m_real_time ? clock.unscaled_delta_time() : clock.delta_time());
}

void SkeletonAnimation::draw(Renderer& renderer, const WorldView& view) const {
    if (!m_skeleton || m_color.a <= 0) return;
    const Affine2D object = transform().world_matrix();
    const auto& slots = m_data->slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const auto& pose = m_skeleton->slots()[i];
        const auto& sprite = slots[i].sprite;
        if (!pose.visible || pose.alpha <= 0 || !sprite) continue;
        const Affine2D m = object * m_skeleton->slot_matrix(static_cast<int>(i));
        const Vec2 size = sprite->world_size();
        // The pivot becomes the origin: a 2 by 4 sprite with pivot (0.5, 0) spans x from -1 to 1
        // and y from 0 to 4.
        const Vec2 lo{-sprite->pivot().x * size.x, -sprite->pivot().y * size.y};
        const Vec2 hi = lo + size;
        const std::array<Vec2, 4> corners{
            view.to_pixels(m.apply({lo.x, lo.y, 0})), view.to_pixels(m.apply({hi.x, lo.y, 0})),
            view.to_pixels(m.apply({hi.x, hi.y, 0})), view.to_pixels(m.apply({lo.x, hi.y, 0}))};
        Color tint = m_color * slots[i].color;
        tint.a *= pose.alpha;
        draw_sprite_quad(renderer, *sprite, corners, tint);
    }
}

FieldTable SkeletonAnimation::Fields() {
    return {property("time_scale", &SkeletonAnimation::set_time_scale),
            property("real_time", &SkeletonAnimation::set_real_time), property("color", &SkeletonAnimation::set_color),
            property("sorting_order", &Drawable::set_sorting_order)};
}

}  // namespace engine
