#pragma once
// Moves its object along a list of waypoints at a steady speed. The points
// are local positions in the space of the object's parent, so a path can be
// authored beside the object in a template. A new follower heads for the
// first point from wherever it stands; restart() puts it on the first point
// and heads for the second.
//
// Each point arrived at raises point_reached with its index (several in one
// frame when a step passes more than one). The last point raises finished:
// a one-way follower then stops there and pauses itself, so its owner can
// tell an idle follower from a moving one by is_paused(); a looping one
// heads for the first point again. Listeners may pause, resume or restart.
//
//   {"type": "WaypointFollower", "points": [[-500, 200], [0, 350], [500, 200]],
//    "speed": 120, "loop": false, "startPaused": true}
#include <vector>

#include "engine/platform/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/events/UiEvent.h"

namespace engine {

class WaypointFollower : public Component {
public:
    WaypointFollower() = default;
    WaypointFollower(const WaypointFollower& other);

    const std::vector<Vec3>& points() const { return m_points; }
    // A new path: the follower heads for its first point.
    void set_points(std::vector<Vec3> points);
    // Local units per second; zero or less stands still.
    float speed() const { return m_speed; }
    void set_speed(float speed) { m_speed = speed; }
    bool loop() const { return m_loop; }
    void set_loop(bool on) { m_loop = on; }
    // Unscaled time instead of game time.
    bool real_time() const { return m_real_time; }
    void set_real_time(bool on) { m_real_time = on; }

    void pause() { m_paused = true; }
    void resume() { m_paused = false; }
    bool is_paused() const { return m_paused; }
    // To the first point, heading for the second; the paused flag is kept.
    void restart();
    // The point it heads for; points().size() once a one-way trip is over.
    int target_index() const { return m_target; }

    UiEvent<int>& point_reached() { return m_point_reached; }
    UiEvent<>& finished() { return m_finished; }

    static FieldTable Fields();

protected:
    void Update() override;

private:
    // Moves up to distance along the path; answers whether it moved at all.
    void advance(float distance);

    std::vector<Vec3> m_points;
    float m_speed = 1;
    bool m_loop = false;
    bool m_real_time = false;
    bool m_paused = false;
    int m_target = 0;
    UiEvent<int> m_point_reached;
    UiEvent<> m_finished;
};

}  // namespace engine
