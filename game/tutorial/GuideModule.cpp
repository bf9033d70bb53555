/*
 * Connects the game's guide classes to the guide manager and starts the guide. StartGuide
 * registers the triggers, finders and commands and then starts the track; GuideIsFinish answers
 * from the guide table and the manager's progress.
 */
#include "game/tutorial/GuideModule.h"

#include "framework/core/app/AppConfig.h"
#include "framework/guide/GuideMgr.h"
#include "framework/guide/tables/TDGuide.h"
#include "game/tutorial/ChatGuideCommands.h"
#include "game/tutorial/GuideFinders.h"
#include "game/tutorial/GuideGameCommands.h"
#include "game/tutorial/GuideGameTriggers.h"
#include "game/ui/farm/CropsPanel.h"

namespace Tallowin::Game {

void GuideModule::StartGuide() {
    Morvik::AppConfig* config = Morvik::AppConfig::S();
    // With no config, or with the guide switched off, nothing is registered either.
    if (!config || !config->isGuideActive()) return;
    // Has to come before StartGuideTrack, so the classes are known when the track begins.
    RegisterGuideClasses();
    if (Morvik::GuideMgr* mgr = Morvik::GuideMgr::S()) mgr->StartGuideTrack();
}

// A new trigger, finder or command that guide rows should use needs its own line here.
void GuideModule::RegisterGuideClasses() {
    Morvik::GuideMgr* mgr = Morvik::GuideMgr::S();
    if (!mgr) return;
    mgr->RegisterGuideTrigger<PlayGameTrigger>();
    mgr->RegisterGuideTrigger<SceneObjectTrigger>();
    mgr->RegisterGuideTrigger<CloseBattleSuccessPanelTrigger>();
    mgr->RegisterGuideTrigger<CloseLevelUpPanelTrigger>();
    mgr->RegisterGuideTrigger<CloseWithdrawPanelTrigger>();
    mgr->RegisterRuntimeParam<SceneObjectFinder>();
    mgr->RegisterRuntimeParam<CustomUINodeFinder>();
    mgr->RegisterGuideCommand<ChatOrderOpenCommand>();
    mgr->RegisterGuideCommand<HighlightSceneObjectCommand>();
    mgr->RegisterGuideCommand<ChatOrderClickCommand>();
    mgr->RegisterGuideCommand<ChatPackClickCommand>();
    mgr->RegisterGuideCommand<CharaWordsCommand>();
    mgr->RegisterGuideCommand<CharaWordsWorldCommand>();
    mgr->RegisterGuideCommand<WaitCommand>();
    mgr->RegisterGuideCommand<WaitUIMaskCommand>();
    mgr->RegisterGuideCommand<WaitChatOpenCommand>();
    mgr->RegisterGuideCommand<CropPanelCloseCommand>();
    mgr->RegisterGuideCommand<ClickLandCommand>();
    // ClickPassCommand stays out: no guide row may use it.
}

bool GuideModule::GuideIsFinish() {
    const auto& rows = Morvik::TDGuideTable::dataList();
    // An empty table counts as finished, which also keeps rows.back() valid below.
    if (rows.empty()) return true;
    Morvik::GuideMgr* mgr = Morvik::GuideMgr::S();
    // Only the last row is asked about: with rows 1, 2 and 3, the answer is that of row 3. Without
    // a manager the guide counts as unfinished.
    return mgr && mgr->IsGuideFinish(rows.back()->id());
}

}  // namespace Tallowin::Game
