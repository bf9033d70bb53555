/*
 * Lower layers call these ports, and each answer is fetched from its owner at that moment, with
 * nothing cached between calls. Only the run-end adapter keeps state: a runtime reference, which
 * must outlive it, and a flag shared with whoever else holds it.
 */
#include "game/start/PortAdapters.h"

#include "engine/scene/Preferences.h"
#include "engine/scene/Runtime.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "game/core/data/GameDataMgr.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/farm/FarmMgr.h"
#include "game/features/adsettings/GameExtension.h"
#include "game/orders/OrdersData.h"
#include "game/start/GameplayMgr.h"
#include "game/ui/main/MainPanel.h"
#include "game/ui/widgets/SpriteHandler.h"

namespace Tallowin::Game {

std::optional<engine::Vec3> GameEffectsScene::ServerCoinPos(Morvik::AbstractPanel& mainPanel) {
    // A panel of another class has no counter position to give, so the caller gets an empty
    // optional.
    if (auto* main = dynamic_cast<MainPanel*>(&mainPanel)) return main->ServerCoinPos();
    return std::nullopt;
}

bool GameEffectsScene::PlayCropsArrive(engine::Vec3 /*target*/) {
    // The house plays its own burst; without a farm nothing plays, as before.
    if (FarmMgr* farm = FarmMgr::S()) farm->PlayCollectEff();
    return true;
}

std::shared_ptr<engine::Sprite> GameEffectsScene::GetSprite(const std::string& atlasName,
                                                            const std::string& spriteName) {
    return SpriteHandler::S()->GetSprite(atlasName, spriteName);
}

bool GameplayManagerControl::IsControl() {
    GameplayMgr* gameplay = GameplayMgr::S();
    // No gameplay manager reads as no control.
    return gameplay && gameplay->IsControl();
}

void GameplayLoginCallBack::OnLoginCallBack(const std::optional<std::string>& code) {
    if (GameplayMgr* gameplay = GameplayMgr::S()) gameplay->LoginCallBack(code);
}

void PlayerAdCount::OnAdRewarded() {
    // The video is counted first, so the success handling sees the new total if it reads the
    // record; it also runs when there is no player data.
    if (PlayerInfoData* data = PlayerInfoMgr::data()) data->AddPlayAdCount();
    GameExtension::HandleAdsSuccess();
}

void GameRecordsReset::ResetAsNew() { GameDataMgr::S()->ResetAsNew(); }

int OrdersLevel::TargetOrderLevel() { return OrdersDataMgr::TargetOrderLevel(); }

void GameRemoteConfigClients::CheckRemoteConfig() { Morvik::DataAnalysisMgr::S()->CheckRemoteConfig(); }

void RefusalRunEnd::EndWithoutQuitWork() {
    *m_Ended = true;
    // The shared flag is already set and unsaved preferences are dropped before quit() is asked
    // for, so both hold even if quitting starts work at once.
    engine::Preferences::discard_unsaved();
    m_Runtime.application().quit();
}

}  // namespace Tallowin::Game
