/*
 * Drives scene loading through the bundle roads and the build-in roads, and checks which resources
 * stay held afterwards. The fixture ships an index and two bundles, starts the resource system and
 * registers one scene in code, so each test begins from the same set. Loads are requested through
 * the manager singleton, frames are stepped, and the active scene, the current loader, reference
 * counts, callbacks and the log are compared. The last test applies the same pattern to shader
 * lookup by name.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/resources/model/ResHolder.h"
#include "framework/resources/model/ResLoader.h"
#include "framework/resources/scenes/SceneMgr.h"
#include "tests/framework/resources/ResTestSupport.h"

namespace {

using Morvik::ResMgr;
using Morvik::SceneMgr;
using res_test::IndexBuilder;

class SceneMgrTest : public res_test::ResFixture {
protected:
    SceneMgrTest() {
        // The index and bundles must be written before InitRes(). The asset is indexed as "farm"
        // while the bundle holds Farm.scene and the tests ask for "Farm", so the lookup has to
        // bridge the difference in case.
        ShipIndex("Assets/scenes", IndexBuilder("scenes")
                                       .Bundle("scenes/shared")
                                       .Bundle("scenes/farm", {"scenes/shared"})
                                       .Asset("farm", 2)
                                       .Bundle("scenes/broken")
                                       .Asset("broken", 2));
        ShipBundle("scenes/shared", {{"x.txt", "x"}});
        ShipBundle("scenes/farm", {{"Farm.scene", R"({"roots": [{"name": "Field"}, {"name": "House"}]})"}});
        InitRes();
        engine::SceneList::current().add_scene("Town", [](engine::Scene&) { engine::GameObject::create("Square"); });
    }
    std::string ActiveScene() { return runtime().scenes().active_scene().name(); }
};

TEST_F(SceneMgrTest, BundleSceneKeepsItsDependenciesUntilTheNextScene) {
    SceneMgr* mgr = SceneMgr::S();
    ASSERT_TRUE(mgr->LoadABSceneFromSync("Farm"));
    step();
    EXPECT_EQ(ActiveScene(), "Farm");
    EXPECT_EQ(runtime().scenes().active_scene().root_count(), 2);
    ASSERT_TRUE(mgr->currentLoader());
    // The scene's own bundle is released at once; its dependency stays held.
    ASSERT_EQ(mgr->currentLoader()->resArray().size(), 1u);
    Morvik::IRes* shared = ResMgr::S()->GetRes("scenes/shared", false);
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->refCount(), 1);

    // Leaving the bundle scene drops its loader, and with it the one reference on the dependency:
    // the count goes from 1 to 0 within this call, before a frame runs.
    ASSERT_TRUE(mgr->LoadBuildInSceneSync("Town"));
    EXPECT_EQ(mgr->currentLoader(), nullptr);
    EXPECT_EQ(shared->refCount(), 0);
    step();
    EXPECT_EQ(ActiveScene(), "Town");
}

TEST_F(SceneMgrTest, UnknownScenesFailOnBothBundleRoads) {
    SceneMgr* mgr = SceneMgr::S();
    ASSERT_TRUE(mgr->LoadABSceneFromSync("Farm"));
    Morvik::ResLoader* current = mgr->currentLoader();
    EXPECT_FALSE(mgr->LoadABSceneFromSync("Nowhere"));
    std::vector<std::pair<std::string, bool>> reports;
    mgr->LoadABSceneAsync("Nowhere", [&reports](std::string name, bool ok) { reports.emplace_back(name, ok); });
    // No step() comes before this check, so a name that is absent from the index must be reported
    // inside the call itself.
    EXPECT_EQ(reports, (std::vector<std::pair<std::string, bool>>{{"Nowhere", false}}));
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Not Find AssetData For Asset:Nowhere"), 2);
    // A refused load must not disturb the scene that stands: Farm's loader is still the current
    // one, so its dependency remains held.
    EXPECT_EQ(mgr->currentLoader(), current);
}

TEST_F(SceneMgrTest, AsynchronousRoadsReportWhenTheSceneStands) {
    SceneMgr* mgr = SceneMgr::S();
    std::vector<std::pair<std::string, bool>> reports;
    std::string sceneAtReport;
    auto report = [&](std::string name, bool ok) {
        reports.emplace_back(name, ok);
        // Sampling the active scene inside the callback proves the order: a report sent before the
        // switch would record the previous scene.
        sceneAtReport = ActiveScene();
    };
    mgr->LoadABSceneAsync("Farm", report);
    // The loop stops at the first report and gives up after six frames, so a lost callback fails
    // the size check below instead of hanging.
    for (int i = 0; i < 6 && reports.empty(); ++i) step();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(std::string("Farm"), true));
    EXPECT_EQ(sceneAtReport, "Farm");

    // A bundle that has no such scene: the bundle loads, the scene cannot be opened.
    mgr->LoadABSceneAsync("broken", report);
    for (int i = 0; i < 6 && reports.size() < 2; ++i) step();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_FALSE(reports[1].second);
    // "broken" is in the index, so it passes the lookup that stopped "Nowhere" and fails at a
    // later stage with its own message.
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Failed to Load AB Scene:broken"), 1);

    mgr->LoadBuildInSceneAsync("Town", report);
    for (int i = 0; i < 6 && reports.size() < 3; ++i) step();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_TRUE(reports[2].second);
    EXPECT_EQ(sceneAtReport, "Town");
}

TEST_F(SceneMgrTest, ShadersByNameLoadedFirstThenTheEngines) {
    WriteResource("Shaders/Glow.json", R"({"asset": "Shader", "name": "Custom/Glow"})");
    WriteResource("Shaders/Blur.json", R"({"asset": "Shader", "name": "Custom/Blur"})");
    WriteResource("Shaders/Glow2.json", R"({"asset": "Shader", "name": "Custom/Glow"})");
    Morvik::ResHolder* holder = Morvik::ResHolder::ResetInstance();
    // Glow and Glow2 are separate resources declaring the same shader name, Custom/Glow, which
    // sets up the duplicate checked below.
    holder->LoadAllShader({"Resources/Shaders/Glow", "Resources/Shaders/Blur", "Resources/Shaders/Glow2"});
    step(3);
    ASSERT_TRUE(holder->FindShader("Custom/Glow"));
    // name() gives the resource path here, not the declared name, and that is what tells the two
    // candidates apart.
    EXPECT_EQ(holder->FindShader("Custom/Glow")->name(), "Shaders/Glow");  // the second is refused
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "Already all Shader:Custom/Glow"), 1);
    EXPECT_TRUE(Morvik::ShaderFinder::FindShader("Custom/Blur"));
    EXPECT_TRUE(holder->FindShader("UI/Default"));  // the engine's own
    // A name found neither among the loaded shaders nor in the engine gives null.
    EXPECT_FALSE(holder->FindShader("Nothing/There"));
}

}  // namespace
