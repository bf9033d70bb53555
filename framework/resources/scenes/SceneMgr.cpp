/*
 * Opens built-in scenes directly, and bundled scenes after a pooled loader has loaded the bundle
 * that the asset table names for them. The manager owns one current loader and swaps it through
 * ReplaceCurrentLoader. Both asynchronous paths lead to LoadSceneRoutine, which waits for the open
 * request and reports the result. Once the attempt to open a bundled scene has ended, the scene's
 * own bundle is released from the loader, while its dependencies stay held until the next swap.
 */
#include "framework/resources/scenes/SceneMgr.h"

#include "framework/core/log/Log.h"
#include "framework/resources/bundles/AssetDataTable.h"
#include "framework/resources/model/ResLoader.h"

namespace Morvik {

// Takes over the given loader; null just drops the old one.
void SceneMgr::ReplaceCurrentLoader(ResLoader* loader) {
    if (m_CurrentLoader) {
        m_CurrentLoader->ReleaseAllRes();
        m_CurrentLoader->Recycle2Cache();
    }
    m_CurrentLoader = loader;
}

void SceneMgr::OnDestroy() { ReplaceCurrentLoader(nullptr); }

bool SceneMgr::LoadBuildInSceneSync(const std::string& sceneName, engine::SceneOpenMode mode) {
    ReplaceCurrentLoader(nullptr);
    try {
        return engine::SceneList::current().open(sceneName, mode);
    } catch (const std::exception& e) {
        Log::e("Failed to Load BuildIn Scene:" + sceneName);
        Log::e(e);
        return false;
    }
}

void SceneMgr::LoadBuildInSceneAsync(const std::string& sceneName, LoadCallback loadCallback,
                                     engine::SceneOpenMode mode) {
    ReplaceCurrentLoader(nullptr);
    start_routine(LoadSceneRoutine(sceneName, std::move(loadCallback), mode, false));
}

std::string SceneMgr::GetSceneAssetBundleName(const std::string& sceneName) const {
    const AssetData* data = AssetDataTable::S()->GetAssetData(sceneName);
    if (!data) {
        Log::e("Not Find AssetData For Asset:" + sceneName);
        return {};
    }
    std::string bundle = AssetDataTable::S()->GetAssetBundleName(data->assetName(), data->assetBundleIndex());
    if (bundle.empty()) Log::e("Not Find AssetBundle In Config:" + std::to_string(data->assetBundleIndex()));
    return bundle;
}

bool SceneMgr::AddSceneAB2Loader(const std::string& sceneName, ResLoader* loader) const {
    const std::string bundle = GetSceneAssetBundleName(sceneName);
    if (bundle.empty() || !loader) return false;
    loader->Add2Load(bundle, ResListener(), true);
    return true;
}

// Works on the current loader, so it must run after ReplaceCurrentLoader has installed the one
// that listed the bundle.
void SceneMgr::UnloadSceneAssetBundle(const std::string& sceneName) {
    const std::string bundle = GetSceneAssetBundleName(sceneName);
    if (!bundle.empty() && m_CurrentLoader) m_CurrentLoader->ReleaseRes(bundle);
}

bool SceneMgr::LoadABSceneFromSync(const std::string& sceneName, engine::SceneOpenMode mode) {
    ResLoader* loader = ResLoader::Allocate("SceneMgr");
    if (!AddSceneAB2Loader(sceneName, loader)) {
        loader->Recycle2Cache();  // the previous scene's loader stays current
        return false;
    }
    ReplaceCurrentLoader(loader);
    loader->LoadSync();
    bool opened = false;
    try {
        opened = engine::SceneList::current().open(sceneName, mode);
    } catch (const std::exception& e) {
        Log::e(e);
    }
    // Reached after a failed open too, because the exception is caught above.
    UnloadSceneAssetBundle(sceneName);
    if (!opened) Log::e("Failed to Load AB Scene:" + sceneName);
    return opened;
}

void SceneMgr::LoadABSceneAsync(const std::string& sceneName, LoadCallback loadCallback, engine::SceneOpenMode mode) {
    ResLoader* loader = ResLoader::Allocate("SceneMgr");
    if (!AddSceneAB2Loader(sceneName, loader)) {
        loader->Recycle2Cache();
        if (loadCallback) loadCallback(sceneName, false);
        return;
    }
    // Installed before loading starts, because the routine that follows releases the bundle
    // through m_CurrentLoader. The swap also releases the previous loader, so a bundle load still
    // pending there never reaches its listener, nor the loadCallback behind it.
    ReplaceCurrentLoader(loader);
    engine::Ref<SceneMgr> self(this);
    loader->LoadAsync([self, sceneName, loadCallback, mode] {
        // The manager is looked up again at completion; if it is gone, no scene is opened and
        // loadCallback is not called.
        if (SceneMgr* mgr = self.get()) mgr->start_routine(mgr->LoadSceneRoutine(sceneName, loadCallback, mode, true));
    });
}

// The parameters are taken by value because the routine outlives the call that started it, and
// references could dangle across the co_await.
engine::Routine SceneMgr::LoadSceneRoutine(std::string sceneName, LoadCallback loadCallback, engine::SceneOpenMode mode,
                                           bool bundleMode) {
    std::shared_ptr<engine::SceneList::Request> request = engine::SceneList::current().open_async(sceneName, mode);
    // A named awaitable: GCC 12 destroys a temporary one twice.
    engine::WaitUntil done{[request] { return request->is_done(); }};
    co_await done;
    const bool result = !request->failed();
    if (!result) Log::e((bundleMode ? "Failed to Load AB Scene:" : "Failed to Load BuildIn Scene:") + sceneName);
    if (bundleMode) UnloadSceneAssetBundle(sceneName);
    if (loadCallback) loadCallback(sceneName, result);
}

}  // namespace Morvik
