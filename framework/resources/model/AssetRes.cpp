/*
 * Loads one asset out of a bundle that some other resource has already opened. Allocate resolves
 * the bundle's name from the index and GetDependResList hands it out as the single dependency, so
 * a loader can load the bundle first. The load then looks that bundle up by name and fails if it
 * holds nothing; it does not open the bundle itself. LoadAsync posts the resource to the manager,
 * which runs StartIEnumeratorTask. SceneRes shares the name lookup and the bundle check but takes
 * no asset out of the bundle.
 */
#include "framework/resources/model/AssetRes.h"

#include "engine/resources/AssetBundle.h"
#include "framework/core/log/Log.h"
#include "framework/resources/bundles/AssetDataTable.h"
#include "framework/resources/model/AssetBundleRes.h"
#include "framework/resources/model/ResLoaderStrategy.h"
#include "framework/resources/model/ResMgr.h"

namespace Morvik {

AssetRes* AssetRes::Allocate(const std::string& name) {
    AssetRes* res = ObjectPool<AssetRes>::S()->Allocate();
    if (!res) return nullptr;
    res->set_name(name);
    res->InitAssetBundleName();
    return res;
}

// Reads m_Name, so it has to run after set_name. When the index lacks the asset or its bundle,
// m_AssetBundleArray stays unset: assetBundleName then answers an empty string, GetDependResList
// answers null, and a later load is turned down.
void AssetRes::InitAssetBundleName() {
    m_AssetBundleArray.reset();
    const AssetData* data = AssetDataTable::S()->GetAssetData(m_Name);
    if (!data) {
        Log::e("Not Find AssetData For Asset:" + m_Name);
        return;
    }
    std::string bundle = AssetDataTable::S()->GetAssetBundleName(data->assetName(), data->assetBundleIndex());
    if (bundle.empty()) {
        Log::e("Not Find AssetBundle In Config:" + std::to_string(data->assetBundleIndex()));
        return;
    }
    m_AssetBundleArray = std::vector<std::string>{std::move(bundle)};
}

std::string AssetRes::assetBundleName() const {
    return m_AssetBundleArray && !m_AssetBundleArray->empty() ? m_AssetBundleArray->front() : std::string();
}

void AssetRes::AcceptLoaderStrategySync(ResLoader* loader, IResLoaderStrategy* strategy) {
    if (strategy) strategy->OnSyncLoadFinish(loader, this);
}

void AssetRes::AcceptLoaderStrategyAsync(ResLoader* loader, IResLoaderStrategy* strategy) {
    if (strategy) strategy->OnAsyncLoadFinish(loader, this);
}

AssetBundleRes* AssetRes::FindLoadedBundle() const {
    const std::string bundleName = assetBundleName();
    ResMgr* mgr = ResMgr::Live();
    AssetBundleRes* bundle = mgr ? mgr->GetRes<AssetBundleRes>(bundleName) : nullptr;
    // A bundle resource that is registered but has not finished loading counts as not found, which
    // is why the dependency must be ready before this asset is started.
    if (!bundle || !bundle->assetBundle()) {
        Log::e("Failed to Load Asset, Not Find AssetBundleImage:" + bundleName);
        return nullptr;
    }
    return bundle;
}

bool AssetRes::LoadSync() {
    if (!CheckLoadAble() || assetBundleName().empty()) return false;
    AssetBundleRes* bundle = FindLoadedBundle();
    if (!bundle) {
        // Tell the listeners now; left waiting they would answer some later, unrelated load.
        OnResLoadFaild();
        return false;
    }
    m_ResState = eResState::kLoading;
    HoldDependRes();
    std::shared_ptr<engine::Asset> asset = bundle->assetBundle()->load_asset(m_Name);
    // Called before the result is checked, so that success and failure both undo the HoldDependRes
    // above.
    UnHoldDependRes();
    if (!asset) {
        Log::e("Failed Load Asset:" + m_Name);
        OnResLoadFaild();
        return false;
    }
    m_Asset = std::move(asset);
    OnResLoadSuccess();
    return true;
}

void AssetRes::LoadAsync() {
    if (!CheckLoadAble()) return;
    // A load that cannot start still answers its listeners, or they would wait forever.
    if (assetBundleName().empty()) {
        Log::e("Failed Load Asset, No AssetBundle:" + m_Name);
        OnResLoadFaild();
        return;
    }
    ResMgr* mgr = ResMgr::S();
    if (!mgr) {
        OnResLoadFaild();
        return;
    }
    m_ResState = eResState::kLoading;
    mgr->PostIEnumeratorTask(this);
}

engine::Routine AssetRes::StartIEnumeratorTask(Run<> finishCallback) {
    // The references may have gone while the task waited in the manager's queue, so neither the
    // bundle nor the asset is touched in that case.
    if (refCount() < 1) {
        OnResLoadFaild();
        finishCallback();
        co_return;
    }
    AssetBundleRes* bundle = FindLoadedBundle();
    if (!bundle) {
        OnResLoadFaild();
        finishCallback();
        co_return;
    }
    HoldDependRes();
    std::shared_ptr<engine::AssetRequest> request = bundle->assetBundle()->load_asset_async(m_Name);
    // The member exists for CalculateProgress, while the local copy keeps the request alive for
    // the result check after the member is reset.
    m_AssetBundleRequest = request;
    // A named awaitable: GCC 12 destroys a temporary one twice.
    engine::WaitUntil done{[request] { return request->is_done(); }};
    co_await done;
    m_AssetBundleRequest.reset();
    UnHoldDependRes();
    // The owners may also let go during the wait. The loaded asset is then not stored and the load
    // is reported as failed, so an unreferenced resource does not become ready.
    if (refCount() < 1) {
        OnResLoadFaild();
    } else if (!request->is_done() || !request->asset()) {
        Log::e("Failed Load Asset:" + m_Name);
        OnResLoadFaild();
    } else {
        m_Asset = request->asset();
        OnResLoadSuccess();
    }
    // Every way out of this coroutine calls finishCallback once, after the result has been
    // reported; the manager's queue relies on it to learn that the task has ended.
    finishCallback();
}

const std::vector<std::string>* AssetRes::GetDependResList() const {
    return m_AssetBundleArray ? &*m_AssetBundleArray : nullptr;
}

void AssetRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    m_AssetBundleArray.reset();
}

// Answers 0 both before the request exists and after it has been dropped, so a finished load does
// not show as 1 here.
float AssetRes::CalculateProgress() const { return m_AssetBundleRequest ? m_AssetBundleRequest->progress() : 0.0f; }

void AssetRes::Recycle2Cache() { ObjectPool<AssetRes>::S()->Recycle(this); }

SceneRes* SceneRes::Allocate(const std::string& name) {
    SceneRes* res = ObjectPool<SceneRes>::S()->Allocate();
    if (!res) return nullptr;
    res->set_name(name);
    res->InitAssetBundleName();
    return res;
}

bool SceneRes::LoadSync() {
    if (!CheckLoadAble() || assetBundleName().empty()) return false;
    // Finding the loaded bundle is the whole load, and m_Asset is not set. LoadAsync calls this
    // same method, so a scene posts no task to the manager.
    if (!FindLoadedBundle()) {
        OnResLoadFaild();
        return false;
    }
    OnResLoadSuccess();
    return true;
}

// Needed although AssetRes has its own version: the inherited one would put the scene into the
// AssetRes pool, which could later hand it out as a plain asset.
void SceneRes::Recycle2Cache() { ObjectPool<SceneRes>::S()->Recycle(this); }

}  // namespace Morvik
