#pragma once
// The scenes that can be opened, on top of the scene manager: scenes built by
// code, scenes described as JSON ({"roots": [tree, ...]}, as built-in
// resources or inside bundles), opened alone or added to the open scene.
//
// Opening alone replaces the active scene at the end of the frame (the
// scene manager's change); adding builds the scene's roots into the active
// scene at once. The asynchronous forms are done in a later frame, once the
// scene stands.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/resources/AsyncLoad.h"
#include "engine/scene/Scene.h"

namespace engine {

class Runtime;

enum class SceneOpenMode { Single, Additive };

class SceneList {
public:
    explicit SceneList(Runtime& runtime) : m_runtime(runtime) {}

    // A scene built by code; also registered with the scene manager.
    void add_scene(std::string name, SceneManager::Builder builder);
    // A scene described as JSON; false (logged) when it holds no "roots" list.
    bool add_scene_description(std::string name, nlohmann::json description);
    bool has_scene(std::string_view name) const;

    // False (logged) for a scene that cannot be opened in that mode.
    bool open(std::string_view name, SceneOpenMode mode);
    // Done when the scene stands; failed() tells a scene that could not be opened.
    class Request : public AsyncOperation {
    public:
        bool failed() const { return m_failed; }
        void set_failed() { m_failed = true; }

    private:
        bool m_failed = false;
    };
    std::shared_ptr<Request> open_async(std::string_view name, SceneOpenMode mode);

    // The current runtime's list.
    static SceneList& current();

private:
    void finish_when_changed(std::shared_ptr<Request> request);

    Runtime& m_runtime;
    std::map<std::string, SceneManager::Builder, std::less<>> m_builders;
};

}  // namespace engine
