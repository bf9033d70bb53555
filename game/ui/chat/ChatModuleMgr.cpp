/*
 * Adds the chat panels to the panel table and registers the chat cell and the group panel as
 * components, two separate steps that can each be called again without registering twice.
 */
#include "game/ui/chat/ChatModuleMgr.h"

#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "framework/ui/panels/UIDataTable.h"
#include "game/core/base/ChatUIID.h"
#include "game/ui/chat/ChatItemCell.h"
#include "game/ui/chat/OrderGroupPanel.h"

namespace Tallowin::Game {

void ChatUIDataModule::RegisterAllPanel() {
    using Morvik::UIDataTable;
    // The mode belongs to the whole table, not to one panel, so it is saved here and put back
    // after the loop; without that, later users of the table would find the bundle mode off.
    const bool abMode = UIDataTable::isABMode();
    UIDataTable::SetABMode(false);
    for (auto [id, path] : {std::pair{ChatUIID::MainPanel, "ChatPanel/OrderGroupPanel"},
                            std::pair{ChatUIID::RedPacket, "ChatPanel/ChatRedPacketPanel"},
                            std::pair{ChatUIID::Reward, "ChatPanel/ChatRedBonusPanel"}})
        if (!UIDataTable::Get(id)) UIDataTable::AddPanelData(id, std::nullopt, path, true, 1);
    UIDataTable::SetABMode(abMode);
}

void ChatModuleMgr::Init() { ChatUIDataModule::RegisterAllPanel(); }

void RegisterChatComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<ChatItemCell>("ChatItemCell", ChatItemCell::Fields());
        ComponentRegistry::register_type<OrderGroupPanel>("OrderGroupPanel", OrderGroupPanel::Fields());
    });
}

}  // namespace Tallowin::Game
