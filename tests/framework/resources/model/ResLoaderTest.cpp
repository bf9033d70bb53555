/*
 * Checks how a loader gathers names, loads them and reports back. Add2Load puts a resource behind
 * the bundles it depends on and holds each one once; LoadSync or LoadAsync then works through that
 * list, with asynchronous work sharing the eight routine places of ResMgr. Answers go to resource
 * listeners, to the strategy and to a completion callback, and the tests pin down when these are
 * called or dropped. Resources are shared between loaders, so one loader's work shows up in
 * another.
 */
#include <gtest/gtest.h>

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

// Records what a loader tells its strategy.
struct RecordingStrategy final : Morvik::AbstractResLoaderStrategy {
    // Synchronous and asynchronous overloads write the same text, so one expected list fits both
    // ways of loading.
    std::vector<std::string> seen;
    void OnAllTaskFinish(ResLoader*) override { seen.push_back("all"); }
    void OnSyncLoadFinish(ResLoader*, Morvik::AssetBundleRes* res) override { seen.push_back("bundle:" + res->name()); }
    void OnSyncLoadFinish(ResLoader*, Morvik::AssetRes* res) override { seen.push_back("asset:" + res->name()); }
    void OnSyncLoadFinish(ResLoader*, Morvik::InternalRes* res) override { seen.push_back("internal:" + res->name()); }
    void OnAsyncLoadFinish(ResLoader*, Morvik::AssetBundleRes* res) override {
        seen.push_back("bundle:" + res->name());
    }
    void OnAsyncLoadFinish(ResLoader*, Morvik::AssetRes* res) override { seen.push_back("asset:" + res->name()); }
    void OnAsyncLoadFinish(ResLoader*, Morvik::InternalRes* res) override { seen.push_back("internal:" + res->name()); }
};

// ui/loop and ui/loop2 depend on each other, so neither can go first. Ten built-in files exist, C0
// to C9, two more than may load at once.
class ResLoaderTest : public res_test::ResFixture {
protected:
    ResLoaderTest() {
        ShipIndex("Assets/ui", IndexBuilder("ui")
                                   .Asset("orphan")  // listed before any bundle: its bundle is not in the index
                                   .Bundle("ui/common")
                                   .Asset("commonicons")
                                   .Bundle("ui/main", {"ui/common"})
                                   .Asset("mainpanel")
                                   .Bundle("ui/loop", {"ui/loop2"})
                                   .Bundle("ui/loop2", {"ui/loop"}));
        ShipBundle("ui/common", {{"commonicons.json", R"({"asset": "Icons"})"}});
        // The index calls this asset mainpanel; the file in the bundle has a folder, an extension
        // and capitals, and is still found by the index name.
        ShipBundle("ui/main", {{"panels/MainPanel.json", R"({"name": "MainPanel"})"}});
        for (int i = 0; i < 10; ++i) WriteResource("Config/C" + std::to_string(i) + ".json", R"({"asset": "C"})");
        InitRes();
    }
    ~ResLoaderTest() override {
        for (ResLoader* loader : loaders) loader->Recycle2Cache();
    }
    ResLoader* Loader(Morvik::IResLoaderStrategy* strategy = nullptr) {
        loaders.push_back(ResLoader::Allocate("test", strategy));
        return loaders.back();
    }
    std::vector<ResLoader*> loaders;
};

TEST_F(ResLoaderTest, DependenciesLoadFirstSyncAndAsync) {
    for (bool async : {false, true}) {
        RecordingStrategy strategy;
        ResLoader* loader = Loader(&strategy);
        ASSERT_TRUE(loader->Add2Load("mainpanel"));
        std::vector<std::string> held;
        for (IRes* res : loader->resArray()) held.push_back(res->name());
        // The request leads from mainpanel to ui/main and on to ui/common; the held list is the
        // reverse of that, so a bundle comes before whatever needs it.
        EXPECT_EQ(held, (std::vector<std::string>{"ui/common", "ui/main", "mainpanel"}));
        int completions = 0;
        if (async) {
            loader->LoadAsync([&completions] { ++completions; });
            for (int i = 0; i < 5 && completions == 0; ++i) step();
            EXPECT_EQ(completions, 1);
        } else {
            loader->LoadSync();
        }
        EXPECT_EQ(strategy.seen,
                  (std::vector<std::string>{"bundle:ui/common", "bundle:ui/main", "asset:mainpanel", "all"}))
            << (async ? "async" : "sync");
        EXPECT_TRUE(loader->IsAllResLoadSuccess());
        loader->ReleaseAllRes();
        step();  // the sweep frees everything for the next round
    }
}

TEST_F(ResLoaderTest, TenAsynchronousLoadsRunAtMostEightAtATime) {
    ResLoader* loader = Loader();
    for (int i = 0; i < 10; ++i) loader->Add2Load("Resources/Config/C" + std::to_string(i));
    int most = 0;
    // Samples the count in each frame, because a limit that holds right after LoadAsync could
    // still be passed when the queued loads start.
    runtime().add_hook(engine::Runtime::Phase::PostLateUpdate,
                       [&most] { most = std::max(most, ResMgr::S()->currentRoutineCount()); });
    bool done = false;
    loader->LoadAsync([&done] { done = true; });
    EXPECT_EQ(ResMgr::S()->currentRoutineCount(), 8);
    EXPECT_EQ(ResMgr::S()->waitingTaskCount(), 2);
    for (int i = 0; i < 5 && !done; ++i) step();
    EXPECT_TRUE(done);
    EXPECT_LE(most, 8);
    EXPECT_TRUE(loader->IsAllResLoadSuccess());
}

TEST_F(ResLoaderTest, AllReadyCallsTheListenerBeforeReturning) {
    ResLoader* first = Loader();
    first->Add2Load("mainpanel");
    first->LoadSync();
    ResLoader* second = Loader();
    second->Add2Load("mainpanel");
    bool called = false;
    // The three resources are already ready, so the callback runs inside LoadAsync and no step()
    // is needed.
    second->LoadAsync([&called] { called = true; });
    EXPECT_TRUE(called);
}

TEST_F(ResLoaderTest, SameNameTwiceHoldsOnceAndCallsBothListeners) {
    ResLoader* loader = Loader();
    std::vector<int> calls;
    loader->Add2Load("Resources/Config/C1", ResListener([&calls](bool ok, IRes*) { calls.push_back(ok ? 1 : -1); }));
    loader->Add2Load("Resources/Config/C1", ResListener([&calls](bool ok, IRes*) { calls.push_back(ok ? 2 : -2); }));
    IRes* res = ResMgr::S()->GetRes("Resources/Config/C1", false);
    // The second Add2Load finds the name already held: it adds a listener, but neither a reference
    // nor an entry.
    EXPECT_EQ(res->refCount(), 1);
    EXPECT_EQ(loader->resArray().size(), 1u);
    loader->LoadSync();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    loader->Add2Load("Resources/Config/C1", ResListener([&calls](bool ok, IRes*) { calls.push_back(ok ? 3 : -3); }));
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3}));  // ready: answered at once
}

TEST_F(ResLoaderTest, ReadyThroughAnotherLoaderBeforeThePass) {
    ResLoader* loader = Loader();
    loader->Add2Load("Resources/Config/C2");
    Loader()->LoadSync("Resources/Config/C2");
    bool done = false;
    // C2 was still waiting when this loader added it and has become ready since. LoadAsync has to
    // notice that, or it would wait for an answer that has already been given.
    loader->LoadAsync([&done] { done = true; });
    EXPECT_TRUE(done);
}

// Resource listeners and the completion callback share one counter. The five steps give loads
// already started time to end, and their results must reach nobody once the loader has let go.
TEST_F(ResLoaderTest, ReleasingAllDuringAnAsynchronousLoadCallsNoListener) {
    RecordingStrategy strategy;
    ResLoader* loader = Loader(&strategy);
    int calls = 0;
    loader->Add2Load("mainpanel", ResListener([&calls](bool, IRes*) { ++calls; }));
    loader->Add2Load("Resources/Config/C3", ResListener([&calls](bool, IRes*) { ++calls; }));
    loader->LoadAsync([&calls] { ++calls; });
    loader->ReleaseAllRes();
    step(5);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(strategy.seen.empty());
    EXPECT_EQ(loader->loadingCount(), 0);
}

TEST_F(ResLoaderTest, ReleasingTheLastWaitingResourceDropsTheListener) {
    ResLoader* loader = Loader();
    loader->Add2Load("Resources/Config/C4");
    loader->Add2Load("ui/loop");  // ui/loop and ui/loop2 wait for each other: they never start
    bool called = false;
    loader->LoadAsync([&called] { called = true; });
    step(3);
    // C4 has finished by now; the two bundles of the cycle remain, both waiting for a dependency.
    EXPECT_EQ(loader->loadingCount(), 2);
    EXPECT_EQ(loader->waitLoadCount(), 2);
    loader->ReleaseRes("ui/loop");
    // The loader holds each bundle of the cycle separately, so both must be released before
    // loadingCount falls to 0. Reaching 0 this way does not count as completion.
    loader->ReleaseRes("ui/loop2");
    EXPECT_EQ(loader->loadingCount(), 0);
    loader->LoadAsync();  // nothing left: would call a listener that had been kept
    step(2);
    EXPECT_FALSE(called);
}

TEST_F(ResLoaderTest, ProgressCountsHeldLoadingAndWaiting) {
    ResLoader* loader = Loader();
    loader->Add2Load("mainpanel");            // three held, all waiting
    loader->Add2Load("Resources/Config/C5");  // four
    EXPECT_FLOAT_EQ(loader->progress(), 0.0f);
    loader->LoadAsync();
    // C5 and ui/common started; ui/main and mainpanel wait for their dependencies.
    EXPECT_EQ(loader->loadingCount(), 4);
    EXPECT_EQ(loader->waitLoadCount(), 2);
    step();
    // ui/common and C5 are done: (4 - 2) / 4 plus nothing from the two waiting.
    EXPECT_EQ(loader->loadingCount(), 2);
    EXPECT_FLOAT_EQ(loader->progress(), 0.5f);
    // ui/main can start only after ui/common, and mainpanel only after ui/main, so the last two
    // finish one after the other within these steps.
    step(3);
    EXPECT_FLOAT_EQ(loader->progress(), 1.0f);
}

// While the quit flag is set, releasing and recycling leave the shared resource alone: its count
// stays 1 and its listener stays registered.
TEST_F(ResLoaderTest, QuittingChangesNoCountOrListener) {
    ResLoader* loader = Loader();
    loader->Add2Load("Resources/Config/C6", ResListener([](bool, IRes*) {}));
    IRes* res = ResMgr::S()->GetRes("Resources/Config/C6", false);
    Morvik::MonoSingleton::set_isApplicationQuit(true);
    loader->ReleaseAllRes();
    EXPECT_EQ(res->refCount(), 1);
    EXPECT_EQ(static_cast<Morvik::AbstractRes*>(res)->resListenerCount(), 1);
    loader->Recycle2Cache();
    // The loader has already been recycled; clearing the list keeps the destructor from doing it
    // again.
    loaders.clear();
    EXPECT_EQ(res->refCount(), 1);
    // The flag is static and outlives this test, so it is put back before anything else relies on
    // normal release.
    Morvik::MonoSingleton::set_isApplicationQuit(false);
    ResLoader* reused = ResLoader::Allocate("again");
    EXPECT_TRUE(reused->resArray().empty());  // a pooled loader holds nothing
    reused->Recycle2Cache();
}

// An asynchronous load answers its listeners even when it cannot start.
TEST_F(ResLoaderTest, AnAsynchronousLoadThatCannotStartReportsAFailure) {
    // Two ways to be unable to start: orphan has an index entry without a bundle, and quitting
    // leaves no manager at all. The quitting case comes last because it destroys the manager that
    // the orphan case needs.
    struct Case {
        const char* name;
        bool quitting;
    };
    for (const Case& c : {Case{"orphan", false}, Case{"ui/common", true}}) {
        ResLoader* loader = Loader();
        if (c.quitting) {  // quitting has already torn the manager down
            Morvik::MonoSingleton::set_isApplicationQuit(true);
            engine::GameObject::destroy_immediate(ResMgr::S()->game_object());
            ASSERT_EQ(ResMgr::S(), nullptr);
        }
        std::vector<bool> results;
        // Add2Load returns false without a manager, yet the listener still gets exactly one false
        // and LoadAsync still completes once.
        EXPECT_EQ(loader->Add2Load(c.name, ResListener([&results](bool ok, IRes*) { results.push_back(ok); })),
                  !c.quitting);
        int completions = 0;
        loader->LoadAsync([&completions] { ++completions; });
        for (int i = 0; i < 3 && completions == 0; ++i) step();
        Morvik::MonoSingleton::set_isApplicationQuit(false);
        EXPECT_EQ(results, std::vector<bool>{false}) << c.name;
        EXPECT_EQ(completions, 1) << c.name;
    }
}

TEST_F(ResLoaderTest, BadNamesAndDependencyCycles) {
    ResLoader* loader = Loader();
    EXPECT_FALSE(loader->Add2Load(""));
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Res Name Is Null."), 1);
    // No kind of resource accepts this name, so nothing is added and loadingCount stays 0.
    EXPECT_FALSE(loader->Add2Load("nowhere:thing"));
    EXPECT_EQ(loader->loadingCount(), 0);
    EXPECT_EQ(loader->LoadSync("Resources/Config/Absent"), nullptr);

    // Adding follows ui/loop to ui/loop2 and back, then stops with one warning. The call still
    // succeeds, and both bundles exist in the manager.
    ASSERT_TRUE(loader->Add2Load("ui/loop"));  // ui/loop and ui/loop2 name each other
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "AssetBundle Depends On Itself:ui/loop"), 1);
    EXPECT_TRUE(ResMgr::S()->GetRes("ui/loop2", false));
}

TEST_F(ResLoaderTest, ActiveLoadersAreListed) {
    // Other loaders may already be active, so the checks compare with the number from before.
    const int before = ResLoader::activeResLoaderCount();
    ResLoader* loader = ResLoader::Allocate("Listed");
    EXPECT_EQ(ResLoader::activeResLoaderCount(), before + 1);
    ResLoader::DumpAllResLoaderState();
    EXPECT_EQ(m_log.count("    #LoaderName:Listed"), 1);
    loader->Recycle2Cache();
    EXPECT_EQ(ResLoader::activeResLoaderCount(), before);
}

}  // namespace
