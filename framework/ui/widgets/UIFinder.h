#pragma once
// Finds a node or a component by a "/"-path of child names below a parent,
// with an error line for every miss (a template that lost a node shows up in
// the log, not as a silent null later).
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/GameObject.h"
#include "framework/core/log/Log.h"

namespace Morvik {

class UIFinder {
public:
    // T may be a component, engine::GameObject or engine::Transform. A node
    // without a T gives null without a log.
    template <typename T>
    static T* Find(engine::GameObject* parent, std::string_view name) {
        engine::GameObject* node = parent ? parent->find_child(name) : nullptr;
        if (!node) {
            Log::e("Error Not Find Compoment:" + std::string(name));
            return nullptr;
        }
        return Of<T>(*node);
    }
    template <typename T>
    static T* Find(engine::Transform* parent, std::string_view name) {
        return Find<T>(parent ? &parent->game_object() : nullptr, name);
    }

    // Null for a missing parent, without a log.
    static engine::Transform* FindTransform(engine::Transform* parent, std::string_view name);
    static engine::Transform* FindTransform(engine::GameObject* parent, std::string_view name) {
        return FindTransform(parent ? &parent->transform() : nullptr, name);
    }

    template <typename T>
    static T* FindInChild(engine::Transform* parent, std::string_view childName, std::string_view nodeName) {
        engine::Transform* child = FindTransform(parent, childName);
        if (!child) return nullptr;
        engine::GameObject* node = child->game_object().find_child(nodeName);
        if (!node) {
            Log::e("Error Not Find Compoment:" + std::string(nodeName));
            return nullptr;
        }
        return Of<T>(*node);
    }
    template <typename T>
    static T* FindInChild(engine::GameObject* parent, std::string_view childName, std::string_view nodeName) {
        return FindInChild<T>(parent ? &parent->transform() : nullptr, childName, nodeName);
    }

    // The first T on the child or below it.
    template <typename T>
    static T* FindInChildChildren(engine::Transform* parent, std::string_view childName, bool includeInactive) {
        engine::Transform* child = FindTransform(parent, childName);
        if (!child) {
            Log::e("Error Not Find:" + std::string(childName));
            return nullptr;
        }
        return child->game_object().get_component_in_children<T>(includeInactive);
    }

private:
    template <typename T>
    static T* Of(engine::GameObject& node) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            return &node;
        } else if constexpr (std::is_same_v<T, engine::Transform>) {
            return &node.transform();
        } else {
            return node.get_component<T>();
        }
    }
};

}  // namespace Morvik
