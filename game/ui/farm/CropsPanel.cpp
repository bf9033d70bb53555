/*
 * Builds one button per row of the crops table, slides the bar that holds them in and out, and
 * plants the crop that is tapped. The list is made from the template item at init and again on an
 * OnAddOrder event; a rebuild or an opening then moves the current order's crops to the front. A
 * tap goes from the button to OnClickPlant, which writes into the land record without telling the
 * panel. Closing takes two steps: the bar slides down first, and the panel closes itself when the
 * slide completes.
 */
#include "game/ui/farm/CropsPanel.h"

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/Transform.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/Define.h"
#include "game/core/base/EventID.h"
#include "game/core/base/UIID.h"
#include "game/farm/FarmData.h"
#include "game/farm/FarmMgr.h"
#include "game/ui/farm/FarmOrders.h"
#include "game/ui/farm/LandCtrl.h"
#include "game/ui/widgets/SpriteHandler.h"

namespace Tallowin::Game {
namespace {

namespace tween = engine::tween;

constexpr const char* kCropsAtlas = Define::CROPS_ATLAS;

// Slides a UI object's anchored height.
void SlideTo(engine::GameObject* object, float y, std::function<void()> done = nullptr) {
    if (!object) return;
    // Drops a slide still running on this object, so an opening and a closing never pull the
    // height two ways. It relies on set_target below, which ties the tween to the object.
    tween::kill(object);
    engine::Transform* t = &object->transform();
    auto slide = tween::to([t] { return t->anchored_position().y; },
                           [t](float v) {
                               // x is read back at each step, so the slide drives the height
                               // alone.
                               t->set_anchored_position({t->anchored_position().x, v});
                           },
                           y, 0.3f);
    slide->set_target(object);
    if (done) slide->on_complete(std::move(done));
}

}  // namespace

// CropItem

void CropItem::OnInit(CropsPanel* /*panel*/, TDCropsTable::RowPtr conf) {
    m_Conf = std::move(conf);
    if (engine::Button* button = m_BtnSelf.get()) {
        // Cleared first, so a repeated OnInit leaves one click handler and a tap plants once.
        button->on_click().remove_all_listeners();
        button->on_click().add_listener([this] { OnClickPlant(); }, this);
    }
    if (engine::Text* name = m_TmpName.get()) name->set_text(m_Conf ? m_Conf->name() : std::string());
    // The prefix is fixed text, not zero padding: id 7 gives "sc_007" and id 12 gives "sc_0012".
    if (m_Conf)
        SpriteHandler::S()->SetImageSprite(m_ImgIcon.get(), kCropsAtlas, "sc_00" + std::to_string(m_Conf->id()), true);
    SetRedPoint(false);
}

void CropItem::SetRedPoint(bool canShow) {
    if (engine::Image* point = m_ImgPoint.get()) point->game_object()->set_active(canShow);
}

bool CropItem::redPointShown() const {
    engine::Image* point = m_ImgPoint.get();
    return point && point->game_object()->active_self();
}

void CropItem::OnClickPlant() {
    if (!m_Conf) return;
    LandsData* lands = FarmDataMgr::GetLandsData();
    if (!lands) return;
    const int landIndex = lands->GetFirstIdleIndex();
    // A negative index means there is no idle plot. The toast then tells the player to unlock new
    // land first if some plot can be unlocked, otherwise that no land is left.
    if (landIndex < 0) {
        Morvik::ToastService::ShowToast(lands->IsExistCanUnLock() ? "先解锁新土地，再去种地吧！"
                                                                  : "无更多的土地供种植");
        return;
    }
    const int cropId = m_Conf->id();
    const int time = TDCropsTimeTable::GetGrowime(cropId);
    // Without a growth time the record refuses the planting (and says why).
    if (!lands->GetLandData(landIndex)->SetCropId(cropId, time)) return;
    // Sound, effect and analytics follow only once the record has accepted the crop, so a refused
    // planting sets off none of them.
    PlayFarmSound("grow");
    if (FarmMgr* farm = FarmMgr::S()) farm->PlayPlantEff(landIndex);
    Morvik::AnalyticsHub::CustomEvent("zhonzhi", std::to_string(cropId));
}

engine::FieldTable CropItem::Fields() {
    return {engine::field("m_BtnSelf", &CropItem::m_BtnSelf), engine::field("m_ImgIcon", &CropItem::m_ImgIcon),
            engine::field("m_TmpName", &CropItem::m_TmpName), engine::field("m_ImgPoint", &CropItem::m_ImgPoint)};
}

// CropsPanel

void CropsPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    Morvik::EventSystem::S()->Register(EventID::OnAddOrder, Morvik::OnEvent(this, &CropsPanel::CreatItem));
    // Remembers the registration, so BeforDestroy unregisters only what was registered here.
    m_Listening = true;
    for (engine::Button* button : {m_BtnClose.get(), m_BtnBg.get()})
        if (button) button->on_click().add_listener([this] { CloseThisPanel(); }, this);
    // The arguments merely fit the event signature; CreatItem ignores both.
    CreatItem(0, {});
    // Parks the bar at y -500, so the first opening has a way to slide up to y 0.
    if (engine::GameObject* bar = m_TrsBottom.get())
        bar->transform().set_anchored_position({bar->transform().anchored_position().x, localPos2.y});
}

void CropsPanel::BeforDestroy() {
    // The handler and the button listeners are bound to this panel, so they go before the base
    // teardown; a later OnAddOrder would otherwise reach a destroyed object.
    if (m_Listening)
        Morvik::EventSystem::S()->UnRegister(EventID::OnAddOrder, Morvik::OnEvent(this, &CropsPanel::CreatItem));
    m_Listening = false;
    for (engine::Button* button : {m_BtnClose.get(), m_BtnBg.get()})
        if (button) button->on_click().remove_listeners(this);
    AbstractPanel::BeforDestroy();
}

void CropsPanel::OnOpen() {
    AbstractPanel::OnOpen();
    SlideTo(m_TrsBottom.get(), localPos1.y);
    // Paired with the false that CloseThisPanel sends.
    Morvik::EventSystem::S()->Send(EventID::OnRootMove, true);
    // The current order may have changed since the list was built, so the sorting is redone at
    // each opening.
    RefreshItems();
}

Morvik::BackKeyCodeResult CropsPanel::OnBackKeyDown() {
    CloseThisPanel();
    return Morvik::BackKeyCodeResult::NONE;
}

// Throws the old buttons away and clones the template once per table row. The destroying is
// immediate, so no old button is still under the parent when the new ones are added and reordered.
// Without a template or a parent the list stays empty.
void CropsPanel::CreatItem(int /*key*/, const Morvik::EventParams& /*parm*/) {
    for (auto it = m_CropsList.rbegin(); it != m_CropsList.rend(); ++it)
        engine::GameObject::destroy_immediate((*it)->game_object());
    m_CropsList.clear();
    CropItem* base = m_ItemBase.get();
    engine::GameObject* parent = m_TrsParent.get();
    if (!base || !parent) return;
    const auto& rows = TDCropsTable::dataList();
    // Bounded by the list size as well, so a larger count() cannot read past the end of the rows.
    for (int i = 0; i < TDCropsTable::count() && i < static_cast<int>(rows.size()); ++i) {
        // The template is active just while it is copied, so it does not show as an extra button
        // among the crops.
        base->game_object()->set_active(true);
        engine::GameObject* copy = engine::GameObject::instantiate(*base->game_object(), parent);
        base->game_object()->set_active(false);
        auto* item = copy ? copy->get_component<CropItem>() : nullptr;
        if (!item) continue;
        copy->set_name("Crop" + std::to_string(rows[static_cast<std::size_t>(i)]->id()));
        copy->set_active(true);
        copy->transform().set_local_rotation(0);
        copy->transform().set_local_scale({1, 1, 1});
        item->OnInit(this, rows[static_cast<std::size_t>(i)]);
        m_CropsList.push_back(item);
    }
    // Hides the template for an empty table too, where the loop never ran.
    base->game_object()->set_active(false);
    RefreshItems();
}

void CropsPanel::RefreshItems() {
    const std::vector<int> lines = CurOrderCropIds();
    if (lines.empty()) return;
    for (CropItem* item : m_CropsList) item->SetRedPoint(false);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        for (CropItem* item : m_CropsList) {
            if (!item->IsMySelf(*line)) continue;
            item->game_object()->set_as_first_sibling();
            item->SetRedPoint(true);
            break;
        }
    }
}

void CropsPanel::CloseThisPanel() {
    Morvik::EventSystem::S()->Send(EventID::OnRootMove, false);
    // The slide outlives this call, so the callback asks the Ref for the panel again; if the panel
    // has been destroyed meanwhile, nothing is closed.
    engine::Ref<CropsPanel> self(this);
    SlideTo(m_TrsBottom.get(), localPos2.y, [self] {
        if (CropsPanel* panel = self.get()) panel->CloseSelfPanel();
    });
}

engine::FieldTable CropsPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnClose", &CropsPanel::m_BtnClose));
    fields.push_back(engine::field("m_BtnBg", &CropsPanel::m_BtnBg));
    fields.push_back(engine::field("m_TrsBottom", &CropsPanel::m_TrsBottom));
    fields.push_back(engine::field("m_ItemBase", &CropsPanel::m_ItemBase));
    fields.push_back(engine::field("m_TrsParent", &CropsPanel::m_TrsParent));
    return fields;
}

// CropPanelCloseCommand

void CropPanelCloseCommand::OnFinish(bool /*forceClean*/) {
    Morvik::UIMgr* ui = Morvik::UIMgr::S();
    // The cast also yields null when no panel is found, and the command then does nothing.
    if (auto* panel = ui ? dynamic_cast<CropsPanel*>(ui->FindPanel(UIID::CropsPanel)) : nullptr)
        panel->CloseThisPanel();
}

}  // namespace Tallowin::Game
