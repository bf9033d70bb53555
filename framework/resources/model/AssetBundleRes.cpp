/*
 * Opens an asset bundle, either inside the call or through a request filled by a job on the load
 * queue, and unloads it at release. Both ways read the file through LoadBundleFile and end in the
 * same success or failure report. The queued way has two stages: LoadAsync posts the resource to
 * the manager, and StartIEnumeratorTask later does the work as a coroutine. All instances share
 * s_ActiveCount, which rises where a bundle is stored in m_Asset and falls in OnReleaseRes, so a
 * new load path must keep that pair.
 */
#include "framework/resources/model/AssetBundleRes.h"

#include <iterator>

#include "engine/resources/AssetDecoder.h"
#include "framework/core/app/ProjectPathConfig.h"
#include "framework/core/log/Log.h"
#include "framework/resources/bundles/AssetDataTable.h"
#include "framework/resources/files/FileMgr.h"
#include "framework/resources/model/ResLoaderStrategy.h"
#include "framework/resources/model/ResMgr.h"

namespace Morvik {

AssetBundleRes* AssetBundleRes::Allocate(const std::string& name) {
    AssetBundleRes* res = ObjectPool<AssetBundleRes>::S()->Allocate();
    if (!res) return nullptr;
    res->set_name(name);
    // The list is copied, so the resource does not point into the index. A name without an entry
    // leaves m_DependResList unset, and GetDependResList then answers null.
    if (const std::vector<std::string>* depends = AssetDataTable::S()->GetAllDependenciesByUrl(name))
        res->m_DependResList = *depends;
    return res;
}

std::shared_ptr<engine::AssetBundle> AssetBundleRes::assetBundle() const {
    return std::dynamic_pointer_cast<engine::AssetBundle>(m_Asset);
}

void AssetBundleRes::AcceptLoaderStrategySync(ResLoader* loader, IResLoaderStrategy* strategy) {
    if (strategy) strategy->OnSyncLoadFinish(loader, this);
}

void AssetBundleRes::AcceptLoaderStrategyAsync(ResLoader* loader, IResLoaderStrategy* strategy) {
    if (strategy) strategy->OnAsyncLoadFinish(loader, this);
}

std::shared_ptr<engine::AssetBundle> AssetBundleRes::LoadBundleFile(const std::string& name) {
    if (!engine::is_safe_relative_path(name)) {
        Log::e("Refused AssetBundle Name:" + name);
        return nullptr;
    }
    const std::string url = ProjectPathConfig::AssetBundleName2Url(name);
    if (url.empty()) return nullptr;
    // A bundle inside a zipped package is read whole, then opened from memory.
    if (url.find("!/assets/") != std::string::npos) {
        std::unique_ptr<std::istream> stream = FileMgr::S()->OpenReadStream(url);
        if (!stream) return nullptr;
        // The extra parentheses around the first iterator matter: without them the line would
        // declare a function instead of a vector.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(*stream)), std::istreambuf_iterator<char>());
        return engine::AssetBundle::load_from_memory(name, std::move(bytes));
    }
    return engine::AssetBundle::load_from_file(url);
}

bool AssetBundleRes::LoadSync() {
    if (!CheckLoadAble()) return false;
    m_ResState = eResState::kLoading;
    std::shared_ptr<engine::AssetBundle> bundle = LoadBundleFile(m_Name);
    m_UnloadFlag = true;
    if (!bundle) {
        Log::e("Failed Load AssetBundle:" + m_Name);
        OnResLoadFaild();
        return false;
    }
    m_Asset = std::move(bundle);
    ++s_ActiveCount;
    OnResLoadSuccess();
    return true;
}

void AssetBundleRes::LoadAsync() {
    if (!CheckLoadAble()) return;
    ResMgr* mgr = ResMgr::S();
    if (!mgr) {  // quitting: fail rather than leave the listeners waiting
        OnResLoadFaild();
        return;
    }
    m_ResState = eResState::kLoading;
    mgr->PostIEnumeratorTask(this);
}

engine::Routine AssetBundleRes::StartIEnumeratorTask(Run<> finishCallback) {
    // The task may start well after LoadAsync posted it, and by then the last reference can be
    // gone; the file is not opened in that case.
    if (refCount() <= 0) {
        OnResLoadFaild();
        finishCallback();
        co_return;
    }
    auto request = std::make_shared<engine::AssetBundle::Request>();
    m_AssetBundleCreateRequest = request;
    // The job captures copies of the name and the request instead of this, so it touches no member
    // of the resource while it runs.
    engine::AsyncLoadQueue::post([name = m_Name, request] {
        // The bundle is set before the request is marked done. The coroutine reads it once is_done
        // answers true, so the other order could show it a null bundle and turn a good load into a
        // failure.
        request->set_bundle(LoadBundleFile(name));
        request->mark_done();
    });
    // A named awaitable: GCC 12 destroys a temporary one twice.
    engine::WaitUntil done{[request] { return request->is_done(); }};
    co_await done;
    m_AssetBundleCreateRequest.reset();
    m_UnloadFlag = true;
    // A finished request that produced no bundle is a failed load, not a success.
    if (request->is_done() && request->bundle()) {
        m_Asset = request->bundle();
        ++s_ActiveCount;
        OnResLoadSuccess();
    } else {
        Log::e("AssetBundleCreateRequest Not Done:" + m_Name);
        OnResLoadFaild();
    }
    finishCallback();
}

const std::vector<std::string>* AssetBundleRes::GetDependResList() const {
    return m_DependResList ? &*m_DependResList : nullptr;
}

bool AssetBundleRes::UnloadImage(bool flag) {
    // The flag is only stored here and takes effect in OnReleaseRes. Without a held bundle it is
    // ignored, and the next load sets it back to true.
    if (m_Asset) m_UnloadFlag = flag;
    return true;
}

void AssetBundleRes::OnReleaseRes() {
    // A load that failed stored no asset and was not counted, so leaving here keeps s_ActiveCount
    // from dropping below the number of held bundles.
    if (!m_Asset) return;
    if (auto bundle = assetBundle()) bundle->unload(m_UnloadFlag);
    m_Asset.reset();
    --s_ActiveCount;
}

float AssetBundleRes::CalculateProgress() const {
    return m_AssetBundleCreateRequest ? m_AssetBundleCreateRequest->progress() : 0.0f;
}

void AssetBundleRes::Recycle2Cache() { ObjectPool<AssetBundleRes>::S()->Recycle(this); }

void AssetBundleRes::OnCacheReset() {
    AbstractRes::OnCacheReset();
    // Allocate writes the list only when the index has one, so a pooled object must drop its old
    // list or it would report the dependencies of its previous name.
    m_DependResList.reset();
    m_UnloadFlag = true;
}

}  // namespace Morvik
