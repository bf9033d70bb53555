#pragma once
// Opens scenes, built-in or stored in a scene bundle, synchronously or
// asynchronously, and keeps the loader of the current scene's bundle (with
// the bundle's dependencies) until the next scene change.
#include <string>

#include "engine/resources/SceneList.h"
#include "framework/core/events/Run.h"
#include "framework/core/singletons/MonoSingleton.h"

namespace Morvik {

class ResLoader;

class SceneMgr : public TMonoSingleton<SceneMgr> {
public:
    // (scene name, success)
    using LoadCallback = Run<std::string, bool>;

    bool LoadBuildInSceneSync(const std::string& sceneName, engine::SceneOpenMode mode = engine::SceneOpenMode::Single);
    void LoadBuildInSceneAsync(const std::string& sceneName, LoadCallback loadCallback,
                               engine::SceneOpenMode mode = engine::SceneOpenMode::Single);
    bool LoadABSceneFromSync(const std::string& sceneName, engine::SceneOpenMode mode = engine::SceneOpenMode::Single);
    void LoadABSceneAsync(const std::string& sceneName, LoadCallback loadCallback,
                          engine::SceneOpenMode mode = engine::SceneOpenMode::Single);

    // "" (logged) when the index has no entry or no bundle for the scene.
    std::string GetSceneAssetBundleName(const std::string& sceneName) const;
    bool AddSceneAB2Loader(const std::string& sceneName, ResLoader* loader) const;
    void UnloadSceneAssetBundle(const std::string& sceneName);

    ResLoader* currentLoader() const { return m_CurrentLoader; }

protected:
    void OnDestroy() override;

private:
    void ReplaceCurrentLoader(ResLoader* loader);
    engine::Routine LoadSceneRoutine(std::string sceneName, LoadCallback loadCallback, engine::SceneOpenMode mode,
                                     bool bundleMode);

    ResLoader* m_CurrentLoader = nullptr;
};

}  // namespace Morvik
