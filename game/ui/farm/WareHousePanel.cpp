/*
 * Fills a fixed set of slots from the crop table each time the panel opens, pairing slot and table
 * row by index. A slot shows only when its crop has been harvested, and the empty notice shows
 * when no slot does. Closing takes two steps: CloseSelf starts the hide animation, and its
 * completion closes the panel itself.
 */
#include "game/ui/farm/WareHousePanel.h"

#include <algorithm>
#include <string>

#include "framework/core/log/Log.h"
#include "game/core/base/Define.h"
#include "game/farm/CropTables.h"
#include "game/farm/FarmData.h"
#include "game/ui/widgets/SpriteHandler.h"

namespace Tallowin::Game {

engine::FieldTable WareHouseItem::Fields() {
    return {engine::field("m_Icon", &WareHouseItem::m_Icon), engine::field("m_TxtSum", &WareHouseItem::m_TxtSum)};
}

void WareHousePanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    for (engine::Button* button : {m_BtnClose.get(), m_BtnClose2.get()})
        if (button) button->on_click().add_listener([this] { CloseSelf(); }, this);
}

void WareHousePanel::BeforDestroy() {
    // Listeners were added with this panel as owner, so only its own are removed, before the base
    // class tears down.
    for (engine::Button* button : {m_BtnClose.get(), m_BtnClose2.get()})
        if (button) button->on_click().remove_listeners(this);
    AbstractAnimPanel::BeforDestroy();
}

void WareHousePanel::OnOpen() {
    AbstractAnimPanel::OnOpen();
    RefreshUIShow();
}

void WareHousePanel::RefreshUIShow() {
    const auto& rows = TDCropsTable::dataList();
    const std::size_t slots = m_ArrHouseItem.size();
    if (slots != rows.size())
        Morvik::Log::e("WareHousePanel: " + std::to_string(slots) + " slots for " + std::to_string(rows.size()) +
                       " crops");
    // On a mismatch the shorter side wins: with 6 slots and 8 rows, the last 2 crops are not
    // shown; with 8 slots and 6 rows, the last 2 slots are hidden.
    const std::size_t filled = std::min(slots, rows.size());
    bool any = false;
    for (std::size_t i = 0; i < slots; ++i) {
        WareHouseItem* item = m_ArrHouseItem[i].get();
        if (!item) continue;
        CropData* crop = i < filled ? FarmDataMgr::GetCropByKey(rows[i]->id()) : nullptr;
        // The test is on reapSum while the text shows surplusReapSum, so a harvested crop with
        // none left keeps its slot and reads 0.
        const bool shown = crop && crop->reapSum > 0;
        item->game_object()->set_active(shown);
        any = any || shown;
        if (!shown) continue;
        if (engine::Text* sum = item->TxtSum()) sum->set_text(std::to_string(crop->surplusReapSum));
        // The prefix is fixed, not padding: id 7 gives sc_007 and id 12 gives sc_0012.
        SpriteHandler::S()->SetImageSprite(item->Icon(), Define::CROPS_ATLAS, "sc_00" + std::to_string(rows[i]->id()),
                                           true);
    }
    if (engine::GameObject* empty = m_ObjEmpty.get()) empty->set_active(!any);
}

void WareHousePanel::CloseSelf() { HideSelfWithAnim(); }

void WareHousePanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

// The key takes the same animated way out as the buttons and is reported as handled and blocked.
Morvik::BackKeyCodeResult WareHousePanel::OnBackKeyDown() {
    CloseSelf();
    return Morvik::BackKeyCodeResult::PROCESS_AND_BLOCK;
}

engine::FieldTable WareHousePanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnClose", &WareHousePanel::m_BtnClose));
    fields.push_back(engine::field("m_BtnClose2", &WareHousePanel::m_BtnClose2));
    fields.push_back(engine::field("m_ArrHouseItem", &WareHousePanel::m_ArrHouseItem));
    fields.push_back(engine::field("m_ObjEmpty", &WareHousePanel::m_ObjEmpty));
    return fields;
}

}  // namespace Tallowin::Game
