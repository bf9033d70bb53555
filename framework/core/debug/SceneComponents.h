#pragma once
// Registers the core's scene components with the component registry, so
// templates can name them: AutoDisableBehaviour (m_DelayTime), WorldRoot
// (m_WorldCamera, m_EnvironmentRoot) and PoolObjectComponent. Called once
// at start-up; a second call changes nothing.
namespace Morvik {

void RegisterSceneComponents();

}  // namespace Morvik
