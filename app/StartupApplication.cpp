/*
 * Brings the framework up by hosting a start process on an object that outlives scene loads, and
 * records when that process reports its end. The process holds a single node, which does the
 * set-up.
 */
#include "app/StartupApplication.h"

#include "engine/scene/GameObject.h"
#include "framework/core/app/AppConfig.h"
#include "framework/core/debug/DebugTools.h"
#include "framework/core/log/Log.h"
#include "framework/resources/model/ResMgr.h"

namespace Morvik {

void FrameworkEnvironmentNode::OnExecute() {
    if (ResMgr* res = ResMgr::S()) res->InitResMgr();
    if (AppConfig* config = AppConfig::S()) {
        config->InitAppConfig();
        StartDebugTools(*config);
    }
    // Progress and the finished flag are set even when a manager above was null, so its absence
    // does not leave the node unfinished.
    set_progress(1);
    set_isFinish(true);
}

void StartupProcess::InitExechuteContainer() { Append(std::make_unique<FrameworkEnvironmentNode>()); }

void StartupApplicationMgr::StartGame() {
    engine::GameObject* host = engine::GameObject::create("StartupMgr");
    engine::GameObject::dont_destroy_on_load(host);
    auto* actor = host->add_component<StartupActor>();
    auto* process = actor->AddMonoCom<StartupProcess>();
    process->SetFinishListener(Run<>(this, &StartupApplicationMgr::OnStartFinish));
}

void StartupApplicationMgr::OnStartFinish() {
    m_IsStartFinished = true;
    Log::i("Start Process Finish");
}

}  // namespace Morvik
