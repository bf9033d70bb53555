#pragma once
// The delivery address form (receiver, phone, three cascading area pickers
// and a street line, saved in the player record) and the confirmation that
// shows a saved address as one line over the form; confirming it closes both.
#include <functional>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "game/core/data/PlayerRecords.h"
#include "game/features/address/AdressArea.h"
#include "game/ui/widgets/AnimPopPanels.h"

namespace Tallowin::Game {

class AddressInfoPanel : public AbstractAnimPopSmallPanel {
public:
    static constexpr std::size_t MIN_PHONE_LENGTH = 7;
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnSure;
    engine::Ref<engine::InputField> m_FieldName;
    engine::Ref<engine::InputField> m_Phone;
    engine::Ref<engine::InputField> m_AreaDetail;
    engine::Ref<AdressAreaBase> m_AreaProvince;
    engine::Ref<AdressAreaBase> m_AreaCity;
    engine::Ref<AdressAreaBase> m_Area;
    AddressData m_AddressData{"", "", ""};
    std::function<void(const AddressData&)> m_Action;

    // Called with the confirmed address when the form closes after a save.
    void SetAddressCallBack(std::function<void(const AddressData&)> action) { m_Action = std::move(action); }
    // Province, then city and district unless they repeat the level above, then the street line.
    std::string GetAdress() const;
    // The three checks, the save, then the confirmation over the form.
    void OnClickSure();

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnPanelOpen(const Morvik::EventParams& args) override;
    Morvik::BackKeyCodeResult OnBackKeyDown() override { return PressOnBackKey(m_BtnClose.get()); }
};

class AddressSurePanel : public Morvik::AbstractPanel {
public:
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnSure;
    engine::Ref<engine::Text> m_TxtName;
    engine::Ref<engine::Text> m_TxtPhone;
    engine::Ref<engine::Text> m_TxtAdress;

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    // args[0]: the AddressData shown.
    void OnPanelOpen(const Morvik::EventParams& args) override;
    Morvik::BackKeyCodeResult OnBackKeyDown() override { return PressOnBackKey(m_BtnClose.get()); }
};

// The pickers' and panels' components and the two panels.
void RegisterAddressModule();

}  // namespace Tallowin::Game
