/*
 * Registers a small panel and runs its two buttons. Register has to come before the panel is
 * opened by its UIID, which ShowDemo takes care of. OnUIInit attaches the click listeners under
 * this as owner and BeforDestroy takes them off by the same owner. The close button and the back
 * key both end in CloseSelfPanel.
 */
#include "app/demo/TestPanel.h"

#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "framework/core/log/TextFormat.h"
#include "framework/resources/bundles/AssetDataTable.h"
#include "framework/ui/panels/UIDataTable.h"

namespace Morvik {

void TestPanel::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The base panel's fields come first and this class's own are appended, so a template can
        // fill both sets.
        engine::FieldTable fields = PanelFields();
        fields.push_back(engine::field("m_TxtTitle", &TestPanel::m_TxtTitle));
        fields.push_back(engine::field("m_ImgIcon", &TestPanel::m_ImgIcon));
        fields.push_back(engine::field("m_TxtStatus", &TestPanel::m_TxtStatus));
        fields.push_back(engine::field("m_BtnConfirm", &TestPanel::m_BtnConfirm));
        fields.push_back(engine::field("m_BtnClose", &TestPanel::m_BtnClose));
        engine::ComponentRegistry::register_type<TestPanel>("TestPanel", std::move(fields));
    });
    if (PanelData::PREFIX_PATH.empty()) PanelData::PREFIX_PATH = DEFAULT_PREFIX_PATH;
    if (!UIDataTable::Get(UIID)) {
        // A packaged build carries the panel in a bundle: then it is registered by its asset name.
        const bool inBundle = AssetDataTable::S()->GetAssetData(UIData::GenerateShortName(PANEL_NAME)) != nullptr;
        // The mode belongs to the whole table, not to one row. It is switched just for this
        // AddPanelData and then put back, or panels registered later would inherit the choice made
        // for this one.
        const bool wasABMode = UIDataTable::isABMode();
        UIDataTable::SetABMode(inBundle);
        UIDataTable::AddPanelData(UIID, typeid(TestPanel), PANEL_NAME, true, 0);
        UIDataTable::SetABMode(wasABMode);
    }
}

void TestPanel::ShowDemo() {
    Register();
    if (UIMgr* mgr = UIMgr::S()) mgr->OpenPanel(UIID);
}

void TestPanel::OnUIInit() {
    if (engine::Button* confirm = m_BtnConfirm.get())
        confirm->on_click().add_listener([this] { OnConfirmClick(); }, this);
    if (engine::Button* close = m_BtnClose.get()) close->on_click().add_listener([this] { CloseSelfPanel(); }, this);
}

void TestPanel::BeforDestroy() {
    // The listeners capture this, so they go before the base class tears the panel down.
    if (engine::Button* confirm = m_BtnConfirm.get()) confirm->on_click().remove_listeners(this);
    if (engine::Button* close = m_BtnClose.get()) close->on_click().remove_listeners(this);
    AbstractPanel::BeforDestroy();
}

void TestPanel::OnConfirmClick() {
    // Counts before writing, so the first tap shows 1. The count goes on even when the template
    // has no status text.
    ++m_ClickCount;
    if (engine::Text* status = m_TxtStatus.get()) status->set_text(Format("浇了 {0} 次水，小苗长高了", m_ClickCount));
}

BackKeyCodeResult TestPanel::OnBackKeyDown() {
    CloseSelfPanel();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

}  // namespace Morvik
