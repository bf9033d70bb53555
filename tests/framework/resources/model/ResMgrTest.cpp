/*
 * Checks which kind of resource ResMgr makes for a name, how posted tasks share a limited number
 * of running routines, and when unheld resources leave the map. A resource is created once per
 * name, moves between waiting, loading and ready, and is recycled by a sweep that runs during
 * step() if the map was marked. The last tests follow the listener lists through failure, retry
 * and late registration.
 */
#include <gtest/gtest.h>

#include "framework/resources/model/AssetBundleRes.h"
#include "framework/resources/model/AssetRes.h"
#include "framework/resources/model/InternalRes.h"
#include "framework/resources/model/ResFactory.h"
#include "framework/resources/model/ResLoader.h"
#include "tests/framework/resources/ResTestSupport.h"

namespace {

using Morvik::eResState;
using Morvik::IRes;
using Morvik::ResListener;
using Morvik::ResMgr;
using res_test::IndexBuilder;

class ResMgrTest : public res_test::ResFixture {
protected:
    ResMgrTest() {
        WriteResource("Config/Tune.json", R"({"asset": "Tune"})");
        // The same name is both a built-in file and an indexed asset of ui/main, which sets up the
        // check of which one wins.
        ShipIndex("Assets/ui", IndexBuilder("ui").Bundle("ui/main").Asset("Resources/Config/Tune"));
        InitRes();
    }
};

TEST_F(ResMgrTest, NamesMakeTheirKindOnce) {
    ResMgr* mgr = ResMgr::S();
    IRes* internal = mgr->GetRes("Resources/Config/Other", true);
    EXPECT_TRUE(dynamic_cast<Morvik::InternalRes*>(internal));
    EXPECT_EQ(mgr->GetRes("Resources/Config/Other", true), internal);
    EXPECT_TRUE(dynamic_cast<Morvik::AssetBundleRes*>(mgr->GetRes("ui/main", true)));
    // Indexed names win over the "Resources/" prefix.
    EXPECT_TRUE(dynamic_cast<Morvik::AssetRes*>(mgr->GetRes("Resources/Config/Tune", true)));

    const int before = mgr->totalResCount();
    // Without the create flag an unknown name gives nullptr; with it, so does a name that no kind
    // accepts. Neither may leave an entry in the map.
    EXPECT_EQ(mgr->GetRes("Resources/Never", false), nullptr);
    EXPECT_EQ(mgr->GetRes("ftp:nothing", true), nullptr);
    EXPECT_EQ(mgr->totalResCount(), before);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Not Find ResCreate For Res:ftp:nothing"), 1);
    EXPECT_EQ(Morvik::ResFactory::Create("x", 9), nullptr);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Invalid assetType :9"), 1);
}

// A task whose routine waits until released, or ends in its first step.
struct QueueTask final : Morvik::IEnumeratorTask {
    bool instant = false;
    bool release = false;
    int started = 0;
    int finished = 0;
    engine::Routine StartIEnumeratorTask(Morvik::Run<> finish) override {
        ++started;
        engine::WaitUntil released{[this] { return release; }};
        if (!instant) co_await released;
        ++finished;
        // Called last, because it gives the place back to the manager, which may start the next
        // waiting task within this call.
        finish();
    }
};

TEST_F(ResMgrTest, AtMostEightRoutinesInPostingOrder) {
    ResMgr* mgr = ResMgr::S();
    // Eleven tasks against eight places: indices 0 to 7 start at once, 8 to 10 wait.
    std::vector<QueueTask> tasks(11);
    tasks[9].instant = true;
    for (auto& task : tasks) mgr->PostIEnumeratorTask(&task);
    EXPECT_EQ(mgr->currentRoutineCount(), 8);
    EXPECT_EQ(mgr->waitingTaskCount(), 3);
    EXPECT_EQ(tasks[7].started, 1);
    EXPECT_EQ(tasks[8].started, 0);

    tasks[0].release = true;
    step();
    EXPECT_EQ(tasks[0].finished, 1);
    EXPECT_EQ(tasks[8].started, 1);  // the ninth took the free place
    EXPECT_EQ(tasks[9].started, 0);
    EXPECT_EQ(mgr->currentRoutineCount(), 8);

    // The tenth ends in its first step, so the eleventh starts within the same call.
    tasks[1].release = true;
    // Task 1 ends, task 9 starts and ends, task 10 takes the place: eight run again and the queue
    // is empty.
    step();
    EXPECT_EQ(tasks[9].finished, 1);
    EXPECT_EQ(tasks[10].started, 1);
    EXPECT_EQ(mgr->currentRoutineCount(), 8);
    EXPECT_EQ(mgr->waitingTaskCount(), 0);
    // A null task is ignored and takes no place in the queue.
    mgr->PostIEnumeratorTask(nullptr);
    EXPECT_EQ(mgr->waitingTaskCount(), 0);
}

TEST_F(ResMgrTest, SweepRecyclesUnheldResourcesOnlyWhenMarked) {
    ResMgr* mgr = ResMgr::S();
    IRes* idle = mgr->GetRes("Resources/Config/Idle", true);  // never held: count 0
    step(3);
    EXPECT_EQ(mgr->GetRes("Resources/Config/Idle", false), idle);  // not marked: stays

    Morvik::ResLoader* loader = Morvik::ResLoader::Allocate("sweep");
    // Add2Load holds the resource without loading it, so no file is needed.
    loader->Add2Load("Resources/Config/Tune2");
    IRes* held = mgr->GetRes("Resources/Config/Tune2", false);
    ASSERT_TRUE(held);
    mgr->SetResMapDirty();
    step();
    EXPECT_EQ(mgr->GetRes("Resources/Config/Tune2", false), held);  // held: stays
    EXPECT_EQ(mgr->GetRes("Resources/Config/Idle", false), nullptr);

    loader->Recycle2Cache();  // releases and marks the map
    EXPECT_TRUE(mgr->isResMapDirty());
    EXPECT_EQ(mgr->GetRes("Resources/Config/Tune2", false), held);  // until the next sweep
    step();
    EXPECT_EQ(mgr->GetRes("Resources/Config/Tune2", false), nullptr);
    // State and count are checked rather than the address, since they must be fresh even if the
    // object is reused.
    IRes* fresh = mgr->GetRes("Resources/Config/Tune2", true);
    EXPECT_EQ(fresh->resState(), eResState::kWaiting);
    EXPECT_EQ(fresh->refCount(), 0);
}

TEST_F(ResMgrTest, LoadingResourceSurvivesTheSweep) {
    ResMgr* mgr = ResMgr::S();
    IRes* res = mgr->GetRes("Resources/Config/Missing", true);
    res->AddRef();
    res->LoadAsync();
    ASSERT_EQ(res->resState(), eResState::kLoading);
    // The count is now 0 in the middle of a load. The sweep must still pass the resource over,
    // because the running routine has yet to report to it.
    res->SubRef();  // nobody holds it while it loads
    mgr->SetResMapDirty();
    step();  // the sweep of this frame runs before the load has failed
    EXPECT_EQ(mgr->GetRes("Resources/Config/Missing", false), res);
    EXPECT_EQ(res->resState(), eResState::kWaiting);  // the load failed back
    // The first sweep left it in the map, so another mark is needed now that it is idle.
    mgr->SetResMapDirty();
    step();
    EXPECT_EQ(mgr->GetRes("Resources/Config/Missing", false), nullptr);
}

TEST_F(ResMgrTest, ListenersOnReadyAndOnFailure) {
    ResMgr* mgr = ResMgr::S();
    std::vector<std::string> calls;
    // The name is captured by value because the listener runs after record has returned.
    auto record = [&calls](const std::string& who) {
        return ResListener([&calls, who](bool ok, IRes*) { calls.push_back(who + (ok ? ":true" : ":false")); });
    };
    auto* res = static_cast<Morvik::AbstractRes*>(mgr->GetRes("Resources/Config/Nope", true));
    res->AddRef();
    // The loader's listener is registered first yet answered last: the caller's list is called
    // before it.
    res->LoaderRegisteListener(record("loader"));
    res->RegisteResListener(record("caller"));
    res->RegisteResListener(ResListener());  // ignored
    EXPECT_FALSE(res->LoadSync());
    EXPECT_EQ(calls, (std::vector<std::string>{"caller:false", "loader:false"}));
    EXPECT_EQ(res->resState(), eResState::kWaiting);
    EXPECT_EQ(res->resListenerCount() + res->loaderListenerCount(), 0);

    // The failure put the resource back to kWaiting, so the same object can load once the file
    // exists.
    WriteResource("Config/Nope.json", R"({"asset": "Nope"})");
    calls.clear();
    EXPECT_TRUE(res->LoadSync());  // loadable again
    res->RegisteResListener(record("late"));
    EXPECT_EQ(calls, std::vector<std::string>{"late:true"});
    EXPECT_EQ(res->resListenerCount(), 0);  // answered at once, not kept
    EXPECT_FLOAT_EQ(res->progress(), 1);

    res->SubRef();  // the last holder lets go: the asset is freed at once
    EXPECT_EQ(res->resState(), eResState::kWaiting);
    EXPECT_FALSE(res->asset());
}

TEST_F(ResMgrTest, ListenerAddedDuringTheCallIsDroppedWithTheList) {
    auto* res = ResMgr::S()->GetRes("Resources/Config/Tune2", true);
    res->AddRef();
    int inner = 0;
    ResListener innerListener([&inner](bool, IRes*) { ++inner; });
    // The outer listener registers another while its own list is being called. The list is cleared
    // after the call, so the new one misses both this failure and the later load.
    res->RegisteResListener(ResListener([&](bool, IRes* self) { self->RegisteResListener(innerListener); }));
    res->LoadSync();  // fails: the file is missing
    EXPECT_EQ(inner, 0);
    WriteResource("Config/Tune2.json", R"({"asset": "Tune"})");
    res->LoadSync();
    EXPECT_EQ(inner, 0);  // it was dropped, not kept for the next load
}

}  // namespace
