/*
 * Checks resources loaded over the network or from a local file, and the NetImageView widget that
 * shows such a picture. ResMgr hands out a resource by a name whose prefix picks the kind:
 * NetImage:, NetText: or LocalMusic:. A holder calls AddRef, then LoadAsync, and SubRef when
 * finished; a view takes and releases its own reference as its address changes. Results show up
 * while frames are stepped, so the tests pump until a state, a width or a log line tells them the
 * load is over.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/GameObject.h"
#include "framework/resources/downloads/DownloadRes.h"
#include "framework/resources/downloads/NetImageView.h"
#include "framework/resources/downloads/NetRes.h"
#include "framework/resources/model/ResMgr.h"
#include "tests/engine/audio/AudioTestHelpers.h"
#include "tests/engine/resources/ResourceTestHelpers.h"
#include "tests/framework/resources/downloads/DownloadTestSupport.h"

namespace {

using Morvik::eResState;
using Morvik::IRes;
using Morvik::NetImageView;
using Morvik::ResMgr;

class NetResTest : public download_test::DownloadFixture {
protected:
    NetResTest() {
        // Has to run before a test asks ResMgr for one of the prefixed names.
        Morvik::RegisterDownloadRes();
        // The widths differ, 8 and 16, so the width of a view's texture tells which picture it
        // shows.
        ServePicture("/a.svg", 8, 8);
        ServePicture("/b.svg", 16, 4);
        testing_support::LoopbackFile text;
        text.body = "你好, farm";
        m_Server.serve_file("/hello.txt", text);
    }
    void ServePicture(const std::string& path, int width, int height) {
        testing_support::LoopbackFile file;
        file.body = resource_test::svg(width, height);
        file.content_type = "image/svg+xml";
        m_Server.serve_file(path, file);
    }
    // The object stays inactive until the address and the hide flag are set, so the view first
    // becomes active with both in place.
    NetImageView* MakeView(const std::string& url, bool hideWhenLoading = true) {
        engine::GameObject* object = engine::GameObject::create_ui("Avatar");
        object->set_active(false);
        object->add_component<engine::RawImage>();
        auto* view = object->add_component<NetImageView>();
        view->m_Url = url;
        view->m_HideWhenLoading = hideWhenLoading;
        object->set_active(true);
        return view;
    }
    static engine::RawImage* Image(NetImageView* view) { return view->m_Image.get(); }
    static int Width(NetImageView* view) { return Image(view)->texture() ? Image(view)->texture()->width() : 0; }
};

TEST_F(NetResTest, TwoViewsOfOnePictureMakeOneRequestAndBothShowIt) {
    NetImageView* first = MakeView(Url("/a.svg"));
    NetImageView* second = MakeView(Url("/a.svg"));
    int shown = 0;
    second->RegisterShowCallback(Morvik::Run<>([&shown] { ++shown; }));
    EXPECT_FALSE(Image(first)->enabled());  // nothing to show while it loads
    ASSERT_TRUE(PumpUntil([&] { return Width(first) == 8 && Width(second) == 8; }));
    EXPECT_EQ(m_Server.count_path("/a.svg"), 1);
    EXPECT_TRUE(Image(second)->enabled());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(first->res(), second->res());
    // One shared resource with a reference from each view, so one view letting go does not take
    // the picture from the other.
    EXPECT_EQ(first->res()->refCount(), 2);
}

TEST_F(NetResTest, ANewUrlReleasesTheOldPictureOrKeepsItUntilTheNewOneIsReady) {
    NetImageView* view = MakeView(Url("/a.svg"));
    view->set_imageUrl(Url("/b.svg"));  // before a arrives: a is released at once
    ASSERT_TRUE(PumpUntil([&] { return Width(view) == 16; }));
    // Extra frames in which a late reply for a.svg could still replace the new picture.
    PumpFor(5);
    EXPECT_EQ(Width(view), 16);

    NetImageView* keeping = MakeView(Url("/a.svg"), false);
    ASSERT_TRUE(PumpUntil([&] { return Width(keeping) == 8; }));
    IRes* old = keeping->res();
    m_Server.hold_replies(true);
    // The added query makes this a different address, so it is fetched anew and not answered by
    // the b.svg loaded above. With replies held, the view stays between the two pictures for the
    // checks that follow.
    keeping->set_imageUrl(Url("/b.svg") + "?v=2");
    EXPECT_EQ(keeping->preRes(), old);  // still shown while the next one loads
    EXPECT_TRUE(Image(keeping)->enabled());
    EXPECT_EQ(Width(keeping), 8);
    m_Server.hold_replies(false);
    ASSERT_TRUE(PumpUntil([&] { return Width(keeping) == 16; }));
    EXPECT_EQ(keeping->preRes(), nullptr);
    // The old picture is let go once the new one is shown, not when the address changes.
    EXPECT_EQ(old->refCount(), 0);
}

TEST_F(NetResTest, AnEmptyUrlHidesTheWidgetAndLoadsNothing) {
    NetImageView* view = MakeView("");
    PumpFor(3);
    EXPECT_FALSE(Image(view)->enabled());
    EXPECT_EQ(view->res(), nullptr);
    EXPECT_EQ(m_Server.request_count(), 0);
}

TEST_F(NetResTest, TextsAndFailuresAndTheCacheName) {
    IRes* res = ResMgr::S()->GetRes("NetText:" + Url("/hello.txt"), true);
    auto* text = dynamic_cast<Morvik::NetTextRes*>(res);
    ASSERT_NE(text, nullptr);
    text->AddRef();
    text->LoadAsync();
    ASSERT_TRUE(PumpUntil([&] { return text->resState() == eResState::kReady; }));
    EXPECT_EQ(text->text(), "你好, farm");

    IRes* missing = ResMgr::S()->GetRes("NetImage:" + Url("/none.png"), true);
    missing->AddRef();
    std::vector<bool> results;
    missing->RegisteResListener(Morvik::ResListener([&](bool ok, IRes*) { results.push_back(ok); }));
    missing->LoadAsync();
    ASSERT_TRUE(PumpUntil([&] { return !results.empty(); }));
    // The listener is told once, with false, and the resource falls back to kWaiting.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(missing->resState(), eResState::kWaiting);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Res:" + Url("/none.png") + ", WWW Errors:HTTP 404"), 1);

    // Plain http beyond the loopback host is refused without a request.
    IRes* insecure = ResMgr::S()->GetRes("NetImage:http://example.org/a.png", true);
    insecure->AddRef();
    insecure->LoadAsync();
    ASSERT_TRUE(
        PumpUntil([&] { return m_log.count("Res:http://example.org/a.png, WWW Errors:request refused") == 1; }));

    // The second string is put together at run time: equal text has to give an equal name,
    // whatever object holds it.
    EXPECT_EQ(Morvik::NetResBase::HashCodeOf("https://cdn.example.org/avatar/1.png"),
              Morvik::NetResBase::HashCodeOf(std::string("https://cdn.example.org/avatar/") + "1.png"));
    EXPECT_EQ(Morvik::NetResBase::HashCodeOf("a").rfind("Photo_", 0), 0u);
    text->SubRef();
    missing->SubRef();
    insecure->SubRef();
}

TEST_F(NetResTest, ALoadWhoseLastHolderLetGoEndsWithoutARequest) {
    // Eight loads fill the manager's routines, so a ninth waits in its queue.
    m_Server.hold_replies(true);
    std::vector<IRes*> busy;
    for (int i = 0; i < 8; ++i) {
        // The number in the query makes each a separate resource; with one address they would
        // share a single load.
        busy.push_back(ResMgr::S()->GetRes("NetImage:" + Url("/a.svg") + "?n=" + std::to_string(i), true));
        busy.back()->AddRef();
        busy.back()->LoadAsync();
    }
    IRes* res = ResMgr::S()->GetRes("NetImage:" + Url("/b.svg"), true);
    res->AddRef();
    res->LoadAsync();
    // Let go while still queued: when its turn comes, the load has no holder left and ends without
    // asking the server.
    res->SubRef();
    // Eight loads are running, but the web client sends only kMaxThreads requests at once, so that
    // is the count to expect while replies are held.
    ASSERT_TRUE(
        PumpUntil([&] { return m_Server.request_count() == static_cast<int>(engine::WebClient::kMaxThreads); }));
    m_Server.hold_replies(false);
    ASSERT_TRUE(PumpUntil([&] { return busy.back()->resState() == eResState::kReady; }));
    // Gives the queued ninth load its turn before its state and request count are checked.
    PumpFor(5);
    for (IRes* held : busy) held->SubRef();
    EXPECT_EQ(res->resState(), eResState::kWaiting);
    EXPECT_EQ(m_Server.count_path("/b.svg"), 0);
}

TEST_F(NetResTest, ALocalSoundFileLoadsAsAClip) {
    const auto path = data_dir() / "music" / "song.wav";
    const auto wav = audio_test::Wav(0.5);
    download_test::WriteFile(path, std::string(wav.begin(), wav.end()));
    IRes* res = ResMgr::S()->GetRes("LocalMusic:" + path.string(), true);
    res->AddRef();
    res->LoadAsync();
    // Waits for the end of loading and not for kReady, so a failed load shows in the checks below
    // instead of as an expired wait.
    ASSERT_TRUE(PumpUntil([&] { return res->resState() != eResState::kLoading; }));
    auto clip = std::dynamic_pointer_cast<engine::AudioClip>(res->asset());
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.5, 0.01);

    IRes* missing = ResMgr::S()->GetRes("LocalMusic:" + (data_dir() / "none.wav").string(), true);
    missing->AddRef();
    missing->LoadAsync();
    ASSERT_TRUE(PumpUntil([&] { return missing->resState() != eResState::kLoading; }));
    EXPECT_EQ(missing->resState(), eResState::kWaiting);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "Res:file://" + (data_dir() / "none.wav").string()), 1);
    res->SubRef();
    missing->SubRef();
}

}  // namespace
