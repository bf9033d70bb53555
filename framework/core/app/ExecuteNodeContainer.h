#pragma once
// An ordered pipeline of start nodes run one after another across frames.
//
// StartExecute begins the first node; each Tick (once per frame) runs the
// current node's OnExecute, reports the overall progress
// (node progress + index) / count, and moves on when the node is finished:
// OnEnd of the old node, OnBegin of the next, its tip. So every node takes
// at least one frame. After the last node the overall progress is exactly 1
// and the end callback runs once.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/events/Run.h"

namespace Morvik {

class ExecuteNode {
public:
    virtual ~ExecuteNode() = default;

    virtual float progress() const { return m_Progress; }
    virtual void set_progress(float value) { m_Progress = value; }
    virtual const std::string& tips() const { return m_Tips; }
    virtual void set_tips(std::string value) { m_Tips = std::move(value); }
    virtual void OnBegin() {}
    virtual void OnExecute() {}
    virtual void OnEnd() {}

    bool isFinish() const { return m_IsFinish; }
    void set_isFinish(bool finish) { m_IsFinish = finish; }

protected:
    std::string m_Tips = "Default";
    float m_Progress = 0;
    bool m_IsFinish = false;
};

class ExecuteNodeContainer {
public:
    // A null node is ignored.
    void Append(std::unique_ptr<ExecuteNode> item);
    void StartExecute();
    void Tick();

    float totalSchedule() const { return m_TotalSchedule; }
    ExecuteNode* currentNode() const { return m_CurrentNode; }
    int currentIndex() const { return m_CurrentIndex; }
    int nodeCount() const { return static_cast<int>(m_NodeList.size()); }

    Run<float> On_ExecuteScheduleEvent;
    Run<std::string> On_ExecuteTipsEvent;
    Run<> On_ExecuteContainerBeginEvent;
    Run<> On_ExecuteContainerEndEvent;

private:
    void Advance();

    std::vector<std::unique_ptr<ExecuteNode>> m_NodeList;
    int m_CurrentIndex = -1;
    ExecuteNode* m_CurrentNode = nullptr;
    float m_TotalSchedule = 0;
};

}  // namespace Morvik
