/*
 * Carries out the toolkit's random draws, scene object changes and date conversions, keeping no
 * state between calls. The scene helpers do nothing for a null object, and SetAllLayer reaches a
 * whole subtree through IterateSceneObject. The two date conversions use the same epoch and tick
 * scale: one rounds ticks to milliseconds, the other checks the range before turning milliseconds
 * back into ticks.
 */
#include "framework/ui/tobrik/Extensions.h"

#include <charconv>
#include <cmath>
#include <deque>
#include <limits>

#include <openssl/rand.h>

#include "engine/text/Numbers.h"
#include "framework/core/log/Log.h"

namespace Tobrik {

std::uint32_t IListExtensions::SecureBelow(std::uint32_t bound) {
    // Below 2 the only possible answer is 0, and a bound of 0 would divide by zero in the limit.
    if (bound < 2) return 0;
    // Draws of 32 bits, rejecting the top values that would bias the remainder.
    const std::uint32_t limit =
        std::numeric_limits<std::uint32_t>::max() - std::numeric_limits<std::uint32_t>::max() % bound;
    // At least about half of all draws are accepted for any bound, so 64 rejections in a row are
    // practically impossible; the cap guarantees that the loop ends.
    for (int tries = 0; tries < 64; ++tries) {
        std::uint32_t value = 0;
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&value), sizeof value) != 1) break;
        // The limit is a multiple of bound, so each remainder is equally likely. For bound 10 it
        // is 4294967290, and the six values from there up are drawn again.
        if (value < limit) return value % bound;
    }
    Morvik::Log::e("IListExtensions.Shuffle: the random source failed");
    return 0;
}

engine::Transform* SceneObjectExtensions::rectTransform(const engine::Component* component) {
    if (!component || !component->game_object()) return nullptr;
    engine::Transform& t = component->transform();
    return t.is_rect() ? &t : nullptr;
}

void SceneObjectExtensions::IterateSceneObject(engine::GameObject* object,
                                               const std::function<void(engine::GameObject*)>& handler) {
    if (!object) return;
    std::deque<engine::GameObject*> queue{object};
    while (!queue.empty()) {
        engine::GameObject* next = queue.front();
        queue.pop_front();
        // Children are queued before the handler sees their parent, so a handler that adds
        // children to it does not lengthen the walk.
        for (int i = 0; i < next->child_count(); ++i)
            if (engine::GameObject* c = next->child(i)) queue.push_back(c);
        if (handler) handler(next);
    }
}

void SceneObjectExtensions::SetAllLayer(engine::GameObject* object, int layer) {
    IterateSceneObject(object, [layer](engine::GameObject* o) { o->set_layer(layer); });
}

void SceneObjectExtensions::Reset(engine::GameObject* object) {
    ResetLocalPos(object);
    ResetLocalScale(object);
    ResetLocalAngle(object);
}
void SceneObjectExtensions::ResetLocalAngle(engine::GameObject* object) {
    if (object) object->transform().set_local_rotation(0);
}
void SceneObjectExtensions::ResetLocalPos(engine::GameObject* object) {
    if (object) object->transform().set_local_position({});
}
void SceneObjectExtensions::ResetLocalScale(engine::GameObject* object) {
    if (object) object->transform().set_local_scale(engine::Vec3::one());
}
// Rotation is about z only in this engine.
void SceneObjectExtensions::SetAngle(engine::GameObject* object, engine::Vec3 angles) {
    if (object) object->transform().set_local_rotation(angles.z);
}
void SceneObjectExtensions::SetLocalPos(engine::GameObject* object, engine::Vec3 position) {
    if (object) object->transform().set_local_position(position);
}
void SceneObjectExtensions::SetPos(engine::GameObject* object, engine::Vec3 position) {
    if (object) object->transform().set_position(position);
}

std::string DateTimeExtensions::ToTimeStamp(const Morvik::DateTime& date) {
    const std::int64_t ticks = date.Ticks() - Morvik::DateTime::EpochTicks;
    const std::int64_t per_ms = Morvik::TimeSpan::TicksPerMillisecond;
    std::int64_t ms = ticks / per_ms;
    std::int64_t rest = ticks % per_ms;
    // Division truncates toward zero, so a date before 1970 can leave a negative rest; borrowing a
    // millisecond makes it positive. If per_ms is 10000, -15000 ticks give -1 and -5000, which
    // become -2 and 5000, a half that stays at the even -2.
    if (rest < 0) {
        rest += per_ms;
        --ms;
    }
    if (rest * 2 > per_ms || (rest * 2 == per_ms && ms % 2 != 0)) ++ms;  // halves to even
    return std::to_string(ms);
}

std::optional<Morvik::DateTime> DateTimeExtensions::GetTimeFromTimestamp(std::string_view text) {
    std::int64_t ms = 0;
    if (!engine::parse_number(text, ms)) {
        Morvik::Log::w("GetTimeFromTimestamp: not a time stamp: {0}", std::string(text));
        return std::nullopt;
    }
    const std::int64_t per_ms = Morvik::TimeSpan::TicksPerMillisecond;
    // The limits are in milliseconds so that the test comes before the multiplication, which a
    // huge input would overflow.
    const std::int64_t max_ms = (Morvik::DateTime::MaxTicks - Morvik::DateTime::EpochTicks) / per_ms;
    const std::int64_t min_ms = -Morvik::DateTime::EpochTicks / per_ms;
    std::optional<Morvik::DateTime> date = ms >= min_ms && ms <= max_ms
                                               ? Morvik::DateTime::FromTicks(Morvik::DateTime::EpochTicks + ms * per_ms)
                                               : std::nullopt;
    if (!date) Morvik::Log::w("GetTimeFromTimestamp: out of range: {0}", std::string(text));
    return date;
}

bool Platform::IsLinuxSystem() {
#if defined(__unix__) || defined(__APPLE__)
    // Settled at compile time by the target's predefined macros; the running system is not asked.
    return true;
#else
    return false;
#endif
}

}  // namespace Tobrik
