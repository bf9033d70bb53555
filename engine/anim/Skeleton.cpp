/*
 * Parses JSON into shared skeleton data, then plays its animations and turns them into bone
 * matrices. from_json() checks names and key lists and turns bone and slot names into indices,
 * which the posing code uses without further checks. On each frame a caller runs
 * AnimationState::update() to move time on, report completions and start queued entries, then
 * apply() to write the sampled values into a Skeleton and rebuild its matrices. Track entries
 * point straight into the SkeletonData, which the state keeps alive by holding its shared pointer.
 * Completion listeners run in the middle of update() and may change the tracks, so that loop looks
 * its track up again after calling them.
 */
#include "engine/anim/Skeleton.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/platform/LogSink.h"

namespace engine {
namespace {

void log_error(const std::string& text) { LogSink::write(LogKind::Error, text); }

// A value that is missing, not an array, not exactly two long or not numeric gives the whole
// fallback; one good component is not kept by itself.
Vec2 read_vec2(const nlohmann::json& json, const char* key, Vec2 fallback) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number())
        return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// find() gives end() on JSON that is not an object, so this returns the fallback there too;
// from_json() relies on that when it reads an animation's duration before checking the entry's
// type.
float read_float(const nlohmann::json& json, const char* key, float fallback) {
    auto it = json.find(key);
    return it != json.end() && it->is_number() ? it->get<float>() : fallback;
}

// Keys [time, v0, (v1)]; false for a list that is empty or not made of keys.
bool read_keys(const nlohmann::json& json, int values, std::vector<SkeletonKey>& out) {
    if (!json.is_array() || json.empty()) return false;
    for (const auto& key : json) {
        // The time comes on top of the values: a translate key has values = 2 and needs exactly
        // three numbers, such as [0.6, 1, 2].
        if (!key.is_array() || static_cast<int>(key.size()) != values + 1) return false;
        SkeletonKey k;
        for (int i = 0; i <= values; ++i)
            if (!key[i].is_number()) return false;
        k.time = key[0].get<float>();
        for (int i = 0; i < values; ++i) k.values[i] = key[i + 1].get<float>();
        // Times may repeat but not go back, since sample() does a binary search on them. Two keys
        // at the same time in the middle of a list make a jump. On failure out keeps the keys read
        // so far, so the caller must discard it.
        if (!out.empty() && k.time < out.back().time) return false;
        out.push_back(k);
    }
    return true;
}

// The value of a timeline at a time: linear between keys, held outside them.
void sample(const SkeletonTimeline& timeline, float time, float out[2]) {
    const auto& keys = timeline.keys;
    // The list must not be empty, which read_keys() ensures for parsed data. This test and the one
    // for the last key leave only times strictly inside the range, so the search below finds a key
    // that has another before it.
    if (time <= keys.front().time || keys.size() == 1) {
        out[0] = keys.front().values[0];
        out[1] = keys.front().values[1];
        return;
    }
    if (time >= keys.back().time) {
        out[0] = keys.back().values[0];
        out[1] = keys.back().values[1];
        return;
    }
    // Finds the first key later than the time, so a.time <= time < b.time. With rotate keys [0,
    // 0], [0.6, 6], [1.2, 0] and time 0.9, b is the key at 1.2, a the one at 0.6, t is 0.5 and the
    // result 3.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const SkeletonKey& key) { return t < key.time; });
    const SkeletonKey& b = *next;
    const SkeletonKey& a = *(next - 1);
    // Visibility holds the earlier key's value until the next key's time; out[1] is left as the
    // caller set it.
    if (timeline.kind == SkeletonTimelineKind::Visible) {
        out[0] = a.values[0];
        return;
    }
    const float span = b.time - a.time;
    const float t = span > 0 ? (time - a.time) / span : 1;
    out[0] = a.values[0] + (b.values[0] - a.values[0]) * t;
    out[1] = a.values[1] + (b.values[1] - a.values[1]) * t;
}

}  // namespace

SkeletonData::SkeletonData(std::string name, std::vector<SkeletonBoneData> bones, std::vector<SkeletonSlotData> slots,
                           std::vector<SkeletonAnimationData> animations)
    : m_name(std::move(name)),
      m_bones(std::move(bones)),
      m_slots(std::move(slots)),
      m_animations(std::move(animations)) {}

std::shared_ptr<SkeletonData> SkeletonData::from_json(const std::string& name, const nlohmann::json& json,
                                                      const ImageLoader& images) {
    const std::string where = "Skeleton '" + name + "': ";
    if (!json.is_object() || !json.contains("bones") || !json["bones"].is_array() || json["bones"].empty()) {
        log_error(where + "no bones");
        return nullptr;
    }
    const float ppu = read_float(json, "pixelsPerUnit", 100);
    std::vector<SkeletonBoneData> bones;
    // Searches only the bones read so far, which is how a parent is forced to come earlier in the
    // list. Of bones with the same name the first is found.
    auto bone_index = [&bones](std::string_view bone) {
        for (std::size_t i = 0; i < bones.size(); ++i)
            if (bones[i].name == bone) return static_cast<int>(i);
        return -1;
    };
    for (const auto& b : json["bones"]) {
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) {
            log_error(where + "a bone without a name");
            return nullptr;
        }
        SkeletonBoneData bone;
        bone.name = b["name"].get<std::string>();
        if (b.contains("parent")) {
            bone.parent = b["parent"].is_string() ? bone_index(b["parent"].get<std::string>()) : -1;
            // A parent that is given must resolve: a later bone, the bone itself, an unknown name
            // or a value that is not a string rejects the whole skeleton. Only a bone without the
            // "parent" key becomes a root.
            if (bone.parent < 0) {
                log_error(where + "bone '" + bone.name + "' names no earlier parent");
                return nullptr;
            }
        }
        bone.position = {read_float(b, "x", 0), read_float(b, "y", 0)};
        bone.rotation = read_float(b, "rotation", 0);
        bone.scale = read_vec2(b, "scale", {1, 1});
        bones.push_back(std::move(bone));
    }
    std::vector<SkeletonSlotData> slots;
    if (json.contains("slots") && json["slots"].is_array()) {
        for (const auto& s : json["slots"]) {
            SkeletonSlotData slot;
            slot.name = s.value("name", std::string());
            slot.bone = bone_index(s.value("bone", std::string()));
            if (slot.name.empty() || slot.bone < 0) {
                log_error(where + "slot '" + slot.name + "' has no name or no bone");
                return nullptr;
            }
            const std::string image = s.value("image", std::string());
            // The sprite stays null when no image is named or no loader was passed; the slot is
            // still added, so animations can refer to it.
            if (!image.empty() && images) slot.sprite = images(image, ppu);
            slot.offset = {read_float(s, "x", 0), read_float(s, "y", 0)};
            slot.rotation = read_float(s, "rotation", 0);
            slot.scale = read_vec2(s, "scale", {1, 1});
            slot.visible = s.value("visible", true);
            slots.push_back(std::move(slot));
        }
    }
    auto slot_index = [&slots](std::string_view slot) {
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i].name == slot) return static_cast<int>(i);
        return -1;
    };
    std::vector<SkeletonAnimationData> animations;
    if (json.contains("animations") && json["animations"].is_object()) {
        for (const auto& [anim_name, entry] : json["animations"].items()) {
            const nlohmann::json& a = entry;  // a lambda below captures it; clang cannot capture bindings
            SkeletonAnimationData anim;
            anim.name = anim_name;
            // A negative duration counts as 0. The given length is only a minimum, as the keys
            // read below can extend it.
            anim.duration = std::max(0.0f, read_float(a, "duration", 0));
            // Reads the timelines of one group, "bones" or "slots", into anim. A missing group is
            // fine; an unknown target, a kind that does not belong to the group or a bad key list
            // returns false, and the whole skeleton is then rejected.
            auto read_group = [&](const char* group, bool of_slots) {
                if (!a.contains(group)) return true;
                if (!a[group].is_object()) return false;
                for (const auto& [target_name, lines] : a[group].items()) {
                    const int target = of_slots ? slot_index(target_name) : bone_index(target_name);
                    if (target < 0 || !lines.is_object()) return false;
                    for (const auto& [kind_name, keys] : lines.items()) {
                        SkeletonTimeline line;
                        line.target = target;
                        int values = 1;
                        if (!of_slots && kind_name == "rotate") {
                            line.kind = SkeletonTimelineKind::Rotate;
                        } else if (!of_slots && kind_name == "translate") {
                            line.kind = SkeletonTimelineKind::Translate;
                            values = 2;
                        } else if (!of_slots && kind_name == "scale") {
                            line.kind = SkeletonTimelineKind::Scale;
                            values = 2;
                        } else if (of_slots && kind_name == "visible") {
                            line.kind = SkeletonTimelineKind::Visible;
                        } else if (of_slots && kind_name == "alpha") {
                            line.kind = SkeletonTimelineKind::Alpha;
                        } else {
                            return false;
                        }
                        if (!read_keys(keys, values, line.keys)) return false;
                        // The duration covers the last key of each timeline: a duration of 1.2
                        // with a key at 1.5 becomes 1.5, so no key lies beyond the end.
                        anim.duration = std::max(anim.duration, line.keys.back().time);
                        anim.timelines.push_back(std::move(line));
                    }
                }
                return true;
            };
            if (!a.is_object() || !read_group("bones", false) || !read_group("slots", true)) {
                log_error(where + "animation '" + anim_name + "' is malformed");
                return nullptr;
            }
            animations.push_back(std::move(anim));
        }
    }
    // A "name" in the JSON wins over the name passed in, which the error messages use.
    return std::make_shared<SkeletonData>(json.value("name", name), std::move(bones), std::move(slots),
                                          std::move(animations));
}

// The pointer leads into m_animations and is valid only as long as this SkeletonData lives.
const SkeletonAnimationData* SkeletonData::find_animation(std::string_view name) const {
    for (const auto& anim : m_animations)
        if (anim.name == name) return &anim;
    return nullptr;
}

int SkeletonData::find_bone(std::string_view name) const {
    for (std::size_t i = 0; i < m_bones.size(); ++i)
        if (m_bones[i].name == name) return static_cast<int>(i);
    return -1;
}

int SkeletonData::find_slot(std::string_view name) const {
    for (std::size_t i = 0; i < m_slots.size(); ++i)
        if (m_slots[i].name == name) return static_cast<int>(i);
    return -1;
}

// The data must not be null. The matrices are built here too, so slot_matrix() can be used before
// any animation is applied.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {
    set_to_setup_pose();
    update_world_transform();
}

// Resets local values and slot state only; the bones' world matrices keep their old values until
// update_world_transform() runs.
void Skeleton::set_to_setup_pose() {
    m_bones.resize(m_data->bones().size());
    m_slots.resize(m_data->slots().size());
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        const auto& setup = m_data->bones()[i];
        m_bones[i].position = setup.position;
        m_bones[i].rotation = setup.rotation;
        m_bones[i].scale = setup.scale;
    }
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        m_slots[i].visible = m_data->slots()[i].visible;
        m_slots[i].alpha = m_data->slots()[i].color.a;
    }
}

// One forward pass is enough because parents come before their children: the parent's world matrix
// is already the new one when a child multiplies its own onto it. Data built in code must keep
// that order as well.
void Skeleton::update_world_transform() {
    for (std::size_t i = 0; i < m_bones.size(); ++i) {
        Bone& bone = m_bones[i];
        const Affine2D local = Affine2D::trs(Vec3(bone.position), bone.rotation, {bone.scale.x, bone.scale.y, 1});
        const int parent = m_data->bones()[i].parent;
        bone.world = parent >= 0 ? m_bones[static_cast<std::size_t>(parent)].world * local : local;
    }
}

// Uses the bone's matrix from the last update_world_transform(), so changes made to bones() since
// then do not show. The slot must be a valid index.
Affine2D Skeleton::slot_matrix(int slot) const {
    const auto& data = m_data->slots()[static_cast<std::size_t>(slot)];
    return m_bones[static_cast<std::size_t>(data.bone)].world *
           Affine2D::trs(Vec3(data.offset), data.rotation, {data.scale.x, data.scale.y, 1});
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {}

// Null data is treated like an unknown name: logged, and null returned. Ids are used up only by
// entries that are really made, and the entry's clock starts at 0.
std::shared_ptr<TrackEntry> AnimationState::make_entry(int track, std::string_view name, bool loop) {
    const SkeletonAnimationData* anim = m_data ? m_data->find_animation(name) : nullptr;
    if (!anim) {
        log_error("Animation not found: " + std::string(name) + (m_data ? " in " + m_data->name() : ""));
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->m_id = m_next_entry++;
    entry->m_track = track;
    entry->m_animation = anim;
    entry->m_loop = loop;
    return entry;
}

// Grows the list up to the index, leaving the tracks between empty. Growing can move the tracks in
// memory, so references to a Track taken earlier must not be used afterwards.
AnimationState::Track& AnimationState::track(int index) {
    if (static_cast<int>(m_tracks.size()) <= index) m_tracks.resize(static_cast<std::size_t>(index) + 1);
    return m_tracks[static_cast<std::size_t>(index)];
}

TrackEntry* AnimationState::set_animation(int index, std::string_view name, bool loop) {
    if (index < 0) return nullptr;
    // The entry is made before the track is touched, so an unknown name leaves the current entry
    // and its queue as they were.
    auto entry = make_entry(index, name, loop);
    if (!entry) return nullptr;
    Track& t = track(index);
    t.queue.clear();
    t.entry = entry;
    // The track owns the entry; the returned pointer is good only until the track drops it, by
    // replacement or clearing.
    return entry.get();
}

TrackEntry* AnimationState::add_animation(int index, std::string_view name, bool loop, float delay) {
    if (index < 0) return nullptr;
    auto entry = make_entry(index, name, loop);
    if (!entry) return nullptr;
    Track& t = track(index);
    const TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.entry.get();
    if (!last)
        entry->m_delay = std::max(0.0f, delay);
    else
        entry->m_delay = delay > 0 ? delay : std::max(0.0f, last->m_animation->duration + delay);
    // The entry only joins the queue here; update() moves it onto the track when its time has
    // come.
    t.queue.push_back(entry);
    return entry.get();
}

void AnimationState::clear_tracks() { m_tracks.clear(); }

void AnimationState::clear_track(int index) {
    // Empties the track in place, waiting time included, so the other tracks keep their indices.
    // Listeners are not told.
    if (index >= 0 && index < static_cast<int>(m_tracks.size())) m_tracks[static_cast<std::size_t>(index)] = {};
}

TrackEntry* AnimationState::current(int index) const {
    if (index < 0 || index >= static_cast<int>(m_tracks.size())) return nullptr;
    return m_tracks[static_cast<std::size_t>(index)].entry.get();
}

void AnimationState::update(float seconds) {
    if (seconds < 0) seconds = 0;
    // Goes by index, since a listener may grow or clear m_tracks during the loop. The shared
    // pointer copied below keeps the entry alive even if a listener removes it from its track.
    for (std::size_t index = 0; index < m_tracks.size(); ++index) {
        // The entry that plays, the time left to give it, and whether it just started.
        std::shared_ptr<TrackEntry> entry = m_tracks[index].entry;
        float waited = 0;
        if (entry) {
            entry->m_time += seconds;
        } else {
            if (m_tracks[index].queue.empty()) continue;
            m_tracks[index].wait += seconds;
            waited = m_tracks[index].wait;
        }
        for (;;) {
            // Completions crossed by the time the entry has had.
            if (entry) {
                const float duration = entry->m_animation->duration;
                int due = 0;
                if (entry->m_loop)
                    due = duration > 0 ? static_cast<int>(std::floor(entry->m_time / duration)) : 0;
                else
                    due = entry->m_time >= duration ? 1 : 0;
                bool replaced = false;
                // One call for each end crossed: a looping 0.5 second animation moved from 0.4 to
                // 1.6 has 3 due and none reported, so listeners are called three times. A looping
                // animation of zero length has no completions; one that does not loop completes in
                // its first update.
                while (entry->m_completions < due) {
                    ++entry->m_completions;
                    notify_complete(*entry);
                    // A listener may have cleared the tracks or set another animation. The old
                    // entry's remaining completions are then dropped, and the new entry gets none
                    // of the old one's leftover time.
                    if (index >= m_tracks.size() || m_tracks[index].entry != entry) {
                        replaced = true;
                        break;
                    }
                }
                if (replaced) break;
            }
            // Then the next queued entry, when its start has come.
            Track& t = m_tracks[index];
            if (t.queue.empty()) break;
            const float start = t.queue.front()->m_delay;
            const float elapsed = entry ? entry->m_time : waited;
            if (elapsed < start) break;
            std::shared_ptr<TrackEntry> next = t.queue.front();
            t.queue.erase(t.queue.begin());
            // The overshoot passes to the next entry: if it was due at 1.2 and the clock stands at
            // 1.3, it begins at 0.1. The loop then runs again, so its own completions and further
            // queued entries can follow within the same update.
            next->m_time = elapsed - start;
            t.entry = next;
            t.wait = 0;
            entry = next;
            waited = 0;
        }
    }
}

// Works from a snapshot of ids because listeners may add or remove listeners while being called.
// One removed meanwhile is skipped, and one added meanwhile is not called for this completion.
void AnimationState::notify_complete(const TrackEntry& entry) {
    std::vector<int> ids;
    ids.reserve(m_listeners.size());
    for (const auto& [id, listener] : m_listeners) ids.push_back(id);
    for (int id : ids) {
        auto it = std::find_if(m_listeners.begin(), m_listeners.end(), [id](const auto& l) { return l.first == id; });
        if (it == m_listeners.end()) continue;
        // Called through a copy, as a listener that removes itself would otherwise destroy the
        // function object while it runs.
        CompleteListener call = it->second;
        call(entry);
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    // Starting from the set-up pose keeps values of an earlier frame from lingering once no
    // timeline drives them.
    skeleton.set_to_setup_pose();
    auto& bones = skeleton.bones();
    auto& slots = skeleton.slots();
    for (const Track& t : m_tracks) {
        if (!t.entry) continue;
        const SkeletonAnimationData& anim = *t.entry->m_animation;
        float time = t.entry->m_time;
        // A zero length is left out because fmod by zero gives NaN. Otherwise a looping entry
        // wraps, so 2.25 seconds into a 1 second animation samples at 0.25, and one that does not
        // loop holds its last frame until it is replaced.
        if (anim.duration > 0) {
            if (t.entry->m_loop)
                time = std::fmod(time, anim.duration);
            else
                time = std::min(time, anim.duration);
        }
        for (const SkeletonTimeline& line : anim.timelines) {
            float v[2] = {0, 0};
            sample(line, time, v);
            const auto target = static_cast<std::size_t>(line.target);
            // Timeline values replace the set-up values and are not added to them. Where two
            // tracks drive the same property, the higher track is written later and wins
            // completely, with no blending.
            switch (line.kind) {
                case SkeletonTimelineKind::Rotate: bones[target].rotation = v[0]; break;
                case SkeletonTimelineKind::Translate: bones[target].position = {v[0], v[1]}; break;
                case SkeletonTimelineKind::Scale: bones[target].scale = {v[0], v[1]}; break;
                case SkeletonTimelineKind::Visible: slots[target].visible = v[0] >= 0.5f; break;
                case SkeletonTimelineKind::Alpha: slots[target].alpha = v[0]; break;
            }
        }
    }
    // Needed last, since the steps above change only local values.
    skeleton.update_world_transform();
}

// Ids start at 1 and are not handed out again after removal, so 0 can stand for an empty listener
// that was not added.
int AnimationState::add_complete_listener(CompleteListener listener) {
    if (!listener) return 0;
    const int id = m_next_listener++;
    m_listeners.emplace_back(id, std::move(listener));
    return id;
}

bool AnimationState::remove_complete_listener(int id) {
    auto it = std::find_if(m_listeners.begin(), m_listeners.end(), [id](const auto& l) { return l.first == id; });
    if (it == m_listeners.end()) return false;
    m_listeners.erase(it);
    return true;
}

}  // namespace engine
