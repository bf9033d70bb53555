#pragma once
// A state of a state machine over entities of type T (usually a pointer to
// the owner). Every hook does nothing by default.
#include <string>
#include <typeinfo>

#include "engine/scene/Component.h"
#include "framework/core/events/EventSystem.h"

namespace Morvik {

template <typename T>
class FSMState {
public:
    virtual ~FSMState() = default;

    // The simple name of the state's own class.
    virtual std::string stateName() const { return engine::simple_type_name(typeid(*this)); }
    virtual void Enter(T entity) { (void)entity; }
    virtual void Execute(T entity, float dt) {
        (void)entity;
        (void)dt;
    }
    virtual void Exit(T entity) { (void)entity; }
    virtual void OnMsg(T entity, int key, const EventParams& args) {
        (void)entity;
        (void)key;
        (void)args;
    }
};

// A named edge between two states; kept for machines that describe their graph.
template <typename T>
class FSMStateTransition {
public:
    FSMStateTransition(std::string sourceStateName, std::string targetStateName)
        : m_SourceStateName(std::move(sourceStateName)), m_TargetStateName(std::move(targetStateName)) {}

    const std::string& sourceStateName() const { return m_SourceStateName; }
    const std::string& targetStateName() const { return m_TargetStateName; }

private:
    std::string m_SourceStateName;
    std::string m_TargetStateName;
};

}  // namespace Morvik
