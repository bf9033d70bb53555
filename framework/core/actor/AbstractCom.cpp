#include "framework/core/actor/AbstractCom.h"

#include "engine/scene/GameObject.h"
#include "framework/core/log/Log.h"

namespace Morvik {

void AbstractCom::AwakeCom(AbstractActor* actor) {
    m_Actor = actor;
    OnActorBind(actor);
    OnComAwake();
}

void AbstractCom::DestroyCom() {
    OnComDestroy();
    m_Actor = nullptr;
}

void AbstractMonoCom::AwakeCom(AbstractActor* actor) {
    m_AbstractActor = actor;
    OnActorBind(actor);
    OnComAwake();
}

void AbstractMonoCom::OnComUpdate(float /*dt*/) {
    Log::e("OnComUpdate Not Supported On Engine Component:" + type_name());
}

void AbstractMonoCom::OnComLateUpdate(float /*dt*/) {
    Log::e("OnComLateUpdate Not Supported On Engine Component:" + type_name());
}

void AbstractMonoCom::DestroyCom() {
    OnComDestroy();
    m_AbstractActor = nullptr;
    if (destroy_requested()) return;
    // When the object (or an ancestor) is already going, the component goes with it;
    // queueing it again would name an object freed before the queue is read.
    for (engine::GameObject* o = game_object(); o; o = o->parent())
        if (o->destroy_requested()) return;
    engine::GameObject::destroy(this);
}

}  // namespace Morvik
