/*
 * Turns a speed and a frame's time step into movement over a list of local positions. Update picks
 * the clock and hands a distance to advance, which spends it point by point and raises the events.
 * m_target is the index being headed for, equal to the point count once the end is reached.
 */
#include "engine/anim/WaypointFollower.h"

#include "engine/scene/Runtime.h"
#include "engine/scene/Transform.h"

namespace engine {

// The listeners of both events are left out, so a copy starts with none; it keeps the target index
// and the paused flag.
WaypointFollower::WaypointFollower(const WaypointFollower& other)
    : Component(other),
      m_points(other.m_points),
      m_speed(other.m_speed),
      m_loop(other.m_loop),
      m_real_time(other.m_real_time),
      m_paused(other.m_paused),
      m_target(other.m_target) {}

void WaypointFollower::set_points(std::vector<Vec3> points) {
    m_points = std::move(points);
    m_target = 0;
}

void WaypointFollower::restart() {
    if (m_points.empty()) return;
    transform().set_local_position(m_points.front());
    m_target = 1;  // on a one-point path: already at its end
}

void WaypointFollower::Update() {
    if (m_paused || m_speed <= 0 || m_points.empty()) return;
    const Clock& clock = Runtime::get().clock();
    const float dt = m_real_time ? clock.unscaled_delta_time() : clock.delta_time();
    if (dt > 0) advance(m_speed * dt);
}

void WaypointFollower::advance(float distance) {
    const int count = static_cast<int>(m_points.size());
    // Each point is reached at most once a step, so a path of equal points
    // that loops cannot hold the frame.
    for (int passed = 0; passed <= count && !m_paused && distance > 0; ++passed) {
        if (m_target >= count) {
            if (!m_loop) return;
            m_target = 0;
        }
        const Vec3 here = transform().local_position();
        const Vec3 goal = m_points[static_cast<std::size_t>(m_target)];
        const Vec3 way = goal - here;
        const float length = way.length();
        // With 60 units to spend and 100 to go it covers 0.6 of the way; the strict test also
        // keeps a zero length out of the division.
        if (length > distance) {
            transform().set_local_position(here + way * (distance / length));
            return;
        }
        transform().set_local_position(goal);
        distance -= length;
        // Counted up before the listeners run, so a restart() from one of them is not overwritten.
        const int reached = m_target++;
        m_point_reached.invoke(reached);
        // Looks at m_target again, since a listener may have changed it; pausing first lets a
        // finished listener resume.
        if (reached == count - 1 && m_target == count) {
            if (!m_loop) m_paused = true;
            m_finished.invoke();
        }
    }
}

FieldTable WaypointFollower::Fields() {
    return {field("points", &WaypointFollower::m_points), field("speed", &WaypointFollower::m_speed),
            field("loop", &WaypointFollower::m_loop), field("realTime", &WaypointFollower::m_real_time),
            field("startPaused", &WaypointFollower::m_paused)};
}

}  // namespace engine
