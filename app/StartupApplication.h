#pragma once
// The application the executable starts with: the framework's start-up
// through the application base and a start process whose environment node
// starts the resource manager (the bundle index and the new-install check),
// then the application configuration (the log level) and, outside release
// mode, the debug logger. The game's own manager and nodes build on this.
#include "framework/core/actor/AbstractActor.h"
#include "framework/core/app/AbstractApplicationMgr.h"
#include "framework/core/app/AbstractStartProcess.h"

namespace Morvik {

class FrameworkEnvironmentNode final : public ExecuteNode {
public:
    FrameworkEnvironmentNode() { m_Tips = "环境初始化"; }
    void OnExecute() override;
};

class StartupProcess final : public AbstractStartProcess {
protected:
    void InitExechuteContainer() override;
};

// Hosts the start process.
class StartupActor final : public AbstractActor {};

class StartupApplicationMgr final : public AbstractApplicationMgr<StartupApplicationMgr> {
public:
    bool isStartFinished() const { return m_IsStartFinished; }

protected:
    void StartGame() override;

private:
    void OnStartFinish();

    bool m_IsStartFinished = false;
};

}  // namespace Morvik
