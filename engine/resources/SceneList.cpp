/*
 * Scenes are kept in two places: the scene manager, which serves opening alone, and m_builders,
 * which serves adding to the active scene. JSON descriptions are wrapped in a builder, so both
 * kinds take the same path from there on. The asynchronous form reports through a Request that is
 * completed by jobs on AsyncLoadQueue.
 */
#include "engine/resources/SceneList.h"

#include <nlohmann/json.hpp>

#include "engine/platform/LogSink.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Template.h"

namespace engine {

// The builder is copied into the map before the original is moved to the scene manager. Adding a
// name again replaces the map's builder.
void SceneList::add_scene(std::string name, SceneManager::Builder builder) {
    m_builders[name] = builder;
    m_runtime.scenes().register_scene(std::move(name), std::move(builder));
}

bool SceneList::add_scene_description(std::string name, nlohmann::json description) {
    if (!description.is_object() || !description.contains("roots") || !description["roots"].is_array()) {
        LogSink::write(LogKind::Error, "Scene '" + name + "' has no \"roots\" list");
        return false;
    }
    // Builders are copied around, so they share one immutable description instead of each copying
    // the JSON tree.
    auto shared = std::make_shared<const nlohmann::json>(std::move(description));
    add_scene(name, [shared, name](Scene&) {
        // A root that fails is logged and skipped; the remaining roots are still built.
        for (const auto& root : (*shared)["roots"])
            if (!Template::instantiate(root, nullptr, name))
                LogSink::write(LogKind::Error, "Scene '" + name + "': a root could not be built");
    });
    return true;
}

bool SceneList::has_scene(std::string_view name) const { return m_runtime.scenes().has_scene(name); }

bool SceneList::open(std::string_view name, SceneOpenMode mode) {
    if (mode == SceneOpenMode::Single) return m_runtime.scenes().load_scene(name);
    // Only scenes added through this list can be opened additively; one registered directly with
    // the scene manager is not found here.
    auto it = m_builders.find(name);
    if (it == m_builders.end() || !it->second) {
        LogSink::write(LogKind::Error, "Scene cannot be added: " + std::string(name));
        return false;
    }
    SceneManager::Builder builder = it->second;  // the builder may add scenes
    builder(m_runtime.scenes().active_scene());
    return true;
}

std::shared_ptr<SceneList::Request> SceneList::open_async(std::string_view name, SceneOpenMode mode) {
    auto request = std::make_shared<Request>();
    // The check follows the same split as open(), so an unknown name gives a request that is
    // already failed and done when returned.
    const bool known = mode == SceneOpenMode::Single ? has_scene(name) : m_builders.count(std::string(name)) > 0;
    if (!known) {
        LogSink::write(LogKind::Error, "Scene not found: " + std::string(name));
        request->set_failed();
        request->mark_done();
        return request;
    }
    // Single: the change is asked for now and stands after this frame.
    // Additive: the roots are built at the start of the next frame.
    if (mode == SceneOpenMode::Single) {
        if (!open(name, mode)) {
            request->set_failed();
            request->mark_done();
            return request;
        }
        finish_when_changed(request);
    } else {
        AsyncLoadQueue::post([this, request, name = std::string(name)] {
            // The failure is set before the request is marked done, so whoever waits on is_done()
            // can read failed() straight away.
            if (!open(name, SceneOpenMode::Additive)) request->set_failed();
            request->mark_done();
        });
    }
    return request;
}

// Polls by posting itself again: while a scene change is pending, each run queues another for the
// next frame, and the first run that finds none completes the request.
void SceneList::finish_when_changed(std::shared_ptr<Request> request) {
    AsyncLoadQueue::post([this, request] {
        if (m_runtime.scenes().has_pending_load())
            finish_when_changed(request);
        else
            request->mark_done();
    });
}

SceneList& SceneList::current() { return Runtime::get().service<SceneList>(); }

}  // namespace engine
