#pragma once
// A small 2D skeletal animation model: a tree of bones, slots that hang an
// image on a bone, and named animations of key-framed bone and slot
// timelines. SkeletonData is the shared, read-only description;
// AnimationState plays animations on tracks over it and poses a Skeleton.
//
//   {"asset": "SkeletonData", "name": "carrot", "pixelsPerUnit": 100,
//    "bones": [{"name": "root"}, {"name": "leaf", "parent": "root", "y": 0.2, "rotation": 0, "scale": [1, 1]}],
//    "slots": [{"name": "sprout", "bone": "leaf", "image": "sprout.svg", "visible": true}],
//    "animations": {"grow": {"duration": 1.2,
//      "bones": {"leaf": {"rotate": [[0, 0], [0.6, 6], [1.2, 0]], "translate": [[0, 0, 0]], "scale": [[0, 1, 1]]}},
//      "slots": {"sprout": {"visible": [[0, 1]], "alpha": [[0, 1]]}}}}}
//
// Keys are [time, value...], interpolated linearly (visibility steps). An
// animation sets only what its timelines name; the rest keeps the set-up pose.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/platform/Math.h"

namespace engine {

class Sprite;

struct SkeletonBoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone, -1 for a root
    Vec2 position;
    float rotation = 0;  // degrees
    Vec2 scale{1, 1};
};

struct SkeletonSlotData {
    std::string name;
    int bone = 0;
    std::shared_ptr<Sprite> sprite;  // null: the slot draws nothing
    Vec2 offset;                     // from the bone, in its space
    float rotation = 0;
    Vec2 scale{1, 1};
    bool visible = true;
    Color color = Color::white();
};

struct SkeletonKey {
    float time = 0;
    float values[2] = {0, 0};
};

enum class SkeletonTimelineKind { Rotate, Translate, Scale, Visible, Alpha };

struct SkeletonTimeline {
    SkeletonTimelineKind kind = SkeletonTimelineKind::Rotate;
    int target = 0;  // bone index, or slot index for Visible and Alpha
    std::vector<SkeletonKey> keys;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0;
    std::vector<SkeletonTimeline> timelines;
};

class SkeletonData {
public:
    // Loads an image named by a slot; may return null.
    using ImageLoader = std::function<std::shared_ptr<Sprite>(const std::string& image, float pixels_per_unit)>;

    // Null, logged, when the description is malformed (unknown parent or
    // bone, a bone whose parent comes later, an animation without keys).
    static std::shared_ptr<SkeletonData> from_json(const std::string& name, const nlohmann::json& json,
                                                   const ImageLoader& images);

    const std::string& name() const { return m_name; }
    const std::vector<SkeletonBoneData>& bones() const { return m_bones; }
    const std::vector<SkeletonSlotData>& slots() const { return m_slots; }
    const std::vector<SkeletonAnimationData>& animations() const { return m_animations; }
    const SkeletonAnimationData* find_animation(std::string_view name) const;
    int find_bone(std::string_view name) const;
    int find_slot(std::string_view name) const;

    // Built in code (tests, tools).
    SkeletonData(std::string name, std::vector<SkeletonBoneData> bones, std::vector<SkeletonSlotData> slots,
                 std::vector<SkeletonAnimationData> animations);

private:
    std::string m_name;
    std::vector<SkeletonBoneData> m_bones;
    std::vector<SkeletonSlotData> m_slots;
    std::vector<SkeletonAnimationData> m_animations;
};

// The current pose of a skeleton: local bone values and slot state, and
// the bones' matrices in the skeleton's space after update_world_transform().
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const std::shared_ptr<const SkeletonData>& data() const { return m_data; }
    void set_to_setup_pose();
    void update_world_transform();

    struct Bone {
        Vec2 position;
        float rotation = 0;
        Vec2 scale{1, 1};
        Affine2D world;
    };
    struct Slot {
        bool visible = true;
        float alpha = 1;
    };
    std::vector<Bone>& bones() { return m_bones; }
    const std::vector<Bone>& bones() const { return m_bones; }
    std::vector<Slot>& slots() { return m_slots; }
    const std::vector<Slot>& slots() const { return m_slots; }
    // The matrix that places a slot's image in the skeleton's space.
    Affine2D slot_matrix(int slot) const;

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Bone> m_bones;
    std::vector<Slot> m_slots;
};

// One animation playing on a track.
class TrackEntry {
public:
    std::uint64_t id() const { return m_id; }
    int track_index() const { return m_track; }
    const std::string& animation_name() const { return m_animation->name; }
    const SkeletonAnimationData& animation() const { return *m_animation; }
    bool loop() const { return m_loop; }
    // Seconds since the entry started playing.
    float track_time() const { return m_time; }
    // Whether a non-looping entry has reached its end.
    bool is_complete() const { return !m_loop && m_time >= m_animation->duration; }

private:
    friend class AnimationState;
    std::uint64_t m_id = 0;
    int m_track = 0;
    const SkeletonAnimationData* m_animation = nullptr;
    bool m_loop = false;
    float m_time = 0;
    float m_delay = 0;
    int m_completions = 0;
};

// Plays animations on numbered tracks; higher tracks are applied over lower
// ones. Completion listeners hear an entry each time it reaches the end of
// its animation (every loop for a looping entry, once otherwise), in the
// update that crosses it, so a manual clock sees them deterministically.
class AnimationState {
public:
    using CompleteListener = std::function<void(const TrackEntry&)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& data() const { return m_data; }

    // Starts an animation now, replacing the track's entry and its queue.
    // Null, logged, for an unknown name.
    TrackEntry* set_animation(int track, std::string_view name, bool loop);
    // Queues an animation after the track's last entry: delay > 0 is seconds
    // after that entry starts, delay <= 0 is that many seconds before it
    // completes. Starts at once on an empty track (after delay, if positive).
    TrackEntry* add_animation(int track, std::string_view name, bool loop, float delay);
    void clear_tracks();
    void clear_track(int track);
    // The entry playing on a track, or null.
    TrackEntry* current(int track) const;

    void update(float seconds);
    // Poses the skeleton: the set-up pose, then each track's entry in track order.
    void apply(Skeleton& skeleton) const;

    int add_complete_listener(CompleteListener listener);
    bool remove_complete_listener(int id);
    int complete_listener_count() const { return static_cast<int>(m_listeners.size()); }

private:
    struct Track {
        std::shared_ptr<TrackEntry> entry;
        std::vector<std::shared_ptr<TrackEntry>> queue;
        float wait = 0;  // time an empty track has waited for its first queued entry
    };
    std::shared_ptr<TrackEntry> make_entry(int track, std::string_view name, bool loop);
    Track& track(int index);
    void notify_complete(const TrackEntry& entry);

    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Track> m_tracks;
    std::vector<std::pair<int, CompleteListener>> m_listeners;
    int m_next_listener = 1;
    std::uint64_t m_next_entry = 1;
};

}  // namespace engine
