#pragma once
// The game's start process and its four nodes, one after the other, each at
// least one frame: environment, tables (waits for the worker-thread load),
// modules, login (ends at once). The process runs the nodes of the start
// steps that the composition root lists.
#include <string>

#include "framework/core/app/AbstractStartProcess.h"
#include "framework/core/app/ExecuteNodeContainer.h"

namespace Tallowin::Game {

class TableModule;

class InitEnvironmentNode : public Morvik::ExecuteNode {
public:
    void OnBegin() override;
};

class LoadTableNode : public Morvik::ExecuteNode {
public:
    void OnBegin() override;
    void OnExecute() override;

private:
    TableModule* m_TableModule = nullptr;
};

class InitModuleNode : public Morvik::ExecuteNode {
public:
    void OnBegin() override;
};

class LoginNode : public Morvik::ExecuteNode {
public:
    void OnExecute() override;
};

class StartProcessModule : public Morvik::AbstractStartProcess {
protected:
    void InitExechuteContainer() override;
};

}  // namespace Tallowin::Game
