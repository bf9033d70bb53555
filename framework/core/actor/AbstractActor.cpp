/*
 * Keeps an actor's components in one list, in the order they were added, and drives their
 * callbacks from the engine's own. Both AddCom overloads meet in Add, which refuses a second
 * component of the same exact class and catches a late one up with AwakeCom and OnComStart. Plain
 * components are owned here and also listed for per-frame updates, while engine components are
 * only referenced and may die on their own, so list walks go through Live before calling them.
 */
#include "framework/core/actor/AbstractActor.h"

#include <algorithm>
#include <typeindex>

#include "engine/scene/Runtime.h"
#include "framework/core/log/Log.h"
#include "framework/core/pools/ObjectPool.h"

namespace Morvik {

AbstractActor::AbstractActor() = default;
AbstractActor::~AbstractActor() = default;

// An owned component lives as long as its entry. An engine component can be destroyed elsewhere,
// which empties engineCom while com still holds the old address, so com must not be used without
// this check.
ICom* AbstractActor::Live(const Entry& entry) {
    if (entry.owned) return entry.com;
    return entry.engineCom ? entry.com : nullptr;
}

ICom* AbstractActor::AddCom(std::unique_ptr<AbstractCom> com) {
    if (!com) return nullptr;
    Entry entry;
    entry.com = com.get();
    entry.owned = std::move(com);
    return Add(std::move(entry));
}

ICom* AbstractActor::AddCom(AbstractMonoCom* com) {
    if (!com) return nullptr;
    Entry entry;
    entry.com = com;
    entry.engineCom = engine::Ref<AbstractMonoCom>(com);
    return Add(std::move(entry));
}

ICom* AbstractActor::Add(Entry entry) {
    ICom* com = entry.com;
    const std::type_info& type = typeid(*com);
    for (const Entry& existing : m_ComponentList) {
        // Live has to come first, since typeid reads the object itself. A dead engine component
        // therefore does not block a new one of its class.
        if (Live(existing) && typeid(*existing.com) == type) {
            Log::w("Already Add Component:" + (game_object() ? game_object()->name() : std::string()));
            return nullptr;
        }
    }
    // Taken before the entry is moved into the list; stays null for engine components, which keeps
    // them out of the update list.
    AbstractCom* plain = entry.owned.get();
    m_ComponentList.push_back(std::move(entry));
    m_ComsNameList.push_back(engine::simple_type_name(type));
    if (plain) {
        m_UpdateComList.push_back(plain);
        // Sorted ascending but walked from the back: with orders 0, 100 and 9999, the 9999
        // component updates first and the 0 one last. Among equal orders the last added runs
        // first.
        std::stable_sort(m_UpdateComList.begin(), m_UpdateComList.end(),
                         [](const AbstractCom* a, const AbstractCom* b) { return a->comOrder() < b->comOrder(); });
    }
    OnAddCom(com);
    if (m_HasAwake) com->AwakeCom(this);
    if (m_HasStart) com->OnComStart();
    return com;
}

ICom* AbstractActor::GetCom(const std::type_info& type) const {
    for (auto it = m_ComponentList.rbegin(); it != m_ComponentList.rend(); ++it)
        if (ICom* com = Live(*it))
            if (typeid(*com) == type) return com;
    return nullptr;
}

void AbstractActor::RemoveCom(ICom* com) {
    if (!com) return;
    for (std::size_t i = m_ComponentList.size(); i-- > 0;) {
        if (m_ComponentList[i].com != com) continue;
        // Holds the component alive through OnRemoveCom and DestroyCom below, although its entry
        // is erased first and lookups no longer find it.
        std::unique_ptr<AbstractCom> owned = std::move(m_ComponentList[i].owned);
        m_ComponentList.erase(m_ComponentList.begin() + static_cast<std::ptrdiff_t>(i));
        m_ComsNameList.erase(m_ComsNameList.begin() + static_cast<std::ptrdiff_t>(i));
        if (owned) std::erase(m_UpdateComList, owned.get());
        OnRemoveCom(com);
        com->DestroyCom();
        // Kept until the running pass is over: the component may be removing itself.
        if (owned) m_Retired.push_back(std::move(owned));
        return;
    }
}

void AbstractActor::ProcessAllCom(const std::function<void(ICom*)>& process) {
    for (std::size_t i = m_ComponentList.size(); i-- > 0;)
        if (i < m_ComponentList.size())
            if (ICom* com = Live(m_ComponentList[i])) process(com);
}

EventSystem* AbstractActor::eventSystem() {
    if (!m_EventSystem) m_EventSystem.reset(ObjectPool<EventSystem>::S()->Allocate());
    return m_EventSystem.get();
}

void AbstractActor::ReleaseRetired() { m_Retired.clear(); }

void AbstractActor::Awake() {
    for (AbstractMonoCom* com : game_object()->get_components<AbstractMonoCom>()) {
        // Components added before Awake are already listed; adding them again would only be
        // refused with a warning.
        bool known = std::any_of(m_ComponentList.begin(), m_ComponentList.end(),
                                 [com](const Entry& e) { return e.com == static_cast<ICom*>(com); });
        if (!known) AddCom(com);
    }
    OnActorAwake();
    for (std::size_t i = m_ComponentList.size(); i-- > 0;)
        if (i < m_ComponentList.size())
            if (ICom* com = Live(m_ComponentList[i])) com->AwakeCom(this);
    // Set after the loop: were it set earlier, a component added in OnActorAwake would be awoken
    // by Add and then again by the loop.
    m_HasAwake = true;
}

void AbstractActor::Start() {
    OnActorStart();
    for (std::size_t i = m_ComponentList.size(); i-- > 0;)
        if (i < m_ComponentList.size())
            if (ICom* com = Live(m_ComponentList[i])) com->OnComStart();
    m_HasStart = true;
    ReleaseRetired();
}

void AbstractActor::Update() {
    float dt = engine::Runtime::get().clock().delta_time();
    for (std::size_t i = m_UpdateComList.size(); i-- > 0;)
        if (i < m_UpdateComList.size()) m_UpdateComList[i]->OnComUpdate(dt);
    ReleaseRetired();
}

void AbstractActor::LateUpdate() {
    float dt = engine::Runtime::get().clock().delta_time();
    for (std::size_t i = m_UpdateComList.size(); i-- > 0;)
        if (i < m_UpdateComList.size()) m_UpdateComList[i]->OnComLateUpdate(dt);
    ReleaseRetired();
}

void AbstractActor::OnDestroy() {
    for (std::size_t i = m_ComponentList.size(); i-- > 0;)
        if (i < m_ComponentList.size())
            if (ICom* com = Live(m_ComponentList[i])) com->DestroyCom();
    // Keeps the plain components allocated until OnActorDestroy has returned, while the actor
    // already reports no components.
    std::vector<Entry> dropped = std::move(m_ComponentList);
    m_ComponentList.clear();
    m_ComsNameList.clear();
    m_UpdateComList.clear();
    OnActorDestroy();
}

}  // namespace Morvik
