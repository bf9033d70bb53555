/*
 * Drives a resource through waiting, loading and ready, and tells its listeners how a load ended.
 * Derived classes do the loading and report through OnResLoadSuccess or OnResLoadFaild, which set
 * the state and then empty both listener lists. Dependencies are looked up by name through the
 * live ResMgr each time and are not stored here. Giving up the last reference or calling
 * ReleaseRes frees a ready asset through OnReleaseRes, and OnCacheReset prepares the object for
 * reuse.
 */
#include "framework/resources/model/AbstractRes.h"

#include <algorithm>

#include "engine/resources/Resources.h"
#include "framework/resources/model/ResLoaderStrategy.h"
#include "framework/resources/model/ResMgr.h"

namespace Morvik {

float AbstractRes::progress() const {
    if (m_ResState == eResState::kLoading) return CalculateProgress();
    return m_ResState == eResState::kReady ? 1.0f : 0.0f;
}

void AbstractRes::RegisteResListener(const ResListener& listener) {
    if (listener.empty()) return;
    // A ready resource answers at once and stores nothing. In the other states the listener waits
    // for a load to end; registering does not start one.
    if (m_ResState == eResState::kReady) {
        listener(true, this);
        return;
    }
    m_ResListener.push_back(listener);
}

void AbstractRes::LoaderRegisteListener(const ResListener& listener) {
    if (listener.empty()) return;
    if (m_ResState == eResState::kReady) {
        listener(true, this);
        return;
    }
    m_LoaderListener.push_back(listener);
}

namespace {
// Erases one match at most, so a listener registered twice needs two removals.
void RemoveOne(std::vector<ResListener>& list, const ResListener& listener) {
    if (listener.empty()) return;
    auto it = std::find(list.begin(), list.end(), listener);
    if (it != list.end()) list.erase(it);
}
}  // namespace

void AbstractRes::UnRegisteResListener(const ResListener& listener) { RemoveOne(m_ResListener, listener); }
void AbstractRes::LoaderUnRegisteListener(const ResListener& listener) { RemoveOne(m_LoaderListener, listener); }

void AbstractRes::CallAndClear(std::vector<ResListener>& list, bool result, IRes* res) {
    if (list.empty()) return;
    // A listener may register or unregister while it runs, which would invalidate iterators over
    // the live list. One removed during the pass is still called, because the snapshot holds it.
    const std::vector<ResListener> snapshot = list;
    for (const ResListener& listener : snapshot) listener(result, res);
    list.clear();
}

void AbstractRes::Notify(bool result) {
    CallAndClear(m_ResListener, result, this);
    CallAndClear(m_LoaderListener, result, this);
}

void AbstractRes::OnResLoadSuccess() {
    // Set before notifying, so listeners see kReady, and one registered from inside a callback is
    // called at once.
    m_ResState = eResState::kReady;
    Notify(true);
}

void AbstractRes::OnResLoadFaild() {
    // Back to kWaiting before notifying, the one state in which CheckLoadAble permits a new load.
    m_ResState = eResState::kWaiting;
    Notify(false);
}

bool AbstractRes::AcceptDownloadResult(bool result) {
    if (!result) {
        OnResLoadFaild();
        return false;
    }
    // The download succeeded but its holders are gone, so the load stops without calling
    // listeners.
    if (refCount() < 1) {
        m_ResState = eResState::kWaiting;
        return false;
    }
    return true;
}

// No dependencies counts as finished. With dependencies, one that ResMgr does not return or that
// is not ready makes the answer false, as does having no live ResMgr.
bool AbstractRes::IsDependResLoadFinish() const {
    const std::vector<std::string>* depends = GetDependResList();
    if (!depends || depends->empty()) return true;
    ResMgr* mgr = ResMgr::Live();
    if (!mgr) return false;
    for (const std::string& name : *depends) {
        IRes* res = mgr->GetRes(name, false);
        if (!res || res->resState() != eResState::kReady) return false;
    }
    return true;
}

// Pair each call with one UnHoldDependRes, or the dependencies' counts drift. Names that ResMgr
// does not return are skipped.
void AbstractRes::HoldDependRes() {
    const std::vector<std::string>* depends = GetDependResList();
    ResMgr* mgr = ResMgr::Live();
    if (!depends || !mgr) return;
    for (auto it = depends->rbegin(); it != depends->rend(); ++it)
        if (IRes* res = mgr->GetRes(*it, false)) res->AddRef();
}

void AbstractRes::UnHoldDependRes() {
    const std::vector<std::string>* depends = GetDependResList();
    ResMgr* mgr = ResMgr::Live();
    if (!depends || !mgr) return;
    for (auto it = depends->rbegin(); it != depends->rend(); ++it)
        if (IRes* res = mgr->GetRes(*it, false)) res->SubRef();
}

// While loading, the listeners are kept as well, since the load has yet to report.
void AbstractRes::OnZeroRef() {
    if (m_ResState == eResState::kLoading) return;  // the load routine decides at its next step
    m_ResListener.clear();
    m_LoaderListener.clear();
    if (m_ResState == eResState::kReady) {
        OnReleaseRes();
        m_ResState = eResState::kWaiting;
    }
}

bool AbstractRes::ReleaseRes() {
    // Unlike OnZeroRef, this drops the listeners even during a load; the false that follows tells
    // the caller that the resource was not released.
    m_ResListener.clear();
    m_LoaderListener.clear();
    if (m_ResState == eResState::kLoading) return false;
    if (m_ResState == eResState::kReady) {
        OnReleaseRes();
        m_ResState = eResState::kWaiting;
    }
    return true;
}

void AbstractRes::AcceptLoaderStrategySync(ResLoader* loader, IResLoaderStrategy* strategy) {
    if (strategy) strategy->OnSyncLoadFinish(loader, static_cast<IRes*>(this));
}

void AbstractRes::AcceptLoaderStrategyAsync(ResLoader* loader, IResLoaderStrategy* strategy) {
    if (strategy) strategy->OnAsyncLoadFinish(loader, static_cast<IRes*>(this));
}

engine::Routine AbstractRes::StartIEnumeratorTask(Run<> finishCallback) {
    // The default has no work to wait for, so it reports completion and ends without suspending;
    // co_return is what makes this a coroutine.
    finishCallback();
    co_return;
}

// State and asset are not touched here; OnZeroRef and ReleaseRes are what free a ready asset and
// return it to kWaiting.
void AbstractRes::OnCacheReset() {
    m_ResListener.clear();
    m_LoaderListener.clear();
    m_Name.clear();
    // A pooled resource starts its next life unheld, even after a teardown cut its holders short.
    m_RefCount = 0;
}

void BaseRes::OnReleaseRes() {
    // The unload needs the pointer, so it comes before the reset. A template merely loses this
    // reference.
    if (m_Asset && !std::dynamic_pointer_cast<engine::TemplateAsset>(m_Asset)) engine::Resources::unload_asset(m_Asset);
    m_Asset.reset();
}

}  // namespace Morvik
