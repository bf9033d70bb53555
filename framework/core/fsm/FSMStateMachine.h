#pragma once
// A state machine over one entity: a current state, the state before it, and
// a global state that runs beside the current one. The entity's owner calls
// UpdateState once per frame. Main thread only.
#include <memory>

#include "framework/core/fsm/FSMState.h"
#include "framework/core/fsm/FSMStateFactory.h"
#include "framework/core/log/Log.h"

namespace Morvik {

template <typename T>
class FSMStateMachine {
public:
    using StatePtr = std::shared_ptr<FSMState<T>>;
    using Factory = FSMStateFactory<T>;

    explicit FSMStateMachine(T entity) : m_Entity(std::move(entity)) {}
    virtual ~FSMStateMachine() = default;
    FSMStateMachine(const FSMStateMachine&) = delete;
    FSMStateMachine& operator=(const FSMStateMachine&) = delete;

    // The base neither forwards messages to states nor reacts to changes.
    virtual void SendMsg(int key, const EventParams& args) {
        (void)key;
        (void)args;
    }
    virtual void OnGlobalStateChange() {}
    virtual void OnCurrentStateChange() {}
    virtual void OnPreviousStateChange() {}

    // Forgets all three states without calling their exits.
    void ResetStateMachine(T entity, std::shared_ptr<Factory> factory) {
        m_Entity = std::move(entity);
        m_StateFactory = std::move(factory);
        m_CurrentState.reset();
        m_PreviousState.reset();
        m_GlobalState.reset();
    }

    void SetCurrentState(StatePtr state) {
        if (state == m_CurrentState) {
            Log::i("Change To SameState!");
            return;
        }
        StatePtr old = m_CurrentState;
        if (old) {
            old->Exit(m_Entity);
            m_PreviousState = old;
        }
        m_CurrentState = state;
        if (state) state->Enter(m_Entity);
        OnCurrentStateChange();
        OnPreviousStateChange();
    }

    // Setting the same global state again exits and re-enters it.
    void SetGlobalState(StatePtr state) {
        if (StatePtr old = m_GlobalState) old->Exit(m_Entity);
        m_GlobalState = state;
        if (state) state->Enter(m_Entity);
        OnGlobalStateChange();
    }

    void RevertToPreviousState() { SetCurrentState(m_PreviousState); }

    template <FSMStateKey K>
    void SetCurrentStateByID(K key, bool forceCreate = false) {
        if (StatePtr state = GetStateFromFactory(key, forceCreate)) {
            SetCurrentState(std::move(state));
        } else {
            Log::w("Not Find State By ID:" + KeyText(key));
        }
    }

    template <FSMStateKey K>
    void SetGlobalStateByID(K key, bool forceCreate = false) {
        if (StatePtr state = GetStateFromFactory(key, forceCreate)) SetGlobalState(std::move(state));
    }

    template <FSMStateKey K>
    StatePtr GetStateFromFactory(K key, bool forceCreate = false) {
        return m_StateFactory ? m_StateFactory->GetState(key, forceCreate) : nullptr;
    }

    // The global state first, then the current one.
    void UpdateState(float dt) {
        if (!m_IsRunning) return;
        if (StatePtr global = m_GlobalState) global->Execute(m_Entity, dt);
        if (StatePtr current = m_CurrentState) current->Execute(m_Entity, dt);
    }

    // Plain setters: no enter, exit or change hook.
    const StatePtr& currentState() const { return m_CurrentState; }
    void set_currentState(StatePtr state) { m_CurrentState = std::move(state); }
    const StatePtr& previousState() const { return m_PreviousState; }
    void set_previousState(StatePtr state) { m_PreviousState = std::move(state); }
    const StatePtr& globalState() const { return m_GlobalState; }
    void set_globalState(StatePtr state) { m_GlobalState = std::move(state); }
    const std::shared_ptr<Factory>& stateFactory() const { return m_StateFactory; }
    void set_stateFactory(std::shared_ptr<Factory> factory) { m_StateFactory = std::move(factory); }
    bool isRunning() const { return m_IsRunning; }
    void set_isRunning(bool running) { m_IsRunning = running; }
    const T& entity() const { return m_Entity; }

protected:
    T m_Entity;
    StatePtr m_CurrentState;
    StatePtr m_PreviousState;
    StatePtr m_GlobalState;
    std::shared_ptr<Factory> m_StateFactory;
    bool m_IsRunning = true;
};

}  // namespace Morvik
