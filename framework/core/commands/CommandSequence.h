#pragma once
// Asynchronous steps that are started and later report that they finished.
// A sequence starts each step when the one before it finished; Join runs the
// latest step together with further commands as a group, which finishes
// when all of its members have. Sequences and groups are commands, so they
// nest. Nothing is cancelled: a step that never finishes holds its sequence.
//
// A sequence or group owns its steps. A step may finish during its own
// Start. Main thread only.
#include <memory>
#include <vector>

#include "framework/core/events/Run.h"

namespace Morvik {

class CommandNode {
public:
    using CommandNodeEvent = Run<CommandNode*>;

    CommandNode() = default;
    CommandNode(const CommandNode&) = delete;
    CommandNode& operator=(const CommandNode&) = delete;
    virtual ~CommandNode() = default;

    virtual void Start() {}
    // Tells the finish listener, when there is one. The listener may drop
    // this command; touch nothing of it after calling this.
    virtual void FinishCommand();

    // One listener at a time; a new one replaces the old.
    void SetCommandNodeEventListener(CommandNodeEvent listener) { m_OnCommandComplate = std::move(listener); }
    const CommandNodeEvent& commandNodeEventListener() const { return m_OnCommandComplate; }
    // The next step of the sequence that owns this command.
    const std::shared_ptr<CommandNode>& nextCommand() const { return m_NextCommand; }
    void set_nextCommand(std::shared_ptr<CommandNode> next) { m_NextCommand = std::move(next); }

protected:
    CommandNodeEvent m_OnCommandComplate;
    std::shared_ptr<CommandNode> m_NextCommand;
};

class CommandGroup : public CommandNode {
public:
    ~CommandGroup() override;

    // Null is ignored.
    void Add(std::shared_ptr<CommandNode> command);
    // Starts every member in the order added; with none, finishes at once.
    void Start() override;

    const std::vector<std::shared_ptr<CommandNode>>& members() const { return m_GuideCommandList; }
    // Members still running.
    int runningCount() const { return m_ComplateCommandCount; }

private:
    void OnMemberFinish(CommandNode* member);

    std::vector<std::shared_ptr<CommandNode>> m_GuideCommandList;
    int m_ComplateCommandCount = 0;
};

class CommandSequence : public CommandNode {
public:
    ~CommandSequence() override;

    // Null is logged and ignored.
    CommandSequence& Append(std::shared_ptr<CommandNode> command);
    // Runs command together with the latest step (or the group it is in).
    CommandSequence& Join(std::shared_ptr<CommandNode> command);
    // With no step, finishes at once.
    void Start() override;

    const std::shared_ptr<CommandNode>& firstCommand() const { return m_FirstCommand; }
    const std::shared_ptr<CommandNode>& currentCommand() const { return m_CurrentCommand; }
    // The step now running.
    CommandNode* runtimeCurrentNode() const { return m_RuntimeCurrentNode; }

private:
    void OnStepFinish(CommandNode* step);
    CommandNodeEvent StepListener() { return CommandNodeEvent(this, &CommandSequence::OnStepFinish); }

    std::shared_ptr<CommandNode> m_FirstCommand;
    std::shared_ptr<CommandNode> m_CurrentCommand;  // the last appended step
    std::shared_ptr<CommandNode> m_PreCommand;      // the step before it
    CommandNode* m_RuntimeCurrentNode = nullptr;
};

}  // namespace Morvik
