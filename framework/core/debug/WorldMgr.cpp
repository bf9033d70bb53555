/*
 * Finds the scene's WorldRoot and keeps a reference to it; if there is none, it logs an error and
 * m_WorldRoot stays unset.
 */
#include "framework/core/debug/WorldMgr.h"

#include "framework/core/log/Log.h"

namespace Morvik {

void WorldMgr::OnSingletonInit() {
    if (m_WorldRoot) return;
    WorldRoot* root = engine::GameObject::find_object_of_type<WorldRoot>();
    if (!root) {
        Log::e("Failed to Find WorldRoot!");
        return;
    }
    m_WorldRoot = engine::Ref<WorldRoot>(root);
}

}  // namespace Morvik
