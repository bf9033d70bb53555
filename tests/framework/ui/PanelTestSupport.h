#pragma once
// A panel manager on a manual-clock runtime: the real UI root template, a
// package folder of small panel templates, and panels and pages that write
// every hook they receive into one journal.
#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/events/EventSystem.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/panels/PanelInfo.h"
#include "framework/ui/panels/UIComponents.h"
#include "framework/ui/panels/UIDataTable.h"
#include "framework/ui/panels/UIMgr.h"
#include "framework/ui/panels/UIRoot.h"
#include "tests/support/TestSupport.h"

namespace panel_test {

using Morvik::EventParams;
using Morvik::UIMgr;
using PanelInfo = Morvik::UIMgr::PanelInfo;

enum TestUI : int {
    kPanelA = 1,  // singleton, cache 0
    kPanelB = 2,  // singleton, cache 0
    kMulti = 3,   // several instances, cache 0
    kCached = 4,  // several instances, cache 1
    kHide = 5,    // hides what lies below
    kBlock = 6,   // blocks input below
    kThreeCanvas = 7,
    kToast = 8,     // fixed sort index 20000001
    kMissing = 9,   // no template file
    kNoPanel = 10,  // a template without a panel component
    kPage = 11,
    kDependent = 12,
    kShort = 13,  // several instances, cache 0, for the temporary allowance
    kNotTemplate = 14,
    kDependent2 = 15,
    kMissingPage = 16,
    kBundled = 17,  // registered for a bundle; PanelA's template
};

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}
inline void Note(std::string line) { Journal().push_back(std::move(line)); }
// The journal lines starting with prefix.
inline std::vector<std::string> JournalOf(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& line : Journal())
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}
inline int CountOf(const std::string& line) {
    int n = 0;
    for (const auto& l : Journal())
        if (l == line) ++n;
    return n;
}

inline std::string FirstArg(const EventParams& args) {
    if (args.empty()) return "-";
    if (const int* v = std::any_cast<int>(&args[0])) return std::to_string(*v);
    return "?";
}

// What a test wants a panel to do in one of its hooks.
using PanelAction = std::function<void(Morvik::AbstractPanel&)>;
inline std::map<std::string, PanelAction>& Actions() {
    static std::map<std::string, PanelAction> actions;
    return actions;
}

class RecordingPanel : public Morvik::AbstractPanel {
public:
    int m_FixedSortIndex = -1;
    Morvik::BackKeyCodeResult m_BackResult = Morvik::BackKeyCodeResult::NONE;
    bool m_ThrowOnOpen = false;

    std::string Name() const { return uiName(); }
    int sortIndex() const override { return m_FixedSortIndex; }
    void OnBecomeHide() override { Note(Name() + ":OnBecomeHide"); }
    void OnBecomeVisible() override { Note(Name() + ":OnBecomeVisible"); }
    Morvik::BackKeyCodeResult OnBackKeyDown() override {
        Note(Name() + ":OnBackKeyDown");
        return m_BackResult;
    }

protected:
    void OnUIInit() override { Note(Name() + ":OnUIInit"); }
    void OnOpen() override {
        Note(Name() + ":OnOpen");
        if (m_ThrowOnOpen) throw std::runtime_error("open failed");
    }
    void OnClose() override { Note(Name() + ":OnClose"); }
    void OnSortingLayerUpdate() override { Note(Name() + ":OnSortingLayerUpdate"); }
    void OnParamUpdate() override { Note(Name() + ":OnParamUpdate"); }
    void OnPanelOpen(const EventParams& args) override {
        Note(Name() + ":OnPanelOpen:" + FirstArg(args));
        auto it = Actions().find(Name() + ":OnPanelOpen");
        if (it != Actions().end()) it->second(*this);
    }
    void OnViewEvent(Morvik::ViewEvent e, const EventParams& args) override {
        Note(Name() + ":OnViewEvent:" + std::to_string(static_cast<int>(e)));
        AbstractPanel::OnViewEvent(e, args);
    }
    void BeforDestroy() override {
        Note(Name() + ":BeforDestroy");
        AbstractPanel::BeforDestroy();
    }
};

class RecordingPage : public Morvik::AbstractPage {
public:
    static constexpr int EVENT_KEY = 424242;
    std::vector<std::string> m_ViewEventArgs;

    void OnPageEvent(int, const EventParams&) { Note("Page:Event"); }

protected:
    void OnUIInit() override { Note("Page:OnUIInit"); }
    void OnOpen() override {
        Note("Page:OnOpen");
        RegisterEvent(EVENT_KEY, Morvik::OnEvent(this, &RecordingPage::OnPageEvent));
    }
    void OnClose() override { Note("Page:OnClose"); }
    void OnViewEvent(Morvik::ViewEvent e, const EventParams& args) override {
        Note("Page:OnViewEvent:" + std::to_string(static_cast<int>(e)));
        if (e == Morvik::ViewEvent::DumpTest && !args.empty())
            if (const auto* inner = std::any_cast<EventParams>(&args[0])) m_ViewEventArgs.push_back(FirstArg(*inner));
    }
};

inline void RegisterTestTypes() {
    static std::once_flag once;
    std::call_once(once, [] {
        Morvik::RegisterUIComponents();
        engine::FieldTable fields = Morvik::AbstractPanel::PanelFields();
        fields.push_back(engine::field("m_FixedSortIndex", &RecordingPanel::m_FixedSortIndex));
        engine::ComponentRegistry::register_type<RecordingPanel>("RecordingPanel", std::move(fields));
        engine::ComponentRegistry::register_type<RecordingPage>("RecordingPage", Morvik::AbstractPage::PageFields());

        using Morvik::UIDataTable;
        const Morvik::UIClassType recording = std::type_index(typeid(RecordingPanel));
        UIDataTable::AddPanelData(kPanelA, recording, "Test/PanelA", true, 0);
        UIDataTable::AddPanelData(kPanelB, recording, "Test/PanelB", true, 0);
        UIDataTable::AddPanelData(kMulti, recording, "Test/Multi", false, 0);
        UIDataTable::AddPanelData(kCached, recording, "Test/Cached", false, 1);
        UIDataTable::AddPanelData(kHide, recording, "Test/HidePanel", true, 0);
        UIDataTable::AddPanelData(kBlock, recording, "Test/BlockPanel", true, 0);
        UIDataTable::AddPanelData(kThreeCanvas, recording, "Test/ThreeCanvas", true, 0);
        UIDataTable::AddPanelData(kToast, recording, "Test/Toast", true, 0);
        UIDataTable::AddPanelData(kMissing, recording, "Test/Missing", true, 0);
        UIDataTable::AddPanelData(kNoPanel, std::nullopt, "Test/NoPanel", true, 0);
        UIDataTable::AddPageData(kPage, std::type_index(typeid(RecordingPage)), "Test/Page");
        UIDataTable::AddPanelData(kDependent, recording, "Test/Dependent", true, 0);
        UIDataTable::AddPanelData(kShort, recording, "Test/Short", false, 0);
        UIDataTable::AddPanelData(kNotTemplate, recording, "Test/NotTemplate", true, 0);
        UIDataTable::AddPanelData(kDependent2, recording, "Test/Dependent2", true, 0);
        UIDataTable::AddPageData(kMissingPage, std::nullopt, "Test/MissingPage");
        UIDataTable::SetABMode(true);
        UIDataTable::AddPanelData(kBundled, recording, "Test/PanelA", true, 0);
        UIDataTable::SetABMode(false);
    });
}

// A full-screen panel template with one canvas and a ray caster, plus extra
// child canvases; component fields are merged into the panel component.
inline std::string PanelJson(const std::string& name, int extraCanvases = 0, const std::string& panelFields = "",
                             const std::string& type = "RecordingPanel") {
    std::string children;
    for (int i = 0; i < extraCanvases; ++i) {
        if (!children.empty()) children += ",";
        children += R"({"name": "Sub)" + std::to_string(i) + R"(", "ui": true, "components": [{"type": "Canvas"}]})";
    }
    std::string panel = type.empty() ? "" : R"(, {"type": ")" + type + "\"" + panelFields + "}";
    return R"({"name": ")" + name + R"(", "ui": true, "layer": 5,
      "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "Image", "color": "#00000000"})" +
           panel + R"(],
      "children": [)" +
           children + "]}";
}

class PanelTest : public testing_support::RuntimeTest {
protected:
    PanelTest() {
        RegisterTestTypes();
        Journal().clear();
        Actions().clear();
        m_Package = data_dir() / "package";
        WritePanel("Test/PanelA", PanelJson("PanelA"));
        WritePanel("Test/PanelB", PanelJson("PanelB"));
        WritePanel("Test/Multi", PanelJson("Multi"));
        WritePanel("Test/Cached", PanelJson("Cached"));
        WritePanel("Test/HidePanel", PanelJson("HidePanel", 0, R"(, "m_HideMask": 2)"));
        WritePanel("Test/BlockPanel", PanelJson("BlockPanel", 0, R"(, "m_HideMask": 1)"));
        WritePanel("Test/ThreeCanvas", PanelJson("ThreeCanvas", 2));
        WritePanel("Test/Toast", PanelJson("Toast", 0, R"(, "m_FixedSortIndex": 20000001)"));
        WritePanel("Test/NoPanel", PanelJson("NoPanel", 0, "", ""));
        WritePanel("Test/Page", R"({"name": "Page", "ui": true, "rect": {"sizeDelta": [100, 100]},
            "components": [{"type": "Image"}, {"type": "RecordingPage"}]})");
        WritePanel("Test/Dependent", PanelJson("Dependent"));
        WritePanel("Test/Dependent2", PanelJson("Dependent2"));
        WritePanel("Test/Short", PanelJson("Short"));
        WriteFile("Resources/UI/Panels/Test/NotTemplate.txt", "just text");
        runtime().application().set_package_path(m_Package);
        Morvik::PanelData::PREFIX_PATH = "Resources/UI/Panels/{0}";
        Morvik::PageData::PREFIX_PATH = "Resources/UI/Panels/{0}";

        m_Root =
            engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
        Morvik::EventSystem::S()->Register(
            Morvik::EngineEventID::OnPanelUpdate,
            Morvik::OnEvent(Morvik::CallableToken(this), [this](int, const EventParams&) {
                ++m_PanelUpdates;
                Note("OnPanelUpdate");
            }));
    }
    ~PanelTest() override {
        Morvik::EventSystem::S()->UnRegister(
            Morvik::EngineEventID::OnPanelUpdate,
            Morvik::OnEvent(Morvik::CallableToken(this), [](int, const EventParams&) {}));
    }

    void WriteFile(const std::string& relative, const std::string& text) {
        const std::filesystem::path path = m_Package / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    void WritePanel(const std::string& name, const std::string& json) {
        WriteFile("Resources/UI/Panels/" + name + ".json", json);
    }

    UIMgr& mgr() { return *UIMgr::S(); }
    Morvik::UIRoot& root() { return *mgr().uiRoot(); }

    template <typename T = RecordingPanel>
    T* Panel(int uiID) {
        return dynamic_cast<T*>(mgr().FindPanel(uiID));
    }
    // The open record of a panel.
    PanelInfo* Info(const Morvik::AbstractPanel* panel) {
        return panel ? mgr().FindPanelInfo(panel->panelID()) : nullptr;
    }
    int SortIndexOf(int uiID) {
        const PanelInfo* info = Info(mgr().FindPanel(uiID));
        return info ? info->sortIndex() : -100;
    }
    RecordingPanel* Open(int uiID, Morvik::PanelType type = Morvik::PanelType::Auto, EventParams args = {}) {
        mgr().OpenPanel(uiID, type, Morvik::PanelOpenCallback(), std::move(args));
        return Panel(uiID);
    }
    // Records stay open in the list in ascending sort order after a re-sort.
    std::vector<int> OpenUIIDs() {
        std::vector<int> ids;
        for (const PanelInfo* info : mgr().activePanelInfoList()) ids.push_back(info->uiID());
        return ids;
    }
    static int CanvasOrder(const Morvik::AbstractPanel* panel, int index = 0) {
        auto canvases = panel->game_object()->get_components_in_children<engine::Canvas>(true);
        return index < static_cast<int>(canvases.size()) ? canvases[index]->sorting_order() : -1;
    }

    // The centre of a widget on the screen.
    static engine::Vec2 CentreOf(engine::Component* widget) {
        const engine::Transform& t = widget->game_object()->transform();
        const engine::Vec2 o = engine::screen_point_to_local_point(t, {0, 0});
        const engine::Vec2 ex = engine::screen_point_to_local_point(t, {1, 0}) - o;
        const engine::Vec2 ey = engine::screen_point_to_local_point(t, {0, 1}) - o;
        const engine::Vec2 target = t.rect().center() - o;
        const float det = ex.x * ey.y - ex.y * ey.x;
        return {(target.x * ey.y - target.y * ey.x) / det, (ex.x * target.y - ex.y * target.x) / det};
    }
    std::filesystem::path m_Package;
    engine::GameObject* m_Root = nullptr;
    int m_PanelUpdates = 0;
};

}  // namespace panel_test
