#pragma once
// A handle on the scene's world camera and environment root: a WorldRoot
// placed in the scene (its fields set there), found by WorldMgr on first use.
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/core/singletons/MonoSingleton.h"

namespace Morvik {

class WorldRoot : public engine::Component {
public:
    engine::Camera* worldCamera() const { return m_WorldCamera.get(); }
    engine::GameObject* environmentRoot() const { return m_EnvironmentRoot.get(); }

    engine::Ref<engine::Camera> m_WorldCamera;
    engine::Ref<engine::GameObject> m_EnvironmentRoot;
};

class WorldMgr : public TMonoSingleton<WorldMgr> {
public:
    void OnSingletonInit() override;
    WorldRoot* worldRoot() const { return m_WorldRoot.get(); }

private:
    engine::Ref<WorldRoot> m_WorldRoot;
};

}  // namespace Morvik
