#include "game/tutorial/GuideModule.h"

#include "framework/core/app/AppConfig.h"
#include "framework/guide/GuideMgr.h"
#include "framework/guide/tables/TDGuide.h"
#include "game/tutorial/GuideFinders.h"
#include "game/tutorial/GuideGameCommands.h"
#include "game/tutorial/GuideGameTriggers.h"
#include "game/ui/farm/CropsPanel.h"

namespace Tallowin::Game {

void GuideModule::StartGuide() {
    Morvik::AppConfig* config = Morvik::AppConfig::S();
    if (!config || !config->isGuideActive()) return;
    RegisterGuideClasses();
    if (Morvik::GuideMgr* mgr = Morvik::GuideMgr::S()) mgr->StartGuideTrack();
}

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
    // The order chat's commands take their places in this list as they come:
    // ChatOrderOpenCommand here, first of the commands,
    mgr->RegisterGuideCommand<HighlightSceneObjectCommand>();
    // ChatOrderClickCommand and ChatPackClickCommand here,
    mgr->RegisterGuideCommand<CharaWordsCommand>();
    mgr->RegisterGuideCommand<CharaWordsWorldCommand>();
    mgr->RegisterGuideCommand<WaitCommand>();
    mgr->RegisterGuideCommand<WaitUIMaskCommand>();
    // and WaitChatOpenCommand here.
    mgr->RegisterGuideCommand<CropPanelCloseCommand>();
    mgr->RegisterGuideCommand<ClickLandCommand>();
    // ClickPassCommand stays out: no guide row may use it.
}

bool GuideModule::GuideIsFinish() {
    const auto& rows = Morvik::TDGuideTable::dataList();
    if (rows.empty()) return true;
    Morvik::GuideMgr* mgr = Morvik::GuideMgr::S();
    return mgr && mgr->IsGuideFinish(rows.back()->id());
}

}  // namespace Tallowin::Game
