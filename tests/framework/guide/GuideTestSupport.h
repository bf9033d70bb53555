#pragma once
// A guide engine on a manual-clock runtime: the real UI root, the guide's
// panels and the test panel from the packaged templates, guide tables from
// text, a fresh key/value record, a recording stand-in for the analytics
// port, and a journal of the guide-finish events. Restart() ends the runtime
// and starts a new one on the same data folder, as a relaunch does.
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Template.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/persistence/DataRecord.h"
#include "framework/guide/AbstractGuideCommand.h"
#include "framework/guide/Guide.h"
#include "framework/guide/GuideMgr.h"
#include "framework/guide/GuideNameRegistry.h"
#include "framework/guide/GuideStep.h"
#include "framework/guide/panels/GuidePanels.h"
#include "framework/guide/ports/GuideAnalytics.h"
#include "framework/guide/tables/TDGuide.h"
#include "framework/ui/panels/UIMgr.h"
#include "tests/framework/guide/GuideFixturePanel.h"
#include "tests/framework/guide/GuideTableText.h"
#include "tests/support/TestSupport.h"

namespace guide_test {

using Morvik::EventParams;
using Morvik::GuideMgr;

// What the composition root installs in production: here it only records.
class RecordingGuideAnalytics : public Morvik::IGuideAnalytics {
public:
    void CorvaneEvt_Guide(int stepID, const std::string& type) override { events.emplace_back(stepID, type); }
    std::vector<std::pair<int, std::string>> events;
};

// Journal lines of the test commands.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

// A command a test drives: notes its start and finish and can report its step finished.
class NoteCommand : public Morvik::AbstractGuideCommand {
public:
    void SetParam(const EventParams& pv) override {
        const std::string* name = Morvik::guide_param::Text(pv, 0);
        m_Name = name ? *name : "?";
        const std::string* finish = Morvik::guide_param::Text(pv, 1);
        m_FinishAtStart = finish && *finish == "now";
    }
    const std::string& name() const { return m_Name; }
    using AbstractGuideCommand::FinishStep;

protected:
    void OnStart() override {
        Journal().push_back("start " + m_Name);
        if (m_FinishAtStart) FinishStep();
    }
    void OnFinish(bool forceClean) override { Journal().push_back((forceClean ? "clean " : "finish ") + m_Name); }

private:
    std::string m_Name;
    bool m_FinishAtStart = false;
};

// Ready while its flag is set; tests flip the flag and report.
class FlagTrigger : public Morvik::ITrigger {
public:
    static std::map<std::string, bool>& Flags() {
        static std::map<std::string, bool> flags;
        return flags;
    }
    static std::vector<FlagTrigger*>& Live() {
        static std::vector<FlagTrigger*> live;
        return live;
    }
    // Sets a flag and lets every started trigger of it report.
    static void Set(const std::string& name, bool ready) {
        Flags()[name] = ready;
        const std::vector<FlagTrigger*> live = Live();
        for (FlagTrigger* t : live)
            if (std::find(Live().begin(), Live().end(), t) != Live().end() && t->m_Name == name && t->m_Listener) {
                auto listener = t->m_Listener;
                listener(ready, t);
            }
    }
    FlagTrigger() { Live().push_back(this); }
    ~FlagTrigger() override { std::erase(Live(), this); }
    bool isReady() const override { return Flags()[m_Name]; }
    void SetParam(const EventParams& param) override {
        const std::string* name = Morvik::guide_param::Text(param, 0);
        m_Name = name ? *name : "";
    }
    void Start(Morvik::TriggerListener listener) override { m_Listener = std::move(listener); }
    void Stop() override { m_Listener = nullptr; }

private:
    std::string m_Name;
    Morvik::TriggerListener m_Listener;
};

// The test panel's two buttons on the 720 x 1280 screen (origin bottom-left).
constexpr engine::Vec2 kWater{230, 392};
constexpr engine::Vec2 kClose{490, 392};

inline void RegisterTestClasses() {
    static std::once_flag once;
    std::call_once(once, [] {
        GuideMgr::RegisterBuiltIns();
        Morvik::GuideCommandFactory::S()->Register<NoteCommand>();
        Morvik::GuideTriggerFactory::S()->Register<FlagTrigger>();
        Morvik::GuideNameRegistry::S()->RegisterEnum("Tallowin.Tests.FixtureUI",
                                                     {{"TestPanel", guide_fixture::TestPanel::UIID}});
    });
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void LoadFixtureTables() {
    Morvik::TableBytes guides = Bytes(ReadText(FixtureDir() / "config" / "guide.txt"));
    Morvik::TableBytes steps = Bytes(ReadText(FixtureDir() / "config" / "guide_step.txt"));
    EXPECT_TRUE(Morvik::TDGuideTable::Parse(&guides).ok);
    EXPECT_TRUE(Morvik::TDGuideStepTable::Parse(&steps).ok);
}

class GuideTest : public testing_support::RuntimeTest {
protected:
    GuideTest() {
        RegisterTestClasses();
        Morvik::GuideMgr::RegisterBuiltIns();
        Morvik::RegisterGuidePanels();
        guide_fixture::TestPanel::Register();
        Journal().clear();
        FlagTrigger::Flags().clear();
        m_Analytics = std::make_shared<RecordingGuideAnalytics>();
        Morvik::GuideAnalyticsSlot::Install(m_Analytics);
        Morvik::EventSystem::S()->Register(Morvik::EngineEventID::OnGuideFinish,
                                           Morvik::OnEvent(this, &GuideTest::OnGuideFinish));
        StartWorld();
    }
    ~GuideTest() override {
        Morvik::EventSystem::S()->UnRegister(Morvik::EngineEventID::OnGuideFinish,
                                             Morvik::OnEvent(this, &GuideTest::OnGuideFinish));
        Morvik::GuideAnalyticsSlot::Uninstall(m_Analytics.get());
        m_runtime.reset();
        Morvik::TDGuideTable::Clear();
        Morvik::TDGuideStepTable::Clear();
    }

    void OnGuideFinish(int, const EventParams& args) {
        m_Finished.push_back(args.empty() ? -1 : std::any_cast<int>(args[0]));
    }

    // A fresh record from the runtime's stored preferences, and the UI root.
    void StartWorld() {
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        auto record = std::make_unique<Morvik::DataRecord_Default>();
        record->Init();
        Morvik::DataRecord::SetInstance(std::move(record));
        engine::Template::instantiate_file(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "Resources/UI/UIRoot.json");
    }

    // Ends the runtime and starts a new one on the same data folder.
    void Restart() {
        Morvik::DataRecord::S()->Save();
        m_runtime.reset();
        engine::RuntimeOptions options;
        options.clock = std::make_unique<engine::ManualClock>();
        options.data_dir = data_dir();
        m_runtime = std::make_unique<engine::Runtime>(std::move(options));
        StartWorld();
    }

    GuideMgr& mgr() { return *GuideMgr::S(); }
    Morvik::UIMgr& ui() { return *Morvik::UIMgr::S(); }
    std::shared_ptr<Morvik::Guide> Guide(int id) { return mgr().FindTrackingGuide(id); }
    std::shared_ptr<Morvik::GuideStep> Step(int guideID, int stepID) {
        auto guide = Guide(guideID);
        if (!guide) return nullptr;
        for (const auto& step : guide->steps())
            if (step->stepID() == stepID) return step;
        return nullptr;
    }
    bool Stored(int guideID) { return Morvik::DataRecord::S()->GetBool(GuideMgr::GetGuideKey(guideID), false); }
    int ResumePoint(int guideID) { return Morvik::DataRecord::S()->GetInt(GuideMgr::GetLastKeyStepKey(guideID), 0); }
    // The analytics events as "id:type".
    std::vector<std::string> Analytics() const {
        std::vector<std::string> out;
        for (const auto& [id, type] : m_Analytics->events) out.push_back(std::to_string(id) + ":" + type);
        return out;
    }

    std::shared_ptr<RecordingGuideAnalytics> m_Analytics;
    std::vector<int> m_Finished;
};

}  // namespace guide_test
