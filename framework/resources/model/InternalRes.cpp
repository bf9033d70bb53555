/*
 * Loads assets from the engine's built-in resources, under names that carry the PREFIX_KEY prefix.
 * Both load paths strip the prefix with Name2Path and treat a missing asset as a failed load.
 * LoadSync finishes inside the call, while LoadAsync posts the resource to the manager, which runs
 * StartIEnumeratorTask as a coroutine.
 */
#include "framework/resources/model/InternalRes.h"

#include "engine/resources/Resources.h"
#include "framework/core/log/Log.h"
#include "framework/resources/model/ResLoaderStrategy.h"
#include "framework/resources/model/ResMgr.h"

namespace Morvik {

InternalRes* InternalRes::Allocate(const std::string& name) {
    InternalRes* res = ObjectPool<InternalRes>::S()->Allocate();
    if (res) res->set_name(name);
    return res;
}

// Cuts a fixed 10 characters without checking that they are the prefix, so callers must pass a
// prefixed name. "Resources/ui/icon" gives "ui/icon"; "Resources/" alone, or anything shorter,
// gives an empty string.
std::string InternalRes::Name2Path(const std::string& name) {
    constexpr std::size_t prefix = std::char_traits<char>::length(PREFIX_KEY);
    return name.size() > prefix ? name.substr(prefix) : std::string();
}

void InternalRes::AcceptLoaderStrategySync(ResLoader* loader, IResLoaderStrategy* strategy) {
    if (strategy) strategy->OnSyncLoadFinish(loader, this);
}

void InternalRes::AcceptLoaderStrategyAsync(ResLoader* loader, IResLoaderStrategy* strategy) {
    if (strategy) strategy->OnAsyncLoadFinish(loader, this);
}

bool InternalRes::LoadSync() {
    if (!CheckLoadAble() || m_Name.empty()) return false;
    m_ResState = eResState::kLoading;
    const std::string path = Name2Path(m_Name);
    std::shared_ptr<engine::Asset> asset = engine::Resources::load(path);
    if (!asset) {
        Log::e("Failed to Load Asset From Resources:" + path);
        OnResLoadFaild();
        return false;
    }
    m_Asset = std::move(asset);
    OnResLoadSuccess();
    return true;
}

void InternalRes::LoadAsync() {
    if (!CheckLoadAble()) return;
    ResMgr* mgr = m_Name.empty() ? nullptr : ResMgr::S();
    if (!mgr) {  // no name, or quitting: fail rather than leave the listeners waiting
        OnResLoadFaild();
        return;
    }
    m_ResState = eResState::kLoading;
    mgr->PostIEnumeratorTask(this);
}

engine::Routine InternalRes::StartIEnumeratorTask(Run<> finishCallback) {
    // The last reference may be dropped between the post in LoadAsync and this start; the resource
    // then fails without asking the engine for anything.
    if (refCount() <= 0) {
        OnResLoadFaild();
        finishCallback();
        co_return;
    }
    std::shared_ptr<engine::AssetRequest> request = engine::Resources::load_async(Name2Path(m_Name));
    // Shared with CalculateProgress for as long as the request runs. The local pointer outlives
    // the reset below and is the one the result is read from.
    m_ResourceRequest = request;
    // A named awaitable: GCC 12 destroys a temporary one twice.
    engine::WaitUntil done{[request] { return request->is_done(); }};
    co_await done;
    m_ResourceRequest.reset();
    // A finished request without an asset is a missing resource, not a success.
    if (request->is_done() && request->asset()) {
        m_Asset = request->asset();
        OnResLoadSuccess();
    } else {
        Log::e("Failed to Load Resources:" + m_Name);
        OnResLoadFaild();
    }
    finishCallback();
}

float InternalRes::CalculateProgress() const { return m_ResourceRequest ? m_ResourceRequest->progress() : 0.0f; }

void InternalRes::Recycle2Cache() { ObjectPool<InternalRes>::S()->Recycle(this); }

}  // namespace Morvik
