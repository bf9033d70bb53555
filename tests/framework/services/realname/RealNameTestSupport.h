/*
 * Sets up a closed world in which real-name tests can run a whole day of play and even an app
 * exit. The constructor fixes date and time zone, brings in the panel templates, puts one Recorder
 * behind three service ports and resets both managers; the destructor undoes this, as ports and
 * managers outlive a test. Tests then act through Tap and Type on widgets found by panel and path,
 * and read the outcome from the open panels, Preferences or the recorder's lines.
 */
#pragma once
// The panel manager with the shipped real-name and dialog templates, a
// recording analytics hub, toast service and process control, and taps on
// widgets by their place on the 720 x 1280 screen.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Preferences.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/core/time/Timer.h"
#include "framework/services/exit/AppExit.h"
#include "framework/services/realname/RealNameMgr.h"
#include "framework/services/realname/RealNamePanels.h"
#include "framework/services/realname/RealNameRemoteConfMgr.h"
#include "framework/ui/panels/EngineUI.h"
#include "tests/framework/ui/dialogs/DialogTestSupport.h"

namespace realname_test {

using Morvik::EngineUI;

// One object takes the calls of all three ports, so their lines share one list and their order can
// be checked across services.
struct Recorder final : Morvik::IAnalyticsHub, Morvik::IToastService, Morvik::IProcessControl {
    std::vector<std::string> lines;
    void CustomEvent(const std::string& id, const Morvik::AnalyticsValue& label) override {
        lines.push_back("event:" + id + ":" + Morvik::AnalyticsValueText(label));
    }
    // Keeps the id alone; the parameters are not recorded.
    void CustomEvent(const std::string& id, const Morvik::AnalyticsParams&) override { lines.push_back("event:" + id); }
    void CorvaneEvt_ADReward(const std::string&) override {}
    // Written in the same form as a labelled CustomEvent, so Count does not tell the two apart.
    void CustomEventDaily(const std::string& id, const std::string& label) override {
        lines.push_back("event:" + id + ":" + label);
    }
    void ShowToast(const std::string& text) override { lines.push_back("toast:" + text); }
    void RequestEngineQuit() override { lines.push_back("engine-quit"); }
    void EndProcess(int code) override { lines.push_back("end-process:" + std::to_string(code)); }
    // Compares whole lines: an event recorded with a label is found only when the label is part of
    // the text asked for.
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines) n += l == line ? 1 : 0;
        return n;
    }
};

class RealNameTest : public dialog_test::DialogTest {
protected:
    RealNameTest() {
        clock().set_fixed_utc_offset(8 * 3600);
        SetLocal(2026, 3, 10, 10, 0, 0);  // a Tuesday, no holiday
        Morvik::RegisterRealNameComponents();
        const auto shipped = std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/Panels/RealNamePanel";
        // The tests thus run on the panels the game ships. Existing files are overwritten, since
        // the copy would otherwise throw on the first one already there.
        std::filesystem::copy(
            shipped, m_Package / "Resources/UI/Panels/RealNamePanel",
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        // Comes after the copy, so that no file state from before the templates arrived is kept.
        Morvik::FileMgr::ResetInstance();
        Morvik::AnalyticsHub::Install(m_Recorder);
        Morvik::ToastService::Install(m_Recorder);
        Morvik::AppExit::Install(m_Recorder);
        Morvik::RealNameMgr::S()->Reset();
        Morvik::RealNameRemoteConfMgr::S()->Reset();
    }
    // m_Recorder is still alive here, as members are destroyed only after this body, so its
    // address can name what to uninstall.
    ~RealNameTest() override {
        Morvik::RealNameMgr::S()->Reset();
        Morvik::RealNameRemoteConfMgr::S()->Reset();
        Morvik::AnalyticsHub::Uninstall(m_Recorder.get());
        Morvik::ToastService::Uninstall(m_Recorder.get());
        Morvik::AppExit::Uninstall(m_Recorder.get());
    }

    // Takes local time and subtracts the same eight hours that the constructor sets as the offset;
    // the two must agree. 10:00 becomes 02:00 UTC, and 7:30 becomes 23:30 UTC of the day before.
    void SetLocal(int y, int mo, int d, int h, int mi, int s) {
        clock().set_utc_now_ms(engine::utc_ms_from_date(y, mo, d, h, mi, s) - 8 * 3600 * 1000LL);
    }
    // The switches as if fetched.
    void Switches(const std::string& json) { Morvik::RealNameRemoteConfMgr::S()->OnRemoteValueFetched(json); }

    template <typename T = Morvik::AbstractPanel>
    T* Find(EngineUI id) {
        // Null both when the panel is closed and when it is open but of another type.
        return dynamic_cast<T*>(mgr().FindPanel(id));
    }
    bool IsOpen(EngineUI id) { return mgr().FindPanel(id) != nullptr; }

    // A component of the open panel's child at path ("Window/SkipBtn").
    template <typename T = engine::Button>
    T* Widget(EngineUI id, const std::string& path) {
        // A closed panel, an unknown path and a missing component all give null, which Tap and
        // Type report as a failure.
        Morvik::AbstractPanel* panel = mgr().FindPanel(id);
        engine::GameObject* child = panel ? panel->game_object()->find_child(path) : nullptr;
        return child ? child->get_component<T>() : nullptr;
    }
    // A tap on a widget that must be on screen, then a frame for its effects.
    void Tap(engine::Component* widget) {
        ASSERT_NE(widget, nullptr);
        ASSERT_TRUE(widget->game_object()->active_in_hierarchy());
        // Sends a position into the input queue instead of calling the button's handler, so the
        // tap takes the same way as a player's.
        runtime().input().queue_tap(CentreOf(widget));
        step(2);
    }
    void Type(engine::InputField* field, const std::string& text) {
        ASSERT_NE(field, nullptr);
        // Sets the value directly, without focus or key input.
        field->set_text(text);
    }

    std::shared_ptr<Recorder> m_Recorder = std::make_shared<Recorder>();
};

}  // namespace realname_test
