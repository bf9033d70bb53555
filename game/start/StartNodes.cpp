/*
 * Each node does its work and reports the end through set_isFinish; only the table node has to
 * wait, asking its module again on each execute. The process itself just turns the listed node
 * steps into fresh nodes, in list order.
 */
#include "game/start/StartNodes.h"

#include "framework/core/app/AppConfig.h"
#include "framework/core/debug/DebugTools.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/log/Log.h"
#include "framework/core/time/DateTime.h"
#include "framework/resources/model/ResMgr.h"
#include "game/core/tables/TableModule.h"
#include "game/features/sign/SignSystem.h"
#include "game/start/GameMgr.h"
#include "game/start/InputModule.h"
#include "game/start/StartSteps.h"
#include "game/start/UIDataModule.h"
#include "game/tutorial/GuideModule.h"

namespace Tallowin::Game {
namespace {

void LogNode(const char* name) { Morvik::Log::i(std::string("ExecuteNode:") + name); }

}  // namespace

void InitEnvironmentNode::OnBegin() {
    LogNode("InitEnvironmentNode");
    if (Morvik::ResMgr* res = Morvik::ResMgr::S()) res->InitResMgr();
    if (Morvik::AppConfig* config = Morvik::AppConfig::S()) {
        config->InitAppConfig();
        Morvik::StartDebugTools(*config);
    }
    const std::int64_t ticks = Morvik::DateTime::LocalNow().Ticks();
    // Only the low 32 bits are kept, the part that changes fastest; the cast may turn them
    // negative, as 0xFFFFFFFF becomes -1.
    Morvik::RandomHelper::set_seed(static_cast<int>(static_cast<std::uint32_t>(ticks & 0xFFFFFFFF)));
    set_progress(1);
    set_isFinish(true);
}

void LoadTableNode::OnBegin() {
    LogNode("LoadTableNode");
    if (GameMgr* game = GameMgr::S()) m_TableModule = game->AddCom<TableModule>();
    // Without the module OnExecute never sets the finish flag, so the node must end here or the
    // start would wait forever.
    if (!m_TableModule) {
        Morvik::Log::e("LoadTableNode: the table module could not be added");
        set_isFinish(true);
    }
}

void LoadTableNode::OnExecute() {
    if (m_TableModule) set_isFinish(m_TableModule->isTableLoadFinish());
}

void InitModuleNode::OnBegin() {
    LogNode("InitModuleNode");
    if (GameMgr* game = GameMgr::S()) {
        game->AddCom<UIDataModule>();
        game->AddCom<InputModule>();
        game->AddCom<GuideModule>();
    }
    // Runs after the modules are added, and also when there was no game manager to add them to.
    SignSystem::S()->InitSignSystem();
    set_progress(1);
    set_isFinish(true);
}

void LoginNode::OnExecute() {
    LogNode("LoginNode");
    set_progress(1);
    set_isFinish(true);
}

void StartProcessModule::InitExechuteContainer() {
    // Without a plan no node is appended; Current() has already logged the reason.
    if (const StartPlan* plan = StartPlan::Current())
        for (const StartStep* step : plan->Of(StartStep::Kind::Node)) Append(step->makeNode());
}

}  // namespace Tallowin::Game
