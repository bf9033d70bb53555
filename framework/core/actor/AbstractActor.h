#pragma once
// An engine component that hosts an ordered set of logical components and
// drives their life cycle:
//   Awake:     adopt the engine components found on this object, OnActorAwake,
//              then AwakeCom on every component, last added first;
//   Start:     OnActorStart, then OnComStart, last added first;
//   Update:    OnComUpdate on plain components, largest comOrder first;
//   LateUpdate: the same with OnComLateUpdate;
//   OnDestroy: DestroyCom, last added first, then OnActorDestroy.
// Components added later are awoken and started at once. Plain components
// belong to the actor; one removed during a pass is deleted only after it.
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/core/actor/AbstractCom.h"
#include "framework/core/events/EventSystem.h"

namespace Morvik {

class AbstractActor : public engine::Component {
public:
    AbstractActor();
    ~AbstractActor() override;

    // Adopts a plain component; null when refused (a component of that exact class is there).
    ICom* AddCom(std::unique_ptr<AbstractCom> com);
    // Adds an engine component of this actor's object; null when refused.
    ICom* AddCom(AbstractMonoCom* com);

    template <typename T>
    requires std::derived_from<T, AbstractCom> T* AddCom() { return static_cast<T*>(AddCom(std::make_unique<T>())); }

    template <typename T>
    requires std::derived_from<T, AbstractMonoCom> T* AddMonoCom() {
        T* com = game_object()->add_component<T>();
        AddCom(static_cast<AbstractMonoCom*>(com));
        return com;
    }

    // The most recently added component of exactly that class.
    ICom* GetCom(const std::type_info& type) const;
    // The most recently added component that is a T.
    template <typename T>
    T* GetCom() const {
        for (auto it = m_ComponentList.rbegin(); it != m_ComponentList.rend(); ++it)
            if (ICom* com = Live(*it))
                if (T* t = dynamic_cast<T*>(com)) return t;
        return nullptr;
    }

    void RemoveCom(ICom* com);
    template <typename T>
    void RemoveCom() {
        RemoveCom(GetCom<T>());
    }

    // Last added first.
    void ProcessAllCom(const std::function<void(ICom*)>& process);

    // The actor's private bus, taken from the pool of buses on first use.
    EventSystem* eventSystem();

    int comCount() const { return static_cast<int>(m_ComponentList.size()); }
    const std::vector<std::string>& comsNameList() const { return m_ComsNameList; }

protected:
    virtual void OnActorAwake() {}
    virtual void OnActorStart() {}
    virtual void OnActorDestroy() {}
    virtual void OnAddCom(ICom* /*com*/) {}
    virtual void OnRemoveCom(ICom* /*com*/) {}

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct Entry {
        ICom* com = nullptr;
        std::unique_ptr<AbstractCom> owned;      // plain components
        engine::Ref<AbstractMonoCom> engineCom;  // engine components; null once destroyed
    };
    static ICom* Live(const Entry& entry);
    ICom* Add(Entry entry);
    void ReleaseRetired();

    std::vector<Entry> m_ComponentList;
    std::vector<std::string> m_ComsNameList;    // simple class names, parallel to m_ComponentList
    std::vector<AbstractCom*> m_UpdateComList;  // plain components by comOrder
    std::vector<std::unique_ptr<AbstractCom>> m_Retired;
    bool m_HasAwake = false;
    bool m_HasStart = false;
    std::unique_ptr<EventSystem> m_EventSystem;
};

}  // namespace Morvik
