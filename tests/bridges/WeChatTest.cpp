/*
 * Checks the path of logins and shares from the share manager to the WeChat helper and back. The
 * desktop helper records the calls it gets and answers them on a thread of its own; an answer then
 * waits in the main-thread queue until a step runs it and the manager raises its event. A test
 * therefore sets the answer, makes the call, flushes the helper and steps, in that order. The last
 * test covers pictures, sent as bytes or through a cached file.
 */
#include <filesystem>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "bridges/wechat/DesktopTressaHelper.h"
#include "engine/render/image/Texture.h"
#include "framework/core/threads/ThreadMgr.h"
#include "framework/resources/files/FilePath.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/services/social/WeShareMgr.h"
#include "tests/support/AnalyticsHubFill.h"
#include "tests/support/RecordingAnalyticsAdapter.h"
#include "tests/support/TestSupport.h"

namespace {

using bridges::DesktopTressaHelper;
using Morvik::WeShareMgr;
using Call = DesktopTressaHelper::Call;
using Outcome = DesktopTressaHelper::Outcome;

// The login test searches the log for this text, so it must be one that no unrelated log line
// would contain.
constexpr const char* kCode = "081Zx0Ga1secretCode";

class WeChatTest : public testing_support::RuntimeTest {
private:
    // Being the first member, it is built before the adapter is registered in the constructor body
    // and outlives the other members.
    testing_support::AnalyticsHubFill m_HubFill;  // the hub as the composition root fills it

protected:
    WeChatTest() : m_Helper(std::make_shared<DesktopTressaHelper>()) {
        Morvik::TressaHelperSlot::Install(m_Helper);
        Morvik::ThreadMgr::S()->Init();
        Morvik::DataAnalysisMgr::S()->RegisterAdapter(m_Analytics);
        WeShareMgr::S()->OnLoginSuccess += m_Success;
        WeShareMgr::S()->OnLoginCancle += m_Cancel;
        WeShareMgr::S()->OnLoginFailed += m_Failed;
    }
    ~WeChatTest() override {
        // The listeners come off before the flush and the step below, so an answer still on its
        // way is not added to m_Heard during teardown.
        WeShareMgr::S()->OnLoginSuccess -= m_Success;
        WeShareMgr::S()->OnLoginCancle -= m_Cancel;
        WeShareMgr::S()->OnLoginFailed -= m_Failed;
        // The proxies of this test must not outlive its runtime's queue.
        m_Helper->Flush();
        step();
        Morvik::TressaHelperSlot::Uninstall(m_Helper.get());
    }

    // Lets the helper's thread answer, then runs the main-thread queue.
    void Answer() {
        m_Helper->Flush();
        step();
    }

    // One login event as a listener got it. The thread id is taken inside the listener, which lets
    // a test tell on which thread the answer arrived.
    struct Heard {
        std::string kind;
        std::string text;
        std::thread::id thread;
    };
    std::vector<Heard> m_Heard;
    // The three listeners are members because the destructor must remove the same ones the
    // constructor added. They capture this, so none may stay subscribed after the fixture is gone.
    Morvik::LoginEvent m_Success{[this](std::string t) {
        m_Heard.push_back({"success", t, std::this_thread::get_id()});
    }};
    Morvik::LoginEvent m_Cancel{[this](std::string t) {
        m_Heard.push_back({"cancel", t, std::this_thread::get_id()});
    }};
    Morvik::LoginEvent m_Failed{[this](std::string t) {
        m_Heard.push_back({"failed", t, std::this_thread::get_id()});
    }};
    std::shared_ptr<DesktopTressaHelper> m_Helper;
    std::shared_ptr<Morvik::RecordingAnalyticsAdapter> m_Analytics =
        std::make_shared<Morvik::RecordingAnalyticsAdapter>();
};

TEST_F(WeChatTest, ALoginCodeFromTheHelpersThreadArrivesOnTheMainThread) {
    WeShareMgr::S()->Init();
    // Init makes these three calls in this order. Tests that index into the call list count on
    // them: the first share after Init is at index 3.
    EXPECT_EQ(m_Helper->Calls(), (std::vector<Call>{{"init", std::nullopt, -1, {}},
                                                    {"setLoginCallback", std::nullopt, -1, {}},
                                                    {"registerShareCallback", std::nullopt, -1, {}}}));
    m_Helper->SetLoginAnswer(Outcome::Success, kCode);
    WeShareMgr::S()->Login(Morvik::LoginType::Wechat);
    // Flush alone lets the helper's thread finish without running the main-thread queue. Answer()
    // would do both and hide the wait that the next line checks.
    m_Helper->Flush();
    EXPECT_TRUE(m_Heard.empty());  // waits in the main-thread queue
    step();

    ASSERT_EQ(m_Heard.size(), 1u);
    EXPECT_EQ(m_Heard[0].kind, "success");
    EXPECT_EQ(m_Heard[0].text, kCode);
    EXPECT_EQ(m_Heard[0].thread, std::this_thread::get_id());
    EXPECT_EQ(m_Helper->Calls().back(), (Call{"login", "Wechat", -1, {}}));
    // The code is a secret: no log line carries it.
    EXPECT_EQ(m_log.count(kCode), 0);
}

TEST_F(WeChatTest, CancelAndFailurePassTheirTextsOnAndAnEmptyCodeIsStillASuccess) {
    WeShareMgr::S()->Init();
    const std::pair<Outcome, const char*> cases[] = {
        {Outcome::Cancel, "user cancel"}, {Outcome::Failure, "errcode -4"}, {Outcome::Success, ""}};
    for (const auto& [outcome, text] : cases) {
        // The answer has to be set before the login that will use it. Answering within the loop
        // keeps the three events in the order of the cases.
        m_Helper->SetLoginAnswer(outcome, text);
        WeShareMgr::S()->Login(Morvik::LoginType::Wechat);
        Answer();
    }
    ASSERT_EQ(m_Heard.size(), 3u);
    EXPECT_EQ(m_Heard[0].kind + ":" + m_Heard[0].text, "cancel:user cancel");
    EXPECT_EQ(m_Heard[1].kind + ":" + m_Heard[1].text, "failed:errcode -4");
    EXPECT_EQ(m_Heard[2].kind + ":" + m_Heard[2].text, "success:");
}

TEST_F(WeChatTest, LoginReportsTheBindClickOncePerInstallAndAnUndefinedTypeIsNull) {
    WeShareMgr::S()->Init();
    // No answer is wanted here, so the test reads the recorded calls without flushing or stepping.
    m_Helper->SetLoginAnswer(Outcome::None, "");
    // 9 is not a defined login type. The helper gets a null name for it, and the login is still
    // passed on.
    WeShareMgr::S()->Login(static_cast<Morvik::LoginType>(9));
    WeShareMgr::S()->Login(Morvik::LoginType::QQ);
    auto calls = m_Helper->Calls();
    EXPECT_EQ(calls[calls.size() - 2], (Call{"login", std::nullopt, -1, {}}));
    EXPECT_EQ(calls.back(), (Call{"login", "QQ", -1, {}}));
    // Two logins, one event: the bind click is reported for the first login only.
    EXPECT_EQ(m_Analytics->Count("evt_wx_click_to_bind"), 1);
}

TEST_F(WeChatTest, SharesCarryTheJavaTypeAndPlaceAndTheirResultsReachTheManager) {
    WeShareMgr::S()->Init();
    std::vector<std::string> results;
    const void* sender = nullptr;
    Morvik::ShareEvent onSuccess([&](const void* s, Morvik::ShareEventArgs) {
        results.push_back("success");
        sender = s;
    });
    Morvik::ShareEvent onFailed([&](const void*, Morvik::ShareEventArgs) { results.push_back("failed"); });
    WeShareMgr::S()->OnShareSuccess += onSuccess;
    WeShareMgr::S()->OnShareFailed += onFailed;

    // One answer per pass of the main-thread queue, so their order shows.
    WeShareMgr::S()->ShareText(Morvik::ShareType::WeChat, Morvik::SharePlace::Timeline, "快来种菜");
    Answer();
    // An answer stays set until it is replaced. It serves both the web page share and the music
    // share after it, which gives the two failures in the results.
    m_Helper->SetShareAnswer(Outcome::Failure);
    WeShareMgr::S()->ShareWebPage(Morvik::ShareType::Weibo, Morvik::SharePlace::Favorite, "https://farm.example.com",
                                  "标题", "描述", 7);
    Answer();
    WeShareMgr::S()->ShareMusic(static_cast<Morvik::ShareType>(5), Morvik::SharePlace::Session, "u", "t", "d", "icon");
    Answer();
    m_Helper->SetShareAnswer(Outcome::Cancel);  // nobody hears a cancel
    WeShareMgr::S()->ShareImageByResId(Morvik::ShareType::QQ, Morvik::SharePlace::Session, 12);
    Answer();

    auto calls = m_Helper->Calls();
    // Three calls from Init and four shares make 7, so the shares are at 3 to 6.
    ASSERT_EQ(calls.size(), 7u);
    // The type travels as a name and the place as a number: Session is 0, Timeline 1 and Favorite
    // 2. Numeric arguments are recorded as text, and the undefined type 5 gives a null name.
    EXPECT_EQ(calls[3], (Call{"shareText", "WeChat", 1, {"快来种菜"}}));
    EXPECT_EQ(calls[4], (Call{"shareWebpage", "Weibo", 2, {"https://farm.example.com", "标题", "描述", "7"}}));
    EXPECT_EQ(calls[5], (Call{"shareMusic", std::nullopt, 0, {"u", "t", "d", "icon"}}));
    EXPECT_EQ(calls[6], (Call{"shareImageResId", "QQ", 0, {"12"}}));
    EXPECT_EQ(results, (std::vector<std::string>{"success", "failed", "failed"}));
    EXPECT_EQ(sender, WeShareMgr::S());
    EXPECT_EQ(WeShareMgr::S()->GetResIdFromName("app_icon"), 0x7f0d0000 + 8);

    // Both listeners write to locals of this test by reference, so they must be removed before
    // those locals go away.
    WeShareMgr::S()->OnShareSuccess -= onSuccess;
    WeShareMgr::S()->OnShareFailed -= onFailed;
}

// Makes a 16 by 16 picture with all four channels of its pixels set to the same value. Different
// shades let a test offer a picture that is not the cached one.
std::shared_ptr<engine::Texture> Picture(std::uint8_t shade) {
    std::vector<std::uint8_t> rgba(16 * 16 * 4, shade);
    return engine::Texture::from_rgba("pic", 16, 16, rgba);
}

TEST_F(WeChatTest, PicturesGoToAWeChatChatAsPngBytesOrThroughTheCachedFile) {
    WeShareMgr::S()->Init();
    m_Helper->SetShareAnswer(Outcome::None);
    int cached = 0;
    Morvik::WeShareUtils::SharePicBytesByWXSession(*Picture(10), [&] { ++cached; });
    auto bytes = m_Helper->LastBytes();
    // Makes sure there is more than a PNG signature before a byte is read by index; the second
    // byte of that signature is the letter P.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');  // a PNG
    EXPECT_EQ(m_Helper->Calls().back(), (Call{"shareImageBytes", "WeChat", 0, {std::to_string(bytes.size())}}));
    // Sharing as bytes does not call the callback. It belongs to the cached file, as the calls
    // below show.
    EXPECT_EQ(cached, 0);

    const std::string file = (std::filesystem::path(Morvik::FilePath::persistentDataPath()) / "shareimg.png").string();
    Morvik::WeShareUtils::SharePicByWXSession(*Picture(20), false, [&] { ++cached; });
    EXPECT_EQ(cached, 1);
    auto first = std::filesystem::last_write_time(file);
    auto size = std::filesystem::file_size(file);
    // The file exists now and the flag is false, so the new shade is ignored: the callback stays
    // at one call, and the file keeps its time and size.
    Morvik::WeShareUtils::SharePicByWXSession(*Picture(200), false, [&] { ++cached; });
    EXPECT_EQ(cached, 1);  // the old picture is shared again
    EXPECT_EQ(std::filesystem::last_write_time(file), first);
    EXPECT_EQ(std::filesystem::file_size(file), size);
    Morvik::WeShareUtils::SharePicByWXSession(*Picture(200), true, nullptr);
    EXPECT_EQ(m_Helper->Calls().back(), (Call{"shareImageByPath", "WeChat", 0, {file}}));
}

}  // namespace
