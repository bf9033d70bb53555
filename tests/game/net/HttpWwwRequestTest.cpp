// The game's own requests against a loopback server: what each sends, when
// its callback runs, downloads kept inside the cache folder, bundles only
// from the resource host; and the reachability checks and small switches.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "game/net/HttpWwwRequest.h"
#include "game/net/NetWorkHelper.h"
#include "tests/engine/audio/AudioTestHelpers.h"
#include "tests/game/net/WebCacheTestSupport.h"

using namespace Tallowin::Game;
namespace fs = std::filesystem;

namespace {

class HttpWwwRequestTest : public webcache_test::WebFixture {
protected:
    HttpWwwRequestTest() {
        m_Server.set_handler([](const testing_support::LoopbackRequest& request) {
            testing_support::LoopbackReply reply;
            // The reply repeats the request, so a test can read from the text what was sent, for
            // example "GET /ok?x=1".
            reply.body = request.method + " " + request.target;
            // The body stays filled in on a 500, which lets tests see whether a failed reply's
            // text reaches the caller.
            if (request.path == "/fail") reply.status = 500;
            return reply;
        });
    }
    HttpWwwRequest* Www() { return HttpWwwRequest::S(); }
};

TEST_F(HttpWwwRequestTest, GetAnswersOnlyOnSuccessAndLogsAFailure) {
    std::vector<std::string> texts;
    Www()->Get(Url("/ok?x=1"), [&](const WwwResult& result) { texts.push_back(result.text()); });
    EXPECT_TRUE(texts.empty());  // never within the call
    Www()->Get(Url("/fail"), [&](const WwwResult& result) { texts.push_back(result.text()); });
    // The two requests may finish in either order, so the wait covers both the success text and
    // the failure's log line.
    ASSERT_TRUE(PumpUntil([&] { return texts.size() == 1 && m_log.count(" end  HTTP 500") == 1; }));
    EXPECT_EQ(texts, (std::vector<std::string>{"GET /ok?x=1"}));

    // Nobody listens at this address, so the failure comes without any HTTP status, and a null
    // callback must be accepted.
    Www()->Get(testing_support::LoopbackServer::refused_url() + "/x", nullptr);
    // The shorter text also matches the earlier " end  HTTP 500" line, hence two.
    ASSERT_TRUE(PumpUntil([&] { return m_log.count(" end  ") == 2; }));
}

TEST_F(HttpWwwRequestTest, DownloadsLandInsideTheCacheFolderOnly) {
    std::vector<WwwResult> results;
    auto keep = [&](const WwwResult& result) { results.push_back(result); };
    Www()->DownloadFile(Url("/files/a.txt"), "downloads/a.txt", keep);
    ASSERT_TRUE(PumpUntil([&] { return results.size() == 1; }));
    EXPECT_FALSE(results[0].failed());
    // The "downloads" folder was not made by the test, so the request has to create it.
    const fs::path written = data_dir() / "WebCache" / "downloads" / "a.txt";
    std::ifstream in(written);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "GET /files/a.txt");

    // A failed download still answers.
    Www()->DownloadFile(Url("/fail"), "downloads/b.txt", keep);
    ASSERT_TRUE(PumpUntil([&] { return results.size() == 2; }));
    EXPECT_TRUE(results[1].isHttpError());

    // Taken after the two real downloads, so an unchanged count at the end proves that refused
    // paths sent nothing.
    const int sent = m_Server.request_count();
    const std::string outside = (data_dir() / "outside.txt").string();
    // The third path enters a folder before climbing: a/../../outside.txt comes down to
    // ../outside.txt. Backslashes and an empty path are refused as well.
    for (const std::string& path : {outside, std::string("../outside.txt"), std::string("a/../../outside.txt"),
                                    std::string(""), std::string("a\\..\\b")}) {
        results.clear();
        Www()->DownloadFile(Url("/files/x"), path, keep);
        // Even a refusal known at once is not answered within the call; callers can rely on the
        // callback running later.
        EXPECT_TRUE(results.empty());
        ASSERT_TRUE(PumpUntil([&] { return results.size() == 1; })) << path;
        EXPECT_TRUE(results[0].failed()) << path;
        // The refusal is reported as a network error, although no request went out.
        EXPECT_TRUE(results[0].isNetworkError());
    }
    EXPECT_EQ(m_Server.request_count(), sent);
    EXPECT_FALSE(fs::exists(outside));
}

TEST_F(HttpWwwRequestTest, PostsTheFormAsMultipartFields) {
    // The first field has quotes in both name and value, and no file name or type. The second
    // holds a zero byte, so its length of 5 is given by hand; otherwise the text would end after
    // four bytes.
    const std::vector<FormSection> form = {{"na\"me", "Mei \"L\"", "", ""},
                                           {"photo", std::string("\x89PNG\0", 5), "a.png", "image/png"}};
    std::optional<WwwResult> answer;
    Www()->Post(Url("/form"), form, [&](const WwwResult& result) { answer = result; });
    ASSERT_TRUE(PumpUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->text(), "POST /form");
    // The server takes the fields apart itself; what went out is the body for the boundary sent.
    testing_support::LoopbackRequest request = m_Server.requests().back();
    // at() throws when the header is absent, which ends the test here instead of comparing an
    // empty type.
    const std::string type = request.headers.at("content-type");
    ASSERT_EQ(type.rfind("multipart/form-data; boundary=", 0), 0u);
    // The boundary differs from request to request, so it is read back from the header before the
    // expected body can be built.
    const std::string boundary = type.substr(type.find('=') + 1);
    EXPECT_EQ(boundary.size(), 40u);
    const std::string body = HttpWwwRequest::MultipartBody(form, boundary);
    // Matching lengths tie the rebuilt body to the one really sent; the next check then spells out
    // its contents.
    EXPECT_EQ(request.headers["content-length"], std::to_string(body.size()));
    // A quote in a field name becomes %22, while quotes in a value stay. A field without a file
    // name gets neither a filename nor a Content-Type line, and the last boundary ends in two
    // dashes.
    EXPECT_EQ(body, "--" + boundary + "\r\nContent-Disposition: form-data; name=\"na%22me\"\r\n\r\nMei \"L\"\r\n--" +
                        boundary +
                        "\r\nContent-Disposition: form-data; name=\"photo\"; filename=\"a.png\"\r\n"
                        "Content-Type: image/png\r\n\r\n" +
                        std::string("\x89PNG\0", 5) + "\r\n--" + boundary + "--\r\n");
}

TEST_F(HttpWwwRequestTest, DeleteAndUploadsSendTheirMethodsAndAnswerAsTheyShould) {
    int deleteCalls = 0;
    // Neither delete calls back, whether it succeeds or fails. The failed one leaves only its "
    // Completed" log line.
    Www()->Delete(Url("/item/1"), [&](const WwwResult&) { ++deleteCalls; });
    Www()->Delete(Url("/fail"), [&](const WwwResult&) { ++deleteCalls; });
    std::vector<bool> puts;
    // This overload answers in both cases and tells them apart by the flag.
    Www()->UploadByPut(Url("/up"), std::vector<std::uint8_t>{1, 2, 3}, [&](bool ok) { puts.push_back(ok); });
    Www()->UploadByPut(Url("/fail"), std::vector<std::uint8_t>{}, [&](bool ok) { puts.push_back(ok); });
    std::vector<std::string> texts;
    // This overload passes on the reply's text, even for a 500, so its callback alone does not
    // show whether the upload worked.
    Www()->UploadByPut(Url("/raw"), "PATCH", {{"X-Tag", "farm"}}, UploadHandler{{'h', 'i'}, "text/plain"},
                       [&](const std::string& text) { texts.push_back(text); });
    Www()->UploadByPut(Url("/fail"), "POST", {}, UploadHandler{},
                       [&](const std::string& text) { texts.push_back(text); });
    // The deletes give no answer to wait for, so the request count covers them: two deletes and
    // four uploads make six.
    ASSERT_TRUE(PumpUntil([&] { return puts.size() == 2 && texts.size() == 2 && m_Server.request_count() == 6; }));
    // Lets a wrongly made delete callback arrive before the zero is checked.
    Settle();
    EXPECT_EQ(deleteCalls, 0);
    EXPECT_EQ(m_log.count(" Completed  HTTP 500"), 1);
    std::sort(puts.begin(), puts.end());
    EXPECT_EQ(puts, (std::vector<bool>{false, true}));
    std::sort(texts.begin(), texts.end());  // the answers may come in any order
    EXPECT_EQ(texts, (std::vector<std::string>{"PATCH /raw", "POST /fail"}));
    // Three requests got a 500, yet just one line of the error kind appears.
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "HTTP 500"), 1);  // the upload's failure

    std::map<std::string, testing_support::LoopbackRequest> byPath;
    // The key joins method and path, so the DELETE, PUT and POST sent to /fail do not replace one
    // another.
    for (const auto& request : m_Server.requests()) byPath[request.method + request.path] = request;
    EXPECT_EQ(byPath.count("DELETE/item/1"), 1u);
    EXPECT_EQ(byPath["PUT/up"].body, std::string("\x01\x02\x03"));
    EXPECT_EQ(byPath["PATCH/raw"].body, "hi");
    EXPECT_EQ(byPath["PATCH/raw"].headers["x-tag"], "farm");
    EXPECT_EQ(byPath["PATCH/raw"].headers["content-type"], "text/plain");
}

TEST_F(HttpWwwRequestTest, PicturesAndSoundsAreDecodedFromTheReply) {
    webcache_test::WebFixture::ServePicture("/pic.png", 7, 3);
    testing_support::LoopbackFile wav;
    const std::vector<std::uint8_t> bytes = audio_test::Wav(0.25);
    wav.body.assign(bytes.begin(), bytes.end());
    m_Server.serve_file("/tone.wav", wav);

    std::shared_ptr<engine::Texture> texture;
    Www()->GetTexture(Url("/pic.png"), [&](std::shared_ptr<engine::Texture> t) { texture = std::move(t); });
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    // The same file is asked for as WAV and then as OGGVORBIS, so the only difference is the type
    // the caller names. The third request fails on the server.
    Www()->GetAudioClip(
        Url("/tone.wav"), [&](std::shared_ptr<engine::AudioClip> c) { clips.push_back(c); }, AudioType::WAV);
    Www()->GetAudioClip(
        Url("/tone.wav"), [&](std::shared_ptr<engine::AudioClip> c) { clips.push_back(c); }, AudioType::OGGVORBIS);
    Www()->GetAudioClip(
        Url("/fail"), [&](std::shared_ptr<engine::AudioClip> c) { clips.push_back(c); }, AudioType::UNKNOWN);
    // Two of the sound requests never call back, so the wait counts requests, one picture and
    // three sounds, and Settle gives the replies time to be handled.
    ASSERT_TRUE(PumpUntil([&] { return texture && m_Server.request_count() == 4; }));
    Settle();
    EXPECT_EQ(texture->width(), 7);
    ASSERT_EQ(clips.size(), 1u);  // a wrong type and a failure call nothing
    EXPECT_NEAR(clips[0]->length(), 0.25, 0.01);

    // A local picture is read only from inside the cache folder.
    std::shared_ptr<engine::Texture> local = texture;
    // This lies beside the WebCache folder, not in it. The file is a valid picture, so it is the
    // location that gets it refused.
    const fs::path outside = data_dir() / "pic.png";
    std::ofstream(outside, std::ios::binary) << webcache_test::Png(2, 2);
    bool answered = false;
    Www()->GetTexture("file://" + outside.string(), [&](std::shared_ptr<engine::Texture> t) {
        // A flag is needed because the expected answer is null, which the pointer alone could not
        // tell from no answer.
        answered = true;
        local = std::move(t);
    });
    ASSERT_TRUE(PumpUntil([&] { return answered; }));
    EXPECT_EQ(local, nullptr);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "outside the cache folder"), 1);
}

TEST_F(HttpWwwRequestTest, BundlesComeOnlyFromTheResourceHost) {
    std::vector<bool> answers;
    // Keeps only whether a bundle came, so a refusal and an unreadable reply both count as false.
    auto keep = [&](std::shared_ptr<engine::AssetBundle> bundle) { answers.push_back(bundle != nullptr); };
    // The name leads to the same machine, but the host is compared as written, so it differs from
    // 127.0.0.1.
    const std::string other = "http://localhost:" + std::to_string(m_Server.port());
    Www()->GetAssetBundle(other + "/b/farm.bundle", keep);
    Www()->GetAssetBundle("http://127.0.0.1:1@" + m_Server.url().substr(7) + "/b/farm.bundle", keep);
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 2; }));
    Settle();
    // Both were refused before anything was sent, though each still got its callback.
    EXPECT_EQ(m_Server.request_count(), 0);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "only from the resource host"), 2);

    Www()->GetAssetBundle(Url("/b/farm.bundle"), keep);  // the right host; the reply is no bundle
    ASSERT_TRUE(PumpUntil([&] { return answers.size() == 3; }));
    // The one request is the proof that the right host passed the check; the null bundle is due to
    // the echoed text.
    EXPECT_EQ(m_Server.request_count(), 1);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false}));
}

TEST_F(HttpWwwRequestTest, ResourceHostMatchesSchemeHostAndPort) {
    const std::string host = m_Server.url();
    // The port has to match in full: with port 5000, host + "0" gives port 50000, which a plain
    // prefix comparison would let through. The scheme's letter case does not matter, but https is
    // not http, and a query may follow the host directly.
    const std::pair<std::string, bool> cases[] = {
        {host + "/a.bundle", true},
        {"HTTP://127.0.0.1:" + std::to_string(m_Server.port()) + "/a", true},
        {host + "?x", true},
        {host + "0/a.bundle", false},
        {"https://127.0.0.1:" + std::to_string(m_Server.port()) + "/a", false},
        {"http://evil@" + host.substr(7) + "/a", false},
        {"file:///tmp/a.bundle", false},
        {"", false},
    };
    for (const auto& [url, allowed] : cases) EXPECT_EQ(HttpWwwRequest::IsResourceHostUrl(url), allowed) << url;

    // The configured value now carries a path, and then even an address below that path is
    // refused.
    std::ofstream(data_dir() / "settings.json") << R"({"game_resource_host": "https://res.example/path"})";
    EXPECT_FALSE(HttpWwwRequest::IsResourceHostUrl("https://res.example/path/a"));  // a host, not a folder
}

TEST_F(HttpWwwRequestTest, ReachabilityAndTheServerSwitches) {
    using engine::NetworkReachability;
    // Each state is set by hand, so the answers do not depend on the machine's own network.
    runtime().application().set_internet_reachability(NetworkReachability::NotReachable);
    EXPECT_TRUE(NetWorkHelper::IsNotNetwork());
    EXPECT_FALSE(NetWorkHelper::IsWifiNetwork());
    runtime().application().set_internet_reachability(NetworkReachability::ViaCarrierDataNetwork);
    EXPECT_TRUE(NetWorkHelper::IsReachableViaCarrierDataNetwork());
    EXPECT_FALSE(NetWorkHelper::IsNotNetwork());
    runtime().application().set_internet_reachability(NetworkReachability::ViaLocalAreaNetwork);
    EXPECT_TRUE(NetWorkHelper::IsWifiNetwork());

    HttpOnOff* onOff = HttpOnOff::ResetInstance();
    // A fresh instance has the packets open, so the true below comes from the flag set in between.
    EXPECT_FALSE(onOff->IsClosePacket());
    onOff->set_IsAuditVersion(true);
    EXPECT_TRUE(onOff->IsAuditVersion());
    EXPECT_TRUE(onOff->IsClosePacket());  // not the online version: the audit flag

    HttpRequest* pulls = HttpRequest::ResetInstance();
    // Starts from a value other than the expected one, so -1 must come from the calls below. The
    // check covers the four together and does not tell which of them sets it.
    pulls->PullDataSum = 5;
    pulls->LoginDataPull();
    pulls->DataPullEnd();
    pulls->InitDataPull();
    pulls->PullAccountInfo();
    EXPECT_EQ(pulls->PullDataSum, -1);
}

}  // namespace
