/*
 * Cleans and splits text and translates between transforms and their slash-separated paths. The
 * path methods build on each other: GetFindPath climbs from a transform to an ancestor, and
 * GetSceneObjectPath drops the leading slash from its result. GetParent goes the other way, from a
 * path to a transform. Null transforms give empty results, and failed path lookups are mostly
 * reported in the log.
 */
#include "framework/core/helpers/GGlobalFun.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "framework/core/log/Log.h"

namespace Morvik {
namespace {

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx, so counting the other
// bytes counts characters.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

void CollectDescendants(engine::Transform* transform, std::vector<engine::Transform*>& out) {
    engine::GameObject& object = transform->game_object();
    for (int i = 0; i < object.child_count(); ++i) {
        engine::Transform* child = &object.child(i)->transform();
        // Added before its own children, so the list runs depth first with parents ahead of their
        // descendants. The starting transform is not in it.
        out.push_back(child);
        CollectDescendants(child, out);
    }
}

}  // namespace

std::string GGlobalFun::GetString(std::string_view value) {
    std::string out(value);
    for (char& c : out)
        if (std::find(replaceChars.begin(), replaceChars.end(), c) != replaceChars.end()) c = '_';
    return out;
}

std::string GGlobalFun::GetFirstUpper(std::string_view value) {
    std::string out(value);
    // Only ASCII a to z is raised; a first character of several bytes stays as it is.
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

std::vector<std::string> GGlobalFun::GetStringList(std::string_view target, int max) {
    // Character boundaries: the byte offsets where a UTF-8 sequence starts.
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < target.size(); ++i)
        if (!IsContinuationByte(target[i])) starts.push_back(i);
    const std::size_t length = starts.size();
    // Text shorter than max comes back whole and without a line break, as it does for a max below
    // 1.
    if (max < 1 || length < static_cast<std::size_t>(max)) return {std::string(target)};

    std::vector<std::string> pieces;
    const std::size_t step = static_cast<std::size_t>(max);
    std::size_t from = 0;
    // Full pieces end in a line break, the rest does not: "abcde" with max 2 gives "ab\n", "cd\n"
    // and "e". When the length is an exact multiple the last piece is empty, so "abcd" gives
    // "ab\n", "cd\n" and "".
    for (std::size_t c = step; c <= length; c += step) {
        const std::size_t to = c < length ? starts[c] : target.size();
        pieces.push_back(std::string(target.substr(from, to - from)) + "\n");
        from = to;
    }
    pieces.emplace_back(target.substr(from));
    return pieces;
}

std::vector<std::string> GGlobalFun::GetComponentsName(engine::Transform* transform) {
    if (!transform) return {};
    std::vector<std::string> names{"Transform", "GameObject"};
    for (engine::Component* component : transform->game_object().get_components<engine::Component>())
        names.push_back(component->type_name());
    return names;
}

std::string GGlobalFun::GetFind(engine::Transform* transform) {
    return transform ? transform->game_object().path() : std::string();
}

std::string GGlobalFun::GetFindPath(engine::Transform* target, engine::Transform* parent) {
    if (!target || target == parent) return {};
    std::string path;
    engine::Transform* node = target;
    // Names are put in front while climbing, and parent itself is left out. For Button below Panel
    // below Root, parent Root gives "/Panel/Button" and a null parent gives "/Root/Panel/Button".
    for (; node && node != parent; node = node->parent()) path = "/" + node->game_object().name() + path;
    // Running out of nodes is an error only when a parent was asked for.
    if (parent && !node) {
        Log::w("GetFindPath: " + parent->game_object().name() + " is not above " + target->game_object().name());
        return {};
    }
    return path;
}

std::string GGlobalFun::GetSceneObjectPath(engine::Transform* target, engine::Transform* parent) {
    std::string path = GetFindPath(target, parent);
    // The empty path is tested first because substr(1) on an empty string throws.
    return path.empty() ? path : path.substr(1);
}

engine::Transform* GGlobalFun::GetParent(std::string_view value) {
    const std::size_t slash = value.rfind('/');
    if (slash == std::string_view::npos) {
        Log::w("GetParent: no parent in the path " + std::string(value));
        return nullptr;
    }
    engine::GameObject* found = engine::GameObject::find(value.substr(0, slash));
    return found ? &found->transform() : nullptr;
}

std::vector<engine::Transform*> GGlobalFun::GetTransforms(engine::Transform* transform) {
    std::vector<engine::Transform*> out;
    if (transform) CollectDescendants(transform, out);
    return out;
}

}  // namespace Morvik
