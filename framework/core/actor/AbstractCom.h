#pragma once
// Bases of the actor's components. A plain component (AbstractCom) is owned
// and updated by its actor; an engine component (AbstractMonoCom) sits on the
// actor's scene object and does its own per-frame work.
#include "engine/scene/Component.h"
#include "framework/core/actor/ComOrderDefine.h"
#include "framework/core/actor/ICom.h"

namespace Morvik {

class AbstractCom : public ICom {
public:
    AbstractActor* actor() const override { return m_Actor; }
    void AwakeCom(AbstractActor* actor) override;
    void OnComEnable() override {}
    void OnComDisable() override {}
    void DestroyCom() override;
    int comOrder() const override { return ComOrderDefine::DEFAULT; }
    void OnComLateUpdate(float /*dt*/) override {}
    void OnComStart() override {}
    void OnComUpdate(float /*dt*/) override {}
    virtual void OnActorBind(AbstractActor* /*actor*/) {}
    virtual void OnComAwake() {}
    virtual void OnComDestroy() {}

protected:
    AbstractActor* m_Actor = nullptr;
};

class AbstractMonoCom : public engine::Component, public ICom {
public:
    AbstractActor* actor() const override { return m_AbstractActor; }
    void AwakeCom(AbstractActor* actor) override;
    void OnComEnable() override {}
    // The actor never updates engine components; they use their own Update.
    void OnComUpdate(float dt) override;
    void OnComLateUpdate(float dt) override;
    void OnComDisable() override {}
    // Also destroys the engine component itself.
    void DestroyCom() override;
    int comOrder() const override { return ComOrderDefine::DEFAULT; }
    void OnComStart() override {}
    virtual void OnActorBind(AbstractActor* /*actor*/) {}
    virtual void OnComAwake() {}
    virtual void OnComDestroy() {}

protected:
    AbstractActor* m_AbstractActor = nullptr;
};

class AbstractModule : public AbstractCom, public IModule {};
class AbstractMonoModule : public AbstractMonoCom, public IModule {};

}  // namespace Morvik
