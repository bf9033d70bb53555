#include "framework/credit/rewards/wheel/CreditWheelPanel.h"

#include <cmath>
#include <mutex>

#include "engine/anim/TweenShortcuts.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/log/Log.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/rewards/wheel/CreditWheelMgr.h"

namespace Morvik {
namespace {

constexpr const char* kInterTag = "CreditWheelInter";
constexpr const char* kInterInterface = "Inter0";
constexpr const char* kInterPlacement = "Inter";

void Bind(const engine::Ref<engine::Button>& button, const void* owner, std::function<void()> press) {
    if (engine::Button* b = button.get()) b->on_click().add_listener(std::move(press), owner);
}

std::string CreditText(std::string_view key) { return TDCreditLanguageTable::GetFormat(key, nullptr); }

}  // namespace

void CreditWheelItemBase::UpdateItem(AbstractPanel* /*panel*/, const TDCreditWheel& conf, int /*index*/) {
    if (engine::Text* text = m_TxtDes.get()) {
        if (conf.amount() < 1)
            text->set_text(CreditText("spin_losing"));
        else
            text->set_text(std::to_string(conf.amount()) + "\n" + CreditText("spin_unit"));
    }
    if (engine::Image* icon = m_ImgIcon.get()) icon->game_object()->set_active(false);
}

engine::FieldTable CreditWheelItemBase::Fields() {
    return {engine::field("m_TxtDes", &CreditWheelItemBase::m_TxtDes),
            engine::field("m_ImgIcon", &CreditWheelItemBase::m_ImgIcon)};
}

void CreditWheelPanel::OnUIInit() {
    AbstractPanel::OnUIInit();
    Bind(m_BtnBack, this, [this] { OnClickBack(); });
    Bind(m_BtnWheel, this, [this] { OnClickWheel(); });
    m_WheelPiece = TDCreditWheelTable::count();
}

void CreditWheelPanel::OnPanelOpen(const EventParams& args) {
    AbstractPanel::OnPanelOpen(args);
    RegisterEvent(CreditEventID::OnCreditPtUpdate, OnEvent(this, &CreditWheelPanel::UpdateWheelCount));
    InitWheelContent();
    UpdateWheelCount(0, {});
}

void CreditWheelPanel::InitWheelContent() {
    DestroyItems();
    engine::GameObject* base = m_ObjItemBase.get();
    engine::GameObject* wheel = m_TrsItemParent.get();
    if (m_WheelPiece < 1 || !base || !wheel) return;
    base->set_active(false);
    const auto& rows = TDCreditWheelTable::dataList();
    for (int i = 0; i < m_WheelPiece && i < static_cast<int>(rows.size()); ++i) {
        engine::GameObject* slot = engine::GameObject::instantiate(*base, wheel);
        slot->set_active(true);
        slot->transform().set_local_position({0, 0, 0});
        slot->transform().set_local_rotation(m_Offset +
                                             360.f / static_cast<float>(m_WheelPiece) * static_cast<float>(i));
        if (auto* item = slot->get_component<CreditWheelItemBase>()) item->UpdateItem(this, *rows[i], i);
        m_ObjItems.push_back(engine::Ref<engine::GameObject>(slot));
    }
    KeepLabelsUpright();
}

void CreditWheelPanel::KeepLabelsUpright() {
    // Text draws its glyphs upright only: each label turns against its slot and the wheel.
    engine::GameObject* wheel = m_TrsItemParent.get();
    if (!wheel) return;
    const float wheelAngle = wheel->transform().local_rotation();
    for (auto& ref : m_ObjItems) {
        engine::GameObject* slot = ref.get();
        auto* item = slot ? slot->get_component<CreditWheelItemBase>() : nullptr;
        engine::Text* label = item ? item->m_TxtDes.get() : nullptr;
        if (label)
            label->game_object()->transform().set_local_rotation(-(slot->transform().local_rotation() + wheelAngle));
    }
}

void CreditWheelPanel::UpdateWheelCount(int /*key*/, const EventParams& /*args*/) {
    CreditWheelData* wheel = CreditWheelMgr::WheelData();
    if (engine::Text* count = m_TxtWheelCount.get()) count->set_text(std::to_string(wheel ? wheel->chance : 0));
    if (engine::Text* points = m_TxtPts.get())
        points->set_text(CreditText("points_yourpoints") + "：\n" +
                         std::to_string(CreditLocalInfoMgr::S()->ServerCoin()));
}

void CreditWheelPanel::OnClose() {
    AbstractPanel::OnClose();
    if (m_Spin) m_Spin->kill(false);
    m_Spin.reset();
    m_IsWheeling = false;
    DestroyItems();
}

void CreditWheelPanel::DestroyItems() {
    for (auto& slot : m_ObjItems)
        if (engine::GameObject* object = slot.get()) engine::GameObject::destroy(object);
    m_ObjItems.clear();
}

void CreditWheelPanel::OnClickBack() {
    if (m_IsWheeling) return;
    CloseSelfPanel();
}

BackKeyCodeResult CreditWheelPanel::OnBackKeyDown() {
    OnClickBack();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void CreditWheelPanel::OnClickWheel() {
    // An empty wheel has nothing to win: the chance is not spent on it.
    if (m_IsWheeling || m_WheelPiece < 1) return;
    CreditWheelData* wheel = CreditWheelMgr::WheelData();
    if (!wheel || wheel->chance < 1) return;
    wheel->CalcWheelChance(1);
    UpdateWheelCount(0, {});
    GoWheeling(false);
}

void CreditWheelPanel::GoWheeling(bool /*free*/) {
    engine::GameObject* wheel = m_TrsItemParent.get();
    if (!wheel) return;
    m_IsWheeling = true;
    m_RewardId = CreditWheelMgr::S()->GetRandomTarId();
    Log::i("CreditWheel reward id: {0}", m_RewardId);
    const int turns = RandomHelper::Range(4, 7);
    const float target = CreditWheelMgr::TargetAngle(turns, m_RewardId, m_WheelPiece, m_Offset);
    m_LastNotedAngle = wheel->transform().local_rotation();
    m_Spin = engine::tween::rotate_to(wheel->transform(), target, SPIN_SECONDS);
    m_Spin->set_ease(engine::Ease::InOutCubic);
    m_Spin->on_update([this] { OnWheelStep(); });
    m_Spin->on_complete([this] {
        m_Spin.reset();
        KeepLabelsUpright();
        m_IsWheeling = false;
        OnWheelComplete();
    });
}

void CreditWheelPanel::OnWheelStep() {
    engine::GameObject* wheel = m_TrsItemParent.get();
    if (!wheel) return;
    const float angle = wheel->transform().local_rotation();
    if (std::fabs(angle - m_LastNotedAngle) >= ANGLE_NOTE_STEP) m_LastNotedAngle = angle;
    KeepLabelsUpright();
}

void CreditWheelPanel::OnWheelComplete() {
    const auto& rows = TDCreditWheelTable::dataList();
    if (m_RewardId >= 0 && m_RewardId < static_cast<int>(rows.size())) {
        const TDCreditWheel& row = *rows[static_cast<std::size_t>(m_RewardId)];
        // A losing slot pays nothing and plays no advert.
        if (CreditWheelMgr::PaySlot(row.handlerName(), row.amount()))
            CustomExtensions::PlayInter(kInterTag, kInterInterface, kInterPlacement);
    }
    UpdateWheelCount(0, {});
}

engine::FieldTable CreditWheelPanel::Fields() {
    engine::FieldTable fields = AbstractPanel::PanelFields();
    engine::FieldTable own{
        engine::field("m_BtnWheel", &CreditWheelPanel::m_BtnWheel),
        engine::field("m_BtnBack", &CreditWheelPanel::m_BtnBack),
        engine::field("m_ObjItemBase", &CreditWheelPanel::m_ObjItemBase),
        engine::field("m_TrsItemParent", &CreditWheelPanel::m_TrsItemParent),
        engine::field("m_TxtPts", &CreditWheelPanel::m_TxtPts),
        engine::field("m_TxtWheelCount", &CreditWheelPanel::m_TxtWheelCount),
    };
    fields.insert(fields.end(), own.begin(), own.end());
    return fields;
}

void RegisterCreditWheelComponents() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::ComponentRegistry::register_type<CreditWheelPanel>("CreditWheelPanel", CreditWheelPanel::Fields());
        engine::ComponentRegistry::register_type<CreditWheelItemBase>("CreditWheelItemBase",
                                                                      CreditWheelItemBase::Fields());
    });
}

}  // namespace Morvik
