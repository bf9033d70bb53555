/*
 * Ties a container of execute nodes to the component's life: awake lets the subclass append nodes,
 * start subscribes to the end event and begins the run, and each update ticks it. The end callback
 * then runs the finish action and removes the component from its actor.
 */
#include "framework/core/app/AbstractStartProcess.h"

#include "framework/core/actor/AbstractActor.h"
#include "framework/core/log/Log.h"

namespace Morvik {

void AbstractStartProcess::Append(std::unique_ptr<ExecuteNode> node) {
    if (!node) return;
    if (!m_ExecuteContainer) m_ExecuteContainer = std::make_unique<ExecuteNodeContainer>();
    m_ExecuteContainer->Append(std::move(node));
}

void AbstractStartProcess::OnComAwake() { InitExechuteContainer(); }

void AbstractStartProcess::OnComStart() {
    if (!m_ExecuteContainer) return;
    m_ExecuteContainer->On_ExecuteContainerEndEvent += Run<>(this, &AbstractStartProcess::OnAllExecuteNodeEnd);
    m_ExecuteContainer->StartExecute();
}

void AbstractStartProcess::Update() {
    if (m_ExecuteContainer) m_ExecuteContainer->Tick();
}

void AbstractStartProcess::OnAllExecuteNodeEnd() {
    Log::i("#BaseStartProcess: OnAllExecuteNodeEnd");
    if (m_ExecuteContainer)
        m_ExecuteContainer->On_ExecuteContainerEndEvent -= Run<>(this, &AbstractStartProcess::OnAllExecuteNodeEnd);
    if (m_OnProcessFinish) m_OnProcessFinish();
    // This runs inside the container's own Advance, so the container is parked here rather than
    // destroyed; Update then finds none to tick.
    m_EndedContainer = std::move(m_ExecuteContainer);
    if (AbstractActor* owner = actor()) owner->RemoveCom(this);
}

}  // namespace Morvik
