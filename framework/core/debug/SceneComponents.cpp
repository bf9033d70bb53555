/*
 * Registers three component types by name, two of them with their fields. The strings are what
 * templates refer to, so renaming one breaks the templates that use it.
 */
#include "framework/core/debug/SceneComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/core/debug/AutoDisableBehaviour.h"
#include "framework/core/debug/WorldMgr.h"
#include "framework/core/pools/SceneObjectPool.h"

namespace Morvik {

void RegisterSceneComponents() {
    // The initializer of a static local runs once, even with concurrent callers, so later calls
    // register nothing.
    static const bool registered = [] {
        engine::ComponentRegistry::register_type<AutoDisableBehaviour>(
            "AutoDisableBehaviour", {engine::field("m_DelayTime", &AutoDisableBehaviour::m_DelayTime)});
        engine::ComponentRegistry::register_type<WorldRoot>(
            "WorldRoot", {engine::field("m_WorldCamera", &WorldRoot::m_WorldCamera),
                          engine::field("m_EnvironmentRoot", &WorldRoot::m_EnvironmentRoot)});
        engine::ComponentRegistry::register_type<PoolObjectComponent>("PoolObjectComponent");
        return true;
    }();
    (void)registered;
}

}  // namespace Morvik
