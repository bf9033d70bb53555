/*
 * Registers a small panel type with the component registry and the panel table, then counts
 * confirm clicks and closes itself on the close button or the back key. Register() has to run
 * before the panel is opened by UIID, since it supplies both the field table and the panel row.
 * OnUIInit hooks the two buttons with the panel as listener key, and BeforDestroy uses the same
 * key to unhook them. Tests read the result through clickCount() and reach the buttons through the
 * two accessors.
 */
#pragma once
// The guide tests' own panel: the demo panel's template (a title, an image, a
// water button that counts taps and a close button), without depending on the
// app's demo code, which sits above the guide.
#include <mutex>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/panels/UIDataTable.h"

namespace guide_fixture {

class TestPanel : public Morvik::AbstractPanel {
public:
    static constexpr int UIID = 109001;
    static constexpr const char* PANEL_NAME = "Test/TestPanel";

    static void Register() {
        // The type goes into the registry once per process, however often fixtures call
        // Register().
        static std::once_flag once;
        std::call_once(once, [] {
            // The base panel's fields come first and this class's own are appended; without
            // PanelFields() the type would be registered without the base ones.
            engine::FieldTable fields = PanelFields();
            fields.push_back(engine::field("m_TxtTitle", &TestPanel::m_TxtTitle));
            fields.push_back(engine::field("m_ImgIcon", &TestPanel::m_ImgIcon));
            fields.push_back(engine::field("m_TxtStatus", &TestPanel::m_TxtStatus));
            fields.push_back(engine::field("m_BtnConfirm", &TestPanel::m_BtnConfirm));
            fields.push_back(engine::field("m_BtnClose", &TestPanel::m_BtnClose));
            engine::ComponentRegistry::register_type<TestPanel>("TestPanel", std::move(fields));
        });
        // Outside the once block, so each call checks again: a prefix already set is kept, and a
        // missing prefix or table row is put back.
        if (Morvik::PanelData::PREFIX_PATH.empty()) Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
        if (!Morvik::UIDataTable::Get(UIID))
            Morvik::UIDataTable::AddPanelData(UIID, typeid(TestPanel), PANEL_NAME, true, 0);
    }

    int clickCount() const { return m_ClickCount; }
    engine::Button* confirmButton() const { return m_BtnConfirm.get(); }
    engine::Button* closeButton() const { return m_BtnClose.get(); }

    Morvik::BackKeyCodeResult OnBackKeyDown() override {
        CloseSelfPanel();
        return Morvik::BackKeyCodeResult::PROCESS_AND_BLOCK;
    }

protected:
    void OnUIInit() override {
        // A template without this button leaves the reference null, and the hook is skipped.
        if (engine::Button* confirm = m_BtnConfirm.get())
            confirm->on_click().add_listener([this] { ++m_ClickCount; }, this);
        if (engine::Button* close = m_BtnClose.get())
            close->on_click().add_listener([this] { CloseSelfPanel(); }, this);
    }
    // The listeners capture this, so they are removed before the base class carries on with the
    // teardown.
    void BeforDestroy() override {
        if (engine::Button* confirm = m_BtnConfirm.get()) confirm->on_click().remove_listeners(this);
        if (engine::Button* close = m_BtnClose.get()) close->on_click().remove_listeners(this);
        AbstractPanel::BeforDestroy();
    }

private:
    engine::Ref<engine::Text> m_TxtTitle;
    engine::Ref<engine::Image> m_ImgIcon;
    engine::Ref<engine::Text> m_TxtStatus;
    engine::Ref<engine::Button> m_BtnConfirm;
    engine::Ref<engine::Button> m_BtnClose;
    int m_ClickCount = 0;
};

}  // namespace guide_fixture
