#pragma once
// Plays a skeleton on its object: the animation state advances with the
// engine clock in Update (scaled time unless real_time), and the posed
// slots draw as sprites in the object's space. Without data it draws and
// plays nothing.
#include <memory>

#include "engine/anim/Skeleton.h"
#include "engine/render/scene/Drawable.h"
#include "engine/scene/Fields.h"

namespace engine {

class SkeletonAnimation : public Drawable {
public:
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& other);

    const std::shared_ptr<const SkeletonData>& skeleton_data() const { return m_data; }
    // New data makes a new skeleton and a new, empty animation state.
    void set_skeleton_data(std::shared_ptr<const SkeletonData> data);
    // Null without data.
    AnimationState* state() { return m_state.get(); }
    Skeleton* skeleton() { return m_skeleton.get(); }
    // Builds the skeleton and state again from the data; with overwrite the
    // old state (its tracks and listeners) is dropped even when data is unchanged.
    void initialize(bool overwrite);
    void clear_state();

    float time_scale() const { return m_time_scale; }
    void set_time_scale(float scale) { m_time_scale = scale; }
    void set_real_time(bool real_time) { m_real_time = real_time; }
    Color color() const { return m_color; }
    void set_color(Color color) { m_color = color; }

    // Advances the state and poses the skeleton; Update calls it with the clock's step.
    void advance(float seconds);
    void draw(Renderer& renderer, const WorldView& view) const override;

    static FieldTable Fields();

protected:
    void Update() override;

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::unique_ptr<Skeleton> m_skeleton;
    std::unique_ptr<AnimationState> m_state;
    float m_time_scale = 1;
    bool m_real_time = false;
    Color m_color = Color::white();
};

}  // namespace engine
