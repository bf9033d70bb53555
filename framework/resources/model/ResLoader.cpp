/*
 * Gathers resources with their dependencies, loads them, and gives the references back on release
 * or recycling. m_ResArray holds one reference for each resource, while m_WaitLoadList lists those
 * not yet started and adds no reference of its own. m_LoadingCount covers the waiting resources
 * plus the async loads under way, so code that takes a resource off the wait list must settle the
 * count as well. On the async path each finished load enters OnResLoadFinish, which calls
 * DoLoadAsync again until the count is zero.
 */
#include "framework/resources/model/ResLoader.h"

#include <algorithm>

#include "framework/core/log/Log.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/resources/model/ResMgr.h"

namespace Morvik {
namespace {
DefaultLoaderStrategy& SharedDefaultStrategy() {
    static auto* strategy = new DefaultLoaderStrategy();
    return *strategy;
}
}  // namespace

// The list is not deleted, so a loader destroyed during exit can still erase itself from it.
std::vector<ResLoader*>& ResLoader::ActiveList() {
    static auto* list = new std::vector<ResLoader*>();
    return *list;
}

ResLoader::ResLoader() : m_Strategy(&SharedDefaultStrategy()) {}

ResLoader::~ResLoader() { std::erase(ActiveList(), this); }

// Falls back to a plain new when the pool gives nothing. The loader enters the active list here
// and leaves it in OnCacheReset or the destructor; erasing twice does no harm.
ResLoader* ResLoader::Allocate(const std::string& name, IResLoaderStrategy* strategy) {
    ResLoader* loader = ObjectPool<ResLoader>::S()->Allocate();
    if (!loader) loader = new ResLoader();
    loader->m_LoaderName = name;
    ActiveList().push_back(loader);
    loader->m_Strategy = strategy ? strategy : &SharedDefaultStrategy();
    return loader;
}

IRes* ResLoader::FindResInArray(const std::string& name) const {
    for (auto it = m_ResArray.rbegin(); it != m_ResArray.rend(); ++it)
        if ((*it)->name() == name) return *it;
    return nullptr;
}

void ResLoader::RecordCallback(IRes* res, const ResListener& listener) {
    m_CallbackRecardList.push_back(CallBackWrap{res->name(), listener});
    res->RegisteResListener(listener);
}

void ResLoader::CallBackWrap::Release() const {
    // The record keeps the resource's name, not its pointer, and looks it up without creating it.
    // A resource that is already gone is simply skipped.
    if (ResMgr* mgr = ResMgr::Live())
        if (IRes* res = mgr->GetRes(m_ResName, false)) res->UnRegisteResListener(m_Listener);
}

// Dependencies are added before the resource itself, each at the back of the wait list. If A needs
// B and B needs C, adding A with lastOrder true leaves C, B, A, the order LoadSync needs as it
// works from the front.
bool ResLoader::Add2Load(const std::string& name, const ResListener& listener, bool lastOrder) {
    // A resource that cannot be had (no name, an unknown one, no manager while
    // quitting) still answers its listener, with a failure.
    auto refuse = [&listener] {
        if (!listener.empty()) listener(false, nullptr);
        return false;
    };
    if (name.empty()) {
        Log::e("Res Name Is Null.");
        return refuse();
    }
    // A name already held gets no second reference; only the new listener is added.
    if (IRes* held = FindResInArray(name)) {
        if (!listener.empty()) RecordCallback(held, listener);
        return true;
    }
    ResMgr* mgr = ResMgr::S();
    IRes* res = mgr ? mgr->GetRes(name, true) : nullptr;
    if (!res) return refuse();
    if (!listener.empty()) RecordCallback(res, listener);
    // A bundle index may name a cycle of dependencies; each name is expanded once.
    if (m_Expanding.insert(name).second) {
        if (const std::vector<std::string>* depends = res->GetDependResList()) {
            // Works on a copy, so the nested Add2Load calls cannot change the list under the loop.
            const std::vector<std::string> names = *depends;
            for (const std::string& depend : names) {
                // If A needs B and B needs A, A is still in m_Expanding while B is expanded, so it
                // is skipped here and the recursion ends with B and then A in the list.
                if (m_Expanding.count(depend)) {
                    Log::w("AssetBundle Depends On Itself:" + depend);
                    continue;
                }
                Add2Load(depend, ResListener(), true);
            }
        }
        // Removed once its dependencies are in, so the set holds only the current chain. Otherwise
        // a bundle shared by two branches could be taken for a cycle.
        m_Expanding.erase(name);
    }
    AddRes2Array(res, lastOrder);
    return true;
}

void ResLoader::Add2Load(const std::vector<std::string>& names) {
    for (auto it = names.rbegin(); it != names.rend(); ++it) Add2Load(*it, ResListener(), true);
}

void ResLoader::AddRes2Array(IRes* res, bool lastOrder) {
    // Checked again because the nested adds in Add2Load may have brought this resource in already;
    // a second entry would take a second reference.
    if (FindResInArray(res->name())) return;
    res->AddRef();
    m_ResArray.push_back(res);
    // A ready resource is held but neither counted nor queued, since no finish report would come
    // to lower the count again.
    if (res->resState() == eResState::kReady) return;
    ++m_LoadingCount;
    if (lastOrder)
        m_WaitLoadList.push_back(res);
    else
        m_WaitLoadList.push_front(res);
}

void ResLoader::LoadSync() {
    while (!m_WaitLoadList.empty()) {
        IRes* res = m_WaitLoadList.front();
        m_WaitLoadList.pop_front();
        // The resource leaves the list and the count before its load runs, so a failed one is not
        // retried and a listener that changes the list does not disturb the loop. The strategy
        // hears of successes only here, but OnAllTaskFinish runs in every case, even with nothing
        // to load.
        --m_LoadingCount;
        if (res->LoadSync()) res->AcceptLoaderStrategySync(this, m_Strategy);
    }
    m_Strategy->OnAllTaskFinish(this);
}

std::shared_ptr<engine::Asset> ResLoader::LoadSync(const std::string& name) {
    Add2Load(name, ResListener(), true);
    // Loads everything waiting in this loader, not just the named resource. The pointer returned
    // is whatever the resource holds afterwards, which may be null.
    LoadSync();
    ResMgr* mgr = ResMgr::Live();
    IRes* res = mgr ? mgr->GetRes(name, false) : nullptr;
    if (!res) {
        Log::e("Failed to Load Res:" + name);
        return nullptr;
    }
    return res->asset();
}

void ResLoader::LoadAsync(Run<> listener) {
    // Replaces an earlier listener that has not been called yet.
    m_Listener = std::move(listener);
    DoLoadAsync();
}

void ResLoader::CallCompletionListener() {
    // Moved out and cleared before the call, so a listener that starts another LoadAsync can set a
    // new one without it being lost or the old one running twice.
    Run<> listener = std::move(m_Listener);
    m_Listener = Run<>();
    if (listener) listener();
}

void ResLoader::DoLoadAsync() {
    if (m_LoadingCount == 0) {
        CallCompletionListener();
        return;
    }
    // Starting a load may finish it (and run a nested pass) or release
    // resources of this loader, so no position in the list is kept across a
    // call: each step takes the first resource whose dependencies are ready.
    while (true) {
        auto it = std::find_if(m_WaitLoadList.begin(), m_WaitLoadList.end(),
                               [](IRes* res) { return res->IsDependResLoadFinish(); });
        // What remains is waiting for a dependency. With an asset and its bundle queued the count
        // is 2 and this pass starts only the bundle; its finish lowers the count to 1 and calls
        // back in, and the asset's finish brings it to 0.
        if (it == m_WaitLoadList.end()) break;
        IRes* res = *it;
        m_WaitLoadList.erase(it);
        // Another loader may have made it ready since it was queued. No finish report will reach
        // this loader, so the count is settled here.
        if (res->resState() == eResState::kReady) {
            --m_LoadingCount;
        } else {
            // Registered before the load starts, because LoadAsync can finish or fail inside the
            // call and the report would be missed.
            res->LoaderRegisteListener(FinishHandler());
            res->LoadAsync();
        }
    }
    // If a nested finish got here first, m_Listener is already empty and this does nothing.
    if (m_LoadingCount == 0) CallCompletionListener();
}

void ResLoader::OnResLoadFinish(bool /*result*/, IRes* res) {
    // Failures count as finished too, so one bad resource does not hold up the rest; the strategy
    // is told in both cases.
    --m_LoadingCount;
    res->AcceptLoaderStrategyAsync(this, m_Strategy);
    if (m_LoadingCount != 0) {
        DoLoadAsync();
        return;
    }
    m_CallbackRecardList.clear();  // their listeners have been called
    m_Strategy->OnAllTaskFinish(this);
    CallCompletionListener();
}

bool ResLoader::RemoveFromWaitList(IRes* res) {
    auto it = std::find(m_WaitLoadList.begin(), m_WaitLoadList.end(), res);
    if (it == m_WaitLoadList.end()) return false;
    m_WaitLoadList.erase(it);
    return true;
}

void ResLoader::ReleaseRes(const std::string& name) {
    if (name.empty()) return;
    ResMgr* mgr = ResMgr::Live();
    IRes* res = mgr ? mgr->GetRes(name, false) : nullptr;
    if (!res) return;
    if (RemoveFromWaitList(res)) {
        --m_LoadingCount;
        // When nothing is left to load, the completion listener is dropped without being called.
        if (m_LoadingCount == 0) m_Listener = Run<>();
    }
    auto held = std::find(m_ResArray.begin(), m_ResArray.end(), res);
    if (held == m_ResArray.end()) return;
    m_ResArray.erase(held);
    // The finish handler comes off while this loader still holds its reference, since SubRef may
    // give up the last one.
    res->LoaderUnRegisteListener(FinishHandler());
    res->SubRef();
    mgr->SetResMapDirty();
}

void ResLoader::ReleaseRes(const std::vector<std::string>& names) {
    for (auto it = names.rbegin(); it != names.rend(); ++it) ReleaseRes(*it);
}

void ResLoader::ReleaseAllRes() {
    if (MonoSingleton::isApplicationQuit()) return;
    m_LoadingCount = 0;
    m_Listener = Run<>();
    m_WaitLoadList.clear();
    // The held list is moved out and the members are emptied first, so code that reaches this
    // loader again during SubRef finds nothing to release twice. The recorded callbacks follow in
    // the same way, last registered first.
    const std::vector<IRes*> held = std::move(m_ResArray);
    m_ResArray.clear();
    for (IRes* res : held) {
        res->LoaderUnRegisteListener(FinishHandler());
        res->SubRef();
    }
    ResMgr::MarkResMapDirty();
    const std::vector<CallBackWrap> callbacks = std::move(m_CallbackRecardList);
    m_CallbackRecardList.clear();
    for (auto it = callbacks.rbegin(); it != callbacks.rend(); ++it) it->Release();
}

void ResLoader::ReleaseCallbacksOf(const IRes* res) {
    for (auto it = m_CallbackRecardList.begin(); it != m_CallbackRecardList.end();) {
        if (it->IsRes(res)) {
            it->Release();
            it = m_CallbackRecardList.erase(it);
        } else {
            ++it;
        }
    }
}

void ResLoader::UnloadImage(bool flag) {
    const bool heldAny = !m_ResArray.empty();
    // Walks down by index, so erasing an entry does not shift those still to be visited. A
    // resource that answers false to UnloadImage stays held with its listeners.
    for (std::size_t i = m_ResArray.size(); i-- > 0;) {
        IRes* res = m_ResArray[i];
        if (!res->UnloadImage(flag)) continue;
        if (RemoveFromWaitList(res)) --m_LoadingCount;
        ReleaseCallbacksOf(res);
        res->LoaderUnRegisteListener(FinishHandler());
        res->SubRef();
        m_ResArray.erase(m_ResArray.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (heldAny) ResMgr::MarkResMapDirty();
}

// Drops the pointers without giving back references or unregistering listeners, so it suits only
// cases where the resources themselves must not be touched.
void ResLoader::ForgetAll() {
    m_ResArray.clear();
    m_WaitLoadList.clear();
    m_CallbackRecardList.clear();
    m_Listener = Run<>();
    m_LoadingCount = 0;
}

void ResLoader::ForgetAllRes() {
    for (ResLoader* loader : ActiveList()) loader->ForgetAll();
}

void ResLoader::OnCacheReset() {
    std::erase(ActiveList(), this);
    if (MonoSingleton::isApplicationQuit()) {
        // Quitting: no count or listener changes, but a pooled loader holds nothing.
        ForgetAll();
    } else {
        ReleaseAllRes();
    }
    m_LoaderName.clear();
    m_Strategy = &SharedDefaultStrategy();
    m_Expanding.clear();
}

void ResLoader::Recycle2Cache() { ObjectPool<ResLoader>::S()->Recycle(this); }

float ResLoader::progress() const {
    if (m_WaitLoadList.empty()) return 1.0f;
    const float held = static_cast<float>(m_ResArray.size());
    if (held <= 0) return 1.0f;
    // Each held resource weighs 1/held. With 4 held and 2 of them waiting at 0.5 and 0, the value
    // is 2/4 + 0.5/4 = 0.625.
    float value = (held - static_cast<float>(m_LoadingCount)) / held;
    for (IRes* res : m_WaitLoadList) value += res->progress() / held;
    return value;
}

// A loader that holds nothing answers true, as all_of does for an empty range.
bool ResLoader::IsAllResLoadSuccess() const {
    return std::all_of(m_ResArray.begin(), m_ResArray.end(),
                       [](IRes* res) { return res->resState() == eResState::kReady; });
}

void ResLoader::Dump() const {
    for (IRes* res : m_ResArray) Log::i(res->name());
}

void ResLoader::DumpAllResLoaderState() {
    std::string text = "## BEGIN DUMP ALL ResLoader State\n";
    text += "# ActiveCount:" + std::to_string(activeResLoaderCount()) + "\n";
    for (ResLoader* loader : ActiveList()) text += "    #LoaderName:" + loader->loaderName() + "\n";
    text += "## END DUMP ALL ResLoader State";
    Log::i(text);
}

}  // namespace Morvik
