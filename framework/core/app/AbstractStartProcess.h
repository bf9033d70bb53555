#pragma once
// A start process: a module on an actor that runs its execute nodes (added
// in InitExechuteContainer) once it starts, ticks them once per frame, and
// removes itself from its actor when the last node has ended.
#include <memory>

#include "framework/core/actor/AbstractCom.h"
#include "framework/core/app/ExecuteNodeContainer.h"

namespace Morvik {

class AbstractStartProcess : public AbstractMonoModule {
public:
    // A null node is ignored; the first node creates the container.
    void Append(std::unique_ptr<ExecuteNode> node);
    // Replaces the finish action.
    void SetFinishListener(Run<> listener) { m_OnProcessFinish = std::move(listener); }
    ExecuteNodeContainer* executeContainer() const { return m_ExecuteContainer.get(); }
    float totalSchedule() const { return m_ExecuteContainer ? m_ExecuteContainer->totalSchedule() : 0.0f; }

protected:
    // Where a concrete process appends its nodes.
    virtual void InitExechuteContainer() {}
    virtual void OnAllExecuteNodeEnd();

    void OnComAwake() override;
    void OnComStart() override;
    void Update() override;

private:
    std::unique_ptr<ExecuteNodeContainer> m_ExecuteContainer;
    // The container that has just ended is still running its last call; it goes with this component.
    std::unique_ptr<ExecuteNodeContainer> m_EndedContainer;
    Run<> m_OnProcessFinish;
};

}  // namespace Morvik
