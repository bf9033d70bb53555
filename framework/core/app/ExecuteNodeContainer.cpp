/*
 * Steps through the nodes with one cursor, m_CurrentIndex and m_CurrentNode, which Advance moves
 * on; a null current node means not started or ended, and Tick then does nothing.
 */
#include "framework/core/app/ExecuteNodeContainer.h"

namespace Morvik {

void ExecuteNodeContainer::Append(std::unique_ptr<ExecuteNode> item) {
    if (item) m_NodeList.push_back(std::move(item));
}

// With no nodes this fires the end event at once, and the begin event not at all.
void ExecuteNodeContainer::StartExecute() {
    m_CurrentIndex = -1;
    Advance();
}

void ExecuteNodeContainer::Advance() {
    if (m_CurrentNode) m_CurrentNode->OnEnd();
    ++m_CurrentIndex;
    if (m_CurrentIndex >= nodeCount()) {
        m_CurrentNode = nullptr;
        m_TotalSchedule = 1;
        // Cleared before the call: the listener may retire this container.
        Run<> end = std::move(On_ExecuteContainerEndEvent);
        On_ExecuteContainerEndEvent = Run<>();
        if (end) end();
        return;
    }
    m_CurrentNode = m_NodeList[static_cast<std::size_t>(m_CurrentIndex)].get();
    m_CurrentNode->OnBegin();
    if (m_CurrentIndex == 0 && On_ExecuteContainerBeginEvent) On_ExecuteContainerBeginEvent();
    if (On_ExecuteTipsEvent) On_ExecuteTipsEvent(m_CurrentNode->tips());
}

void ExecuteNodeContainer::Tick() {
    if (!m_CurrentNode) return;
    m_CurrentNode->OnExecute();
    const float count = static_cast<float>(nodeCount());
    // With four nodes, the second one at 0.5 gives 0.5 / 4 + 1 / 4 = 0.375.
    m_TotalSchedule = m_CurrentNode->progress() / count + static_cast<float>(m_CurrentIndex) / count;
    if (On_ExecuteScheduleEvent) On_ExecuteScheduleEvent(m_TotalSchedule);
    // Nothing may follow this call, since the end listener may retire the container.
    if (m_CurrentNode->isFinish()) Advance();
}

}  // namespace Morvik
