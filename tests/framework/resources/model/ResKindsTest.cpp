/*
 * Runs bundles, bundled assets, scenes and built-in resources through synchronous and asynchronous
 * loads, and checks what success and failure leave behind. Tests fetch a resource from ResMgr by
 * name or let a ResLoader hold it, then compare its state, its listener answers and the logged
 * errors. The index and bundle files are shipped before InitRes, and asynchronous results arrive
 * once step() has advanced the frames.
 */
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/resources/AssetBundle.h"
#include "framework/resources/model/AssetBundleRes.h"
#include "framework/resources/model/AssetRes.h"
#include "framework/resources/model/InternalRes.h"
#include "framework/resources/model/ResLoader.h"
#include "tests/framework/resources/ResTestSupport.h"

namespace {

using Morvik::eResState;
using Morvik::IRes;
using Morvik::ResListener;
using Morvik::ResLoader;
using Morvik::ResMgr;
using res_test::IndexBuilder;

// The index names ui/gone and ghost, but no bundle file is shipped for them, which gives the
// missing-file test its case.
class ResKindsTest : public res_test::ResFixture {
protected:
    ResKindsTest() {
        ShipIndex("Assets/ui", IndexBuilder("ui")
                                   .Bundle("ui/common")
                                   .Bundle("ui/main", {"ui/common"})
                                   .Asset("mainpanel")
                                   .Asset("farm", 2)  // index names are lower case
                                   .Bundle("ui/gone")
                                   .Asset("ghost"));
        ShipBundle("ui/common", {{"x.txt", "x"}});
        ShipBundle("ui/main", {{"MainPanel.json", R"({"name": "MainPanel"})"},
                               {"Farm.scene", R"({"roots": [{"name": "Field"}]})"}});
        InitRes();
    }
    // Loader() keeps a pointer to each loader it hands out so that they go back to the cache here.
    // A test must not recycle such a loader itself unless it also takes it off the list.
    ~ResKindsTest() override {
        for (ResLoader* loader : loaders) loader->Recycle2Cache();
    }
    ResLoader* Loader() {
        loaders.push_back(ResLoader::Allocate("test"));
        return loaders.back();
    }
    std::vector<ResLoader*> loaders;
};

// The listener is registered a second time because the failed synchronous load dropped the first
// one. Had it been kept, the asynchronous failure would call both and results would hold three
// entries, not two.
TEST_F(ResKindsTest, MissingBuiltInFailsBothWays) {
    IRes* res = ResMgr::S()->GetRes("Resources/Config/None", true);
    res->AddRef();
    std::vector<bool> results;
    res->RegisteResListener(ResListener([&results](bool ok, IRes*) { results.push_back(ok); }));
    EXPECT_FALSE(res->LoadSync());
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Failed to Load Asset From Resources:Config/None"), 1);

    res->RegisteResListener(ResListener([&results](bool ok, IRes*) { results.push_back(ok); }));
    res->LoadAsync();
    step(2);
    // A finished request with no asset is reported as the failure it is.
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(res->resState(), eResState::kWaiting);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Failed to Load Resources:Resources/Config/None"), 1);
    res->SubRef();
}

// Holds one of the manager's routine places until release is set. The wait condition reads the
// task through this, so the task must stay at its address while the routine runs.
struct BlockingTask final : Morvik::IEnumeratorTask {
    bool release = false;
    engine::Routine StartIEnumeratorTask(Morvik::Run<> finish) override {
        engine::WaitUntil released{[this] { return release; }};
        co_await released;
        finish();
    }
};

TEST_F(ResKindsTest, AssetLoadWhoseHolderLeftBeforeItStartedFailsQuietly) {
    Loader()->LoadSync("ui/main");
    // Eight blockers fill the places for running routines, so the asset load that follows is
    // queued as the ninth and waitingTaskCount is 1.
    std::vector<BlockingTask> blockers(8);
    for (auto& task : blockers) ResMgr::S()->PostIEnumeratorTask(&task);
    IRes* res = ResMgr::S()->GetRes("mainpanel", true);
    res->AddRef();
    // Starts as true, so the false checked later can only come from the listener being called.
    bool result = true;
    res->RegisteResListener(ResListener([&result](bool ok, IRes*) { result = ok; }));
    res->LoadAsync();
    EXPECT_EQ(ResMgr::S()->waitingTaskCount(), 1);
    res->SubRef();  // while kLoading: nothing happens yet
    EXPECT_EQ(res->resState(), eResState::kLoading);
    m_log.clear();
    // The freed places let the queued load start. It finds its resource with no holder left,
    // answers false, goes back to kWaiting and logs no error.
    for (auto& task : blockers) task.release = true;
    step(2);
    EXPECT_FALSE(result);
    EXPECT_EQ(res->resState(), eResState::kWaiting);
    EXPECT_FALSE(res->asset());
    EXPECT_EQ(m_log.errors(), 0);
}

TEST_F(ResKindsTest, SyncAssetWithoutItsBundleTellsItsListenerOnce) {
    IRes* res = ResMgr::S()->GetRes("mainpanel", true);
    res->AddRef();
    int failures = 0, successes = 0;
    res->RegisteResListener(ResListener([&](bool ok, IRes*) { ok ? ++successes : ++failures; }));
    EXPECT_FALSE(res->LoadSync());
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Failed to Load Asset, Not Find AssetBundleImage:ui/main"), 1);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(res->resState(), eResState::kWaiting);

    // A later, unrelated load that succeeds does not reach the old listener.
    ResLoader* loader = Loader();
    // Add2Load also brings in ui/common and ui/main ahead of the asset, so the same resource that
    // failed alone now becomes ready.
    loader->Add2Load("mainpanel");
    loader->LoadSync();
    EXPECT_EQ(res->resState(), eResState::kReady);
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(failures, 1);
    res->SubRef();
}

// A scene does not load its own bundle: LoadSync answers false until ui/main has been loaded
// separately, then succeeds.
TEST_F(ResKindsTest, SceneIsReadyWithItsBundle) {
    IRes* scene = ResMgr::S()->GetRes("farm", true);
    ASSERT_TRUE(dynamic_cast<Morvik::SceneRes*>(scene));
    scene->AddRef();
    EXPECT_FALSE(scene->LoadSync());  // the bundle is not loaded
    Loader()->LoadSync("ui/main");
    EXPECT_TRUE(scene->LoadSync());
    EXPECT_EQ(scene->resState(), eResState::kReady);
    EXPECT_TRUE(runtime().scenes().has_scene("Farm"));  // the bundle made it openable
    scene->SubRef();
}

TEST_F(ResKindsTest, UnloadImageDecidesWhatTheBundleTakesAlong) {
    for (bool keepAssets : {true, false}) {
        const int active = Morvik::AssetBundleRes::activeCount();
        ResLoader* loader = ResLoader::Allocate("panel");
        auto panel = loader->LoadSync<engine::TemplateAsset>("mainpanel");
        ASSERT_TRUE(panel);
        // mainpanel needs ui/main, which needs ui/common, so two bundles join the count.
        EXPECT_EQ(Morvik::AssetBundleRes::activeCount(), active + 2);
        if (keepAssets) loader->UnloadImage(false);  // the bundles close without their assets
        loader->Recycle2Cache();
        EXPECT_EQ(Morvik::AssetBundleRes::activeCount(), active);
        // A template is only dropped by its own resource; a bundle unloaded with its assets takes it along.
        EXPECT_EQ(panel->instantiate() != nullptr, keepAssets) << keepAssets;
        // Lets the sweep remove the released resources, so that the second round starts from new
        // ones.
        step();
    }
}

TEST_F(ResKindsTest, MissingBundleFileFailsBothWays) {
    ResLoader* loader = Loader();
    std::vector<bool> results;
    loader->Add2Load("ui/gone", ResListener([&results](bool ok, IRes*) { results.push_back(ok); }));
    loader->LoadSync();
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Failed Load AssetBundle:ui/gone"), 1);
    loader->Add2Load("ui/gone", ResListener([&results](bool ok, IRes*) { results.push_back(ok); }));
    // Passing false looks the name up without creating it; the loader above already holds ui/gone.
    // LoadAsync is called on the resource itself, not through the loader.
    IRes* res = ResMgr::S()->GetRes("ui/gone", false);
    res->LoadAsync();
    step(2);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "AssetBundleCreateRequest Not Done:ui/gone"), 1);
}

TEST_F(ResKindsTest, BundlesInsideAZippedPackage) {
    std::ifstream main(package / "Assets/ui/main", std::ios::binary),
        common(package / "Assets/ui/common", std::ios::binary);
    std::stringstream mainBytes, commonBytes;
    mainBytes << main.rdbuf();
    commonBytes << common.rdbuf();
    const auto zipped = data_dir() / "package.zip";
    ASSERT_TRUE(resource_test::write_zip(
        zipped, {{"assets/Resources/Config/ProjectConfig.json", "{}"},
                 {"assets/Assets/ui/asset_bindle_config.bin",
                  IndexBuilder("ui").Bundle("ui/common").Bundle("ui/main", {"ui/common"}).Asset("mainpanel").bytes()},
                 {"assets/Assets/ui/main", mainBytes.str()},
                 {"assets/Assets/ui/common", commonBytes.str()}}));
    // The earlier InitRes ran against the unpacked package, so it runs again once the path names
    // the archive. Entries carry a leading assets/ there: Assets/ui/main is stored as
    // assets/Assets/ui/main.
    runtime().application().set_package_path(zipped);
    InitRes();
    auto panel = Loader()->LoadSync<engine::TemplateAsset>("mainpanel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->description()["name"], "MainPanel");
}

}  // namespace
