/*
 * Takes a delivery address through a form, saves it and shows it for confirmation. OnClickSure
 * writes to the player record first, then fills m_AddressData and passes it to the confirmation
 * panel, so the save does not wait for the confirmation. Confirming closes both panels; the form's
 * OnClose then hands m_AddressData to the registered callback. Closing only the confirmation leads
 * back to the form with the save kept.
 */
#include "game/features/address/AddressPanels.h"

#include <any>
#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/text/Utf8.h"
#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/ToastService.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/widgets/UIBinds.h"
#include "game/core/base/UIID.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/ui/widgets/GamePanelRegistry.h"

namespace Tallowin::Game {
namespace {

using Morvik::Bind;
using Morvik::SetText;
// A missing field reads as empty text, so OnClickSure treats it like one that was not filled in.
std::string InputText(const engine::Ref<engine::InputField>& input) {
    const engine::InputField* field = input.get();
    return field ? field->text() : std::string();
}
std::string Chosen(const engine::Ref<AdressAreaBase>& picker) {
    const AdressAreaBase* area = picker.get();
    return area ? area->SelectAreaName() : std::string();
}
// Points into the player's own record and is null when the player data or its address part is
// absent, so callers check it before use.
PlayerAddressData* SavedAddress() {
    PlayerInfoData* player = PlayerInfoMgr::data();
    return player ? player->addressData.get() : nullptr;
}
}  // namespace

engine::FieldTable AddressInfoPanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnClose", &AddressInfoPanel::m_BtnClose));
    fields.push_back(engine::field("m_BtnSure", &AddressInfoPanel::m_BtnSure));
    fields.push_back(engine::field("m_FieldName", &AddressInfoPanel::m_FieldName));
    fields.push_back(engine::field("m_Phone", &AddressInfoPanel::m_Phone));
    fields.push_back(engine::field("m_AreaDetail", &AddressInfoPanel::m_AreaDetail));
    fields.push_back(engine::field("m_AreaProvince", &AddressInfoPanel::m_AreaProvince));
    fields.push_back(engine::field("m_AreaCity", &AddressInfoPanel::m_AreaCity));
    fields.push_back(engine::field("m_Area", &AddressInfoPanel::m_Area));
    return fields;
}

void AddressInfoPanel::OnUIInit() {
    AbstractAnimPopSmallPanel::OnUIInit();
    Bind(m_BtnClose, this, [this] { OnCloseWithAnim(); });
    Bind(m_BtnSure, this, [this] { OnClickSure(); });
}

void AddressInfoPanel::OnPanelOpen(const Morvik::EventParams& args) { AbstractAnimPopSmallPanel::OnPanelOpen(args); }

// Fills in the saved name, phone and street line. Empty saved values leave the field as it is. The
// area pickers are not set here: they look up their saved names themselves when they fill.
void AddressInfoPanel::OnOpen() {
    AbstractAnimPopSmallPanel::OnOpen();
    const PlayerAddressData* saved = SavedAddress();
    if (!saved) return;
    auto fill = [](const engine::Ref<engine::InputField>& input, const std::string& value) {
        if (engine::InputField* field = input.get(); field && !value.empty()) field->set_text(value);
    };
    fill(m_FieldName, saved->name);
    fill(m_Phone, saved->iphone);
    fill(m_AreaDetail, saved->address_xiangxi);
}

void AddressInfoPanel::OnClose() {
    AbstractAnimPopSmallPanel::OnClose();
    // A non-empty address shows that OnClickSure got through to the save, whichever way the form
    // is closed afterwards.
    if (m_Action && !m_AddressData.address.empty()) {
        // The callback is moved out and the member cleared before the call, so it runs once, and a
        // new callback set from inside it is not wiped. The explicit null is needed because a
        // moved-from std::function has no guaranteed state.
        auto action = std::move(m_Action);
        m_Action = nullptr;
        action(m_AddressData);
    }
}

// The skips avoid doubled names. Province 北京市, city 北京市, district 朝阳区 and street 1号 give 北京市朝阳区1号.
// A city without districts offers its own name in the district picker, and that repeat is dropped
// too.
std::string AddressInfoPanel::GetAdress() const {
    const std::string province = Chosen(m_AreaProvince), city = Chosen(m_AreaCity), district = Chosen(m_Area);
    std::string line = province;
    if (city != province) line += city;
    if (district != city) line += district;
    return line + InputText(m_AreaDetail);
}

// The checks stop at the first failure, so one toast shows at a time and the saved record stays
// unchanged until all have passed.
void AddressInfoPanel::OnClickSure() {
    const std::string name = InputText(m_FieldName), phone = InputText(m_Phone), street = InputText(m_AreaDetail);
    if (name.empty()) {
        Morvik::ToastService::ShowToast("请完善收货人信息");
        return;
    }
    // Characters, not bytes: a phone typed with full-width digits counts as typed.
    if (engine::code_point_count(phone) < MIN_PHONE_LENGTH) {
        Morvik::ToastService::ShowToast("请完善手机号码");
        return;
    }
    if (street.empty()) {
        Morvik::ToastService::ShowToast("请完善详细地址");
        return;
    }
    PlayerAddressData* saved = SavedAddress();
    if (!saved) {
        // Without the player record nothing could be kept: say so rather than pretend.
        Morvik::Log::e("AddressInfoPanel: no player record to keep the address in");
        Morvik::ToastService::ShowToast("保存失败，请稍后重试");
        return;
    }
    // Province, city and district are stored separately so that the pickers can find them again by
    // name. All six arguments are text, so a swapped pair would still compile.
    saved->SetAddress(name, phone, Chosen(m_AreaProvince), Chosen(m_AreaCity), Chosen(m_Area), street);
    // The street has passed its check, so the joined address cannot be empty here, which OnClose
    // relies on.
    m_AddressData = {name, phone, GetAdress()};
    // The receiving panel casts the first argument to AddressData, so exactly this type must be
    // passed. It travels as a copy.
    if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenTopPanel(UIID::AddressSurePanel, {}, {m_AddressData});
}

engine::FieldTable AddressSurePanel::Fields() {
    engine::FieldTable fields = PanelFields();
    fields.push_back(engine::field("m_BtnClose", &AddressSurePanel::m_BtnClose));
    fields.push_back(engine::field("m_BtnSure", &AddressSurePanel::m_BtnSure));
    fields.push_back(engine::field("m_TxtName", &AddressSurePanel::m_TxtName));
    fields.push_back(engine::field("m_TxtPhone", &AddressSurePanel::m_TxtPhone));
    fields.push_back(engine::field("m_TxtAdress", &AddressSurePanel::m_TxtAdress));
    return fields;
}

void AddressSurePanel::OnUIInit() {
    Morvik::AbstractPanel::OnUIInit();
    Bind(m_BtnClose, this, [this] { CloseSelfPanel(); });
    Bind(m_BtnSure, this, [this] {
        // After closing itself the panel uses none of its own members. Closing the form next is
        // what triggers its address callback.
        CloseSelfPanel();
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->ClosePanelAsUIID(UIID::AddressInfoPanel);
    });
}

void AddressSurePanel::OnOpen() { Morvik::AbstractPanel::OnOpen(); }

void AddressSurePanel::OnClose() { Morvik::AbstractPanel::OnClose(); }

void AddressSurePanel::OnPanelOpen(const Morvik::EventParams& args) {
    // No arguments or another type gives null; the texts then keep what they had.
    const AddressData* shown = args.empty() ? nullptr : std::any_cast<AddressData>(&args[0]);
    if (!shown) {
        Morvik::Log::e("AddressSurePanel: opened without an address");
        return;
    }
    SetText(m_TxtName, Morvik::Format("联系人：{0}", shown->name));
    SetText(m_TxtPhone, Morvik::Format("电话号码：{0}", shown->iphone));
    SetText(m_TxtAdress, Morvik::Format("地址：{0}", shown->address));
}

// The component types are registered once per process, even with several threads calling. The two
// panel registrations stand outside the guard and run on each call.
void RegisterAddressModule() {
    static std::once_flag once;
    std::call_once(once, [] {
        using engine::ComponentRegistry;
        ComponentRegistry::register_type<AdressAreaProvince>("AdressAreaProvince", AdressAreaProvince::Fields());
        ComponentRegistry::register_type<AdressAreaCity>("AdressAreaCity", AdressAreaCity::Fields());
        ComponentRegistry::register_type<AdressAreaArea>("AdressAreaArea", AdressAreaArea::Fields());
        ComponentRegistry::register_type<AddressInfoPanel>("AddressInfoPanel", AddressInfoPanel::Fields());
        ComponentRegistry::register_type<AddressSurePanel>("AddressSurePanel", AddressSurePanel::Fields());
    });
    AddGamePanel<AddressInfoPanel>(UIID::AddressInfoPanel);
    AddGamePanel<AddressSurePanel>(UIID::AddressSurePanel);
}

}  // namespace Tallowin::Game
