#include "framework/core/commands/CommandSequence.h"

#include <typeinfo>

#include "framework/core/log/Log.h"

namespace Morvik {

namespace {

// A step that outlives its owner (held elsewhere) must not call back into it.
void DropListener(CommandNode& step, const CommandNode::CommandNodeEvent& ownerListener) {
    if (step.commandNodeEventListener() == ownerListener) step.SetCommandNodeEventListener(nullptr);
}

}  // namespace

void CommandNode::FinishCommand() {
    CommandNodeEvent listener = m_OnCommandComplate;
    if (listener) listener(this);
}

CommandGroup::~CommandGroup() {
    const CommandNodeEvent mine(this, &CommandGroup::OnMemberFinish);
    for (const auto& member : m_GuideCommandList) DropListener(*member, mine);
}

void CommandGroup::Add(std::shared_ptr<CommandNode> command) {
    if (command) m_GuideCommandList.push_back(std::move(command));
}

void CommandGroup::Start() {
    if (m_GuideCommandList.empty()) {
        FinishCommand();
        return;
    }
    // Counted before any member starts, so one that finishes at once is counted right.
    m_ComplateCommandCount = static_cast<int>(m_GuideCommandList.size());
    const std::vector<std::shared_ptr<CommandNode>> members = m_GuideCommandList;
    for (const auto& member : members) {
        member->SetCommandNodeEventListener(CommandNodeEvent(this, &CommandGroup::OnMemberFinish));
        member->Start();
    }
}

void CommandGroup::OnMemberFinish(CommandNode* member) {
    (void)member;
    if (--m_ComplateCommandCount == 0) FinishCommand();
}

CommandSequence::~CommandSequence() {
    const CommandNodeEvent mine = StepListener();
    for (CommandNode* step = m_FirstCommand.get(); step; step = step->nextCommand().get()) DropListener(*step, mine);
}

CommandSequence& CommandSequence::Append(std::shared_ptr<CommandNode> command) {
    if (!command) {
        Log::e("CommandSequence: Append Null Command");
        return *this;
    }
    if (m_CurrentCommand) {
        m_CurrentCommand->set_nextCommand(command);
        m_PreCommand = m_CurrentCommand;
        m_CurrentCommand = command;
    } else {
        m_FirstCommand = command;
        m_CurrentCommand = command;
    }
    command->SetCommandNodeEventListener(StepListener());
    return *this;
}

CommandSequence& CommandSequence::Join(std::shared_ptr<CommandNode> command) {
    std::shared_ptr<CommandGroup> group;
    if (!m_CurrentCommand) {
        group = std::make_shared<CommandGroup>();
        group->SetCommandNodeEventListener(StepListener());
        m_FirstCommand = group;
        m_CurrentCommand = group;
    } else if (typeid(*m_CurrentCommand) == typeid(CommandGroup)) {
        group = std::static_pointer_cast<CommandGroup>(m_CurrentCommand);
    } else {
        group = std::make_shared<CommandGroup>();
        if (m_CurrentCommand == m_FirstCommand) m_FirstCommand = group;
        group->SetCommandNodeEventListener(StepListener());
        if (m_PreCommand) m_PreCommand->set_nextCommand(group);
        m_CurrentCommand->SetCommandNodeEventListener(nullptr);
        group->Add(m_CurrentCommand);
        m_CurrentCommand = group;
    }
    group->Add(std::move(command));
    return *this;
}

void CommandSequence::Start() {
    if (!m_FirstCommand) {
        FinishCommand();
        return;
    }
    m_RuntimeCurrentNode = m_FirstCommand.get();
    m_FirstCommand->Start();
}

void CommandSequence::OnStepFinish(CommandNode* step) {
    CommandNode* next = step ? step->nextCommand().get() : nullptr;
    if (next) {
        m_RuntimeCurrentNode = next;
        next->Start();
    } else {
        m_RuntimeCurrentNode = nullptr;
        FinishCommand();
    }
}

}  // namespace Morvik
