#pragma once
// The logical components an actor hosts, plain (AbstractCom) or engine
// components (AbstractMonoCom), and the module marker.
namespace Morvik {

class AbstractActor;

class ICom {
public:
    virtual ~ICom() = default;
    virtual AbstractActor* actor() const = 0;
    virtual int comOrder() const = 0;
    virtual void AwakeCom(AbstractActor* actor) = 0;
    virtual void OnComStart() = 0;
    virtual void OnComEnable() = 0;
    virtual void OnComUpdate(float dt) = 0;
    virtual void OnComLateUpdate(float dt) = 0;
    virtual void OnComDisable() = 0;
    virtual void DestroyCom() = 0;
};

// A component that a module manager registers under its simple class name.
class IModule {
public:
    virtual ~IModule() = default;
};

}  // namespace Morvik
