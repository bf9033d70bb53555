#pragma once
// A new player's farm with the game's tutorial: the farm fixture, the guide's
// panels, the shipped guide tables (or tables from text), and a relaunch that
// ends the runtime and starts the game again on the same data folder.
#include <string>

#include "engine/scene/Template.h"
#include "framework/core/app/AppConfig.h"
#include "framework/core/persistence/DataRecord.h"
#include "framework/core/threads/ThreadMgr.h"
#include "framework/guide/Guide.h"
#include "framework/guide/GuideMgr.h"
#include "framework/guide/GuideStep.h"
#include "framework/guide/panels/GuideHandPanel.h"
#include "framework/guide/panels/GuidePanels.h"
#include "framework/guide/tables/TDGuide.h"
#include "framework/ui/panels/EngineUI.h"
#include "framework/ui/panels/SmallPanels.h"
#include "game/tutorial/GuideModule.h"
#include "game/tutorial/TutorialPanels.h"
#include "tests/game/ui/farm/FarmTestSupport.h"

namespace tutorial_test {

using namespace farm_test;

inline const std::string kGuideHeader =
    "编号\t触发器\t公共参数\t前置引导\t跳过触发\nint\tstring\tstring\tint\tstring\n"
    "Id\tTrigger\tCommonParam\tRequireGuideId\tJumpTrigger\n";
inline const std::string kStepHeader =
    "编号\t引导\t触发器\t命令\t公共参数\t前置步骤\t关键步\nint\tint\tstring\tstring\tstring\tint\tbool\n"
    "Id\tGuideID\tTrigger\tCommand\tCommonParam\tRequireStepId\tKeyFrame\n";

inline Morvik::TableBytes Bytes(const std::string& text) { return Morvik::TableBytes(text.begin(), text.end()); }

class TutorialTest : public FarmTest {
protected:
    TutorialTest() {
        Morvik::RegisterGuidePanels();
        Morvik::RegisterSmallPanels();
        RegisterTutorialComponents();
        RegisterTutorialPanels();
        LoadShippedTables();
    }
    ~TutorialTest() override {
        Morvik::TDGuideTable::Clear();
        Morvik::TDGuideStepTable::Clear();
    }

    static void LoadShippedTables() {
        Morvik::TableBytes guides = ShippedTable("guide"), steps = ShippedTable("guide_step");
        EXPECT_TRUE(Morvik::TDGuideTable::Parse(&guides).ok);
        EXPECT_TRUE(Morvik::TDGuideStepTable::Parse(&steps).ok);
    }
    static void LoadTables(const std::string& guideRows, const std::string& stepRows) {
        Morvik::TableBytes guides = Bytes(kGuideHeader + guideRows), steps = Bytes(kStepHeader + stepRows);
        EXPECT_TRUE(Morvik::TDGuideTable::Parse(&guides).ok);
        EXPECT_TRUE(Morvik::TDGuideStepTable::Parse(&steps).ok);
    }

    // What the start-up does once gameplay is set up.
    void StartGuide() {
        GuideModule module;
        module.StartGuide();
        step();
    }

    // The game is closed (the records written) and started again as after a
    // relaunch: a new runtime on the same data folder, the farm, the tutorial.
    void Relaunch() {
        ASSERT_TRUE(FarmDataMgr::Save(true));
        ASSERT_TRUE(PlayerInfoMgr::Save(true));
        Morvik::DataRecord::S()->Save();
        const std::int64_t now = clock().utc_now_ms();
        farm = nullptr;
        FarmDataMgr::Unload();
        PlayerInfoMgr::Unload();
        m_runtime.reset();
        engine::RuntimeOptions options;
        options.clock = std::make_unique<engine::ManualClock>();
        options.data_dir = data_dir();
        m_runtime = std::make_unique<engine::Runtime>(std::move(options));
        runtime().application().set_package_path(TALLOWIN_ASSETS_DIR);
        clock().set_utc_now_ms(now);
        Morvik::ThreadMgr::S()->Init();
        auto record = std::make_unique<Morvik::DataRecord_Default>();
        record->Init();
        Morvik::DataRecord::SetInstance(std::move(record));
        StartWorld();
        StartGuide();
    }

    Morvik::GuideMgr& guides() { return *Morvik::GuideMgr::S(); }
    // The active step of a tracked guide, 0 when none is active.
    int ActiveStep(int guideID) {
        auto guide = guides().FindTrackingGuide(guideID);
        if (!guide) return 0;
        for (const auto& s : guide->steps())
            if (s->isActive()) return s->stepID();
        return 0;
    }
    bool Stored(int guideID) { return Morvik::DataRecord::S()->GetBool(Morvik::GuideMgr::GetGuideKey(guideID), false); }
    template <typename T>
    static bool IsOpen(T id) {
        return Morvik::UIMgr::S()->FindPanel(id) != nullptr;
    }
    HighlightWorldMaskPanel* Mask() const {
        return dynamic_cast<HighlightWorldMaskPanel*>(Morvik::UIMgr::S()->FindPanel(UIID::HighlightWorldMaskPanel));
    }
    // A press and release at a screen point (pixels, origin bottom-left).
    void Release(engine::Vec2 at) {
        runtime().input().queue_tap(at);
        step(2);
    }
    engine::Vec2 ScreenOf(engine::Vec3 world) const {
        const engine::Vec3 p = GameCamMgr::S()->gamingCamera()->world_to_screen_point(world);
        return {p.x, p.y};
    }
};

}  // namespace tutorial_test
