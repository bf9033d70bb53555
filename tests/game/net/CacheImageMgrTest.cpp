// The picture cache and the image-server setters against a loopback server:
// shared downloads, cached files, retries, refused paths and the addresses.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Preferences.h"
#include "framework/core/persistence/DataClassFiles.h"
#include "game/net/CacheImageMgr.h"
#include "game/net/CdnImageMgr.h"
#include "tests/game/net/WebCacheTestSupport.h"

using namespace Tallowin::Game;
namespace fs = std::filesystem;

namespace {

// The part of the request path that the setter test's table leaves out.
constexpr const char* kCdn = "/junibo/remoteconf_files/";

class CacheImageMgrTest : public webcache_test::WebFixture {
protected:
    CacheImageMgrTest() { m_Cache = CacheImageMgr::ResetInstance(); }

    engine::Image* MakeImage() { return engine::GameObject::create_ui("Icon")->add_component<engine::Image>(); }
    // 0 stands for no picture yet, which lets a test pump until the width becomes the expected
    // one.
    static int Width(const engine::Image* image) {
        return image->sprite() && image->sprite()->texture() ? image->sprite()->texture()->width() : 0;
    }
    // Repeats the cache's own layout, folder then id then ".png", so a change of naming there must
    // be made here too.
    fs::path CachedFile(const std::string& folder, const std::string& url) const {
        return fs::path(m_Cache->path) / folder / (CacheImageMgr::IdOf(url) + ".png");
    }

    CacheImageMgr* m_Cache = nullptr;
};

TEST_F(CacheImageMgrTest, ConcurrentRequestsForOneAddressShareOneDownloadAndAnswerInOrder) {
    ServePicture("/p/a.png", 8, 4);
    const std::string url = Url("/p/a.png");
    engine::Image* first = MakeImage();
    engine::Image* second = MakeImage();
    m_Cache->SetIcon(first, url, true, "Icons");
    m_Cache->SetIcon(second, url, false, "Icons");
    std::vector<int> order;
    m_Cache->LoadTexture(url, CacheImageMgr::IdOf(url), "Icons", [&](std::shared_ptr<engine::Texture> texture) {
        // With both images set this gives 8 * 10 + 8 = 88. Had the second still been empty it
        // would give 80, so the value proves that both SetIcon calls were answered before this
        // one.
        order.push_back(Width(first) * 10 + Width(second));  // both images already show it
        EXPECT_TRUE(texture);
    });
    m_Cache->LoadTexture(url, CacheImageMgr::IdOf(url), "Icons",
                         [&](std::shared_ptr<engine::Texture>) { order.push_back(2); });
    // Two SetIcon and two LoadTexture calls wait on one download. Nothing has been pumped yet, so
    // none can have been answered.
    EXPECT_EQ(m_Cache->WaitingCallbacks(url), 4u);

    ASSERT_TRUE(PumpUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<int>{88, 2}));
    EXPECT_EQ(m_Server.count_path("/p/a.png"), 1);
    EXPECT_EQ(m_Cache->WaitingCallbacks(url), 0u);
    // The sprite covers the whole picture with its pivot at the bottom-left; only the first asked for native size.
    EXPECT_EQ(first->sprite()->rect().width, 8);
    EXPECT_EQ(first->sprite()->pivot().x, 0);
    EXPECT_EQ(first->sprite()->pivot().y, 0);
    EXPECT_FLOAT_EQ(first->game_object()->rect_transform()->size_delta().x, first->native_size().x);
    // 100 is the width the object already had, so the 8 pixel picture did not resize it.
    EXPECT_FLOAT_EQ(second->game_object()->rect_transform()->size_delta().x, 100);
    EXPECT_TRUE(fs::is_regular_file(CachedFile("Icons", url)));
}

TEST_F(CacheImageMgrTest, ACachedPictureIsReadFromItsFileWithoutARequest) {
    ServePicture("/p/b.png", 8, 8);
    const std::string url = Url("/p/b.png");
    engine::Image* image = MakeImage();
    m_Cache->SetIcon(image, url, false, "Icons");
    ASSERT_TRUE(PumpUntil([&] { return Width(image) == 8; }));
    ASSERT_EQ(m_Server.request_count(), 1);

    // Another picture in the file proves the file, not the server, answers.
    const std::string other = webcache_test::Png(3, 5, 10);
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before SetIcon reads it.
    std::ofstream(CachedFile("Icons", url), std::ios::binary | std::ios::trunc) << other;
    engine::Image* again = MakeImage();
    m_Cache->SetIcon(again, url, false, "Icons");
    EXPECT_EQ(m_Cache->WaitingCallbacks(url), 0u);  // no download started
    ASSERT_TRUE(PumpUntil([&] { return Width(again) == 3; }));
    // Gives a stray request time to reach the server, since the count below would otherwise pass
    // too early.
    Settle();
    EXPECT_EQ(m_Server.request_count(), 1);

    // The synchronous read answers at once from the same file.
    int height = 0;
    m_Cache->LoadLocalTexture(url, CacheImageMgr::IdOf(url), "Icons", [&](std::shared_ptr<engine::Texture> texture) {
        // -1 tells a callback without a texture from no callback at all, which would leave 0.
        height = texture ? texture->height() : -1;
    });
    EXPECT_EQ(height, 5);

    // The same address under another folder is stored again, under the same file name.
    engine::Image* elsewhere = MakeImage();
    m_Cache->SetIcon(elsewhere, url, false, "Avatars");
    // Width 8 rather than 3: the replaced file lies under Icons, so this folder had to ask the
    // server again, making two requests.
    ASSERT_TRUE(PumpUntil([&] { return Width(elsewhere) == 8; }));
    EXPECT_EQ(m_Server.request_count(), 2);
    EXPECT_TRUE(fs::is_regular_file(CachedFile("Avatars", url)));
}

TEST_F(CacheImageMgrTest, AFailedDownloadWritesNothingAndIsRetriedOnTheNextCall) {
    const std::string url = Url("/p/late.png");  // not served yet: 404
    int calls = 0;
    bool none = false;
    // The id is given by hand here, so the cached file is 7.png and not the hash of the address.
    m_Cache->LoadTexture(url, "7", "Icons", [&](std::shared_ptr<engine::Texture> texture) {
        ++calls;
        none = !texture;
    });
    ASSERT_TRUE(PumpUntil([&] { return calls == 1; }));
    EXPECT_TRUE(none);
    // One failure writes three error lines: the HTTP error, the network flag and the address.
    EXPECT_EQ(m_log.count(engine::LogKind::Error, " error=  HTTP 404"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, " error= isNetworkError : False"), 1);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, " error=  " + url), 1);
    // A file left here would count as a cached picture, and the next call would read it instead of
    // asking again.
    EXPECT_FALSE(fs::exists(fs::path(m_Cache->path) / "Icons" / "7.png"));
    EXPECT_EQ(m_Cache->WaitingCallbacks(url), 0u);

    ServePicture("/p/late.png", 6, 6);
    int width = 0;
    m_Cache->LoadTexture(url, "7", "Icons",
                         [&](std::shared_ptr<engine::Texture> texture) { width = texture ? texture->width() : -1; });
    ASSERT_TRUE(PumpUntil([&] { return width != 0; }));
    EXPECT_EQ(width, 6);
    // The 404 and the successful retry make two.
    EXPECT_EQ(m_Server.count_path("/p/late.png"), 2);
    EXPECT_TRUE(fs::exists(fs::path(m_Cache->path) / "Icons" / "7.png"));
}

TEST_F(CacheImageMgrTest, NamesThatWouldLeaveTheCacheFolderAreRefused) {
    ServePicture("/p/c.png", 4, 4);
    const std::string url = Url("/p/c.png");
    // A folder must be one plain name. "a/b" would stay inside the cache and is refused all the
    // same, as are both kinds of slash, an absolute path, the empty name and the dots.
    for (const std::string folder : {"..", "../up", "a/b", "/tmp", "a\\b", "", "."}) {
        // Cleared in each round, so the refusal counted below belongs to this folder.
        m_log.clear();
        int calls = 0;
        m_Cache->SetIcon(MakeImage(), url, false, folder);
        m_Cache->LoadTexture(url, "1", folder, [&](std::shared_ptr<engine::Texture>) { ++calls; });
        EXPECT_EQ(m_Cache->GetPathByName(folder, "x.png"), "") << folder;
        EXPECT_FALSE(m_Cache->IsExistTarget(folder, "x.png"));
        EXPECT_GE(m_log.count(engine::LogKind::Error, "refused the cache folder name"), 1) << folder;
        EXPECT_EQ(m_Cache->WaitingCallbacks(url), 0u);
        // A refused name gets no callback at all, unlike a failed download, which answers with no
        // texture.
        EXPECT_EQ(calls, 0);
    }
    // The id becomes the file name, so it is held to the same rule. With a null callback the proof
    // is the request count of 0 below.
    for (const std::string id : {"../x", "a/b"}) m_Cache->LoadTexture(url, id, "Icons", nullptr);
    for (const std::string name : {"../x", "a/b", "..", ""})
        EXPECT_EQ(m_Cache->GetPathByName("Icons", name), "") << name;
    Settle();
    EXPECT_EQ(m_Server.request_count(), 0);
    // "../up" would have made this folder beside the cache.
    EXPECT_FALSE(fs::exists(fs::path(m_Cache->path).parent_path() / "up"));
    EXPECT_EQ(m_Cache->path, (data_dir() / "WebCache").string());
}

TEST_F(CacheImageMgrTest, AnImageGoneBeforeTheAnswerIsLeftAlone) {
    ServePicture("/p/d.png", 4, 4);
    engine::GameObject* object = engine::GameObject::create_ui("Icon");
    m_Cache->SetIcon(object->add_component<engine::Image>(), Url("/p/d.png"), true, "Icons");
    // The object goes while its download is still pending, so the answer arrives for an image that
    // no longer exists.
    engine::GameObject::destroy(object);
    // No image is left to look at, so the emptied waiting list is the sign that the answer was
    // delivered.
    ASSERT_TRUE(PumpUntil([&] { return m_Cache->WaitingCallbacks(Url("/p/d.png")) == 0; }));
    EXPECT_EQ(m_Server.request_count(), 1);
    m_Cache->SetIcon(MakeImage(), "", false, "Icons");  // an empty address does nothing
    Settle();
    EXPECT_EQ(m_Server.request_count(), 1);
}

TEST_F(CacheImageMgrTest, ImageServerSettersAskForTheirPicturesBelowTheServerFolder) {
    // A setter call and the path it must request, without the kCdn prefix.
    struct Case {
        std::function<void(engine::Image*)> set;
        std::string path;
    };
    CdnImageMgr* cdn = CdnImageMgr::S();
    // Names are escaped piece by piece: a space becomes %20, "?" becomes %3F and "#" becomes %23,
    // while the slash in "gold/pack.png" stays a separator. The dividend and gold exchange setters
    // take a bare name and add the folder and ".png" themselves.
    const Case cases[] = {
        {[&](engine::Image* i) { cdn->SetCashCouponIcon(i, 10, false, "Cdn"); },
         "quillot/img/cashcoupon/cashcoupon10.png"},
        {[&](engine::Image* i) { cdn->SetActivityCDNIcon(i, "spring 1.png", false, "Cdn"); },
         "quillot/img/activity/spring%201.png"},
        {[&](engine::Image* i) { cdn->SetRedPacketIcon(i, "gold/pack.png", false, "Cdn"); },
         "quillot/img/redpacket/gold/pack.png"},
        {[&](engine::Image* i) { cdn->SetPreRedeemCDNIcon(i, "r?x.png", false, "Cdn"); },
         "quillot/img/preredeem/r%3Fx.png"},
        {[&](engine::Image* i) { cdn->SetDividendPngImage(i, "d1", false, "Cdn"); },
         "quillot/img/dividend/0317/d1.png"},
        {[&](engine::Image* i) { cdn->SetNewDividendPngImage(i, "d2", false, "Cdn"); },
         "quillot/img/dividend/0326/d2.png"},
        {[&](engine::Image* i) { cdn->SetGoldExchangePngImage(i, "g#1", false, "Cdn"); },
         "quillot/img/goldexchange/0320/g%231.png"},
    };
    for (const Case& each : cases) {
        // No picture is served at these addresses; the test looks at the request alone, so it
        // waits for the count to grow by one.
        const int before = m_Server.request_count();
        each.set(MakeImage());
        ASSERT_TRUE(PumpUntil([&] { return m_Server.request_count() == before + 1; })) << each.path;
        EXPECT_EQ(m_Server.requests().back().path, kCdn + each.path);
    }

    // This setter takes a whole address, so kCdn is not put in front, yet the space is still
    // escaped.
    cdn->SetWechatHeadIcon(MakeImage(), Url("/wx/head 1.png"), false, "Cdn");
    // Seven table cases and this one make eight.
    ASSERT_TRUE(PumpUntil([&] { return m_Server.request_count() == 8; }));
    EXPECT_EQ(m_Server.requests().back().path, "/wx/head%201.png");

    // A step upwards and an empty segment are both refused before sending, which accounts for the
    // two log lines counted at the end.
    cdn->SetActivityCDNIcon(MakeImage(), "../../secret.png", false, "Cdn");
    cdn->SetRedPacketIcon(MakeImage(), "a//b.png", false, "Cdn");
    // This file does not exist, so no image host is configured and the next setter logs the
    // setting's name instead of sending.
    Morvik::Settings::SetFile(data_dir() / "none.json");
    cdn->SetCashCouponIcon(MakeImage(), 10, false, "Other");
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "game_image_host"), 1);
    Settle();
    EXPECT_EQ(m_Server.request_count(), 8);
    EXPECT_EQ(m_log.count(engine::LogKind::Error, "refused the picture path"), 2);
}

TEST_F(CacheImageMgrTest, ProfilePicturesComeFromTheSocialHostIntoTheCacheFolder) {
    // The slash in the id "u/1" is escaped to %2F, so the id stays one segment of the path.
    ServePicture("/u%2F1/picture", 5, 5);
    // A stored name is needed first, or the clearing checked below could not be seen.
    engine::Preferences::set_string(HttpWwwRequest::FB_RECOARD_LOGIN_NAME, "Mei");
    engine::Image* image = MakeImage();
    m_Cache->SetFBHeadIcon(image, "Heads", "u/1");
    // The fallback "?" would come back if the key were gone; an empty answer means the key was
    // kept with an empty value.
    EXPECT_EQ(engine::Preferences::get_string(HttpWwwRequest::FB_RECOARD_LOGIN_NAME, "?"), "");
    ASSERT_TRUE(PumpUntil([&] { return Width(image) == 5; }));
    const testing_support::LoopbackRequest request = m_Server.requests().back();
    EXPECT_EQ(request.target, "/u%2F1/picture?type=large");
    // The file lands under "Cache", not under the "Heads" passed in, and its id is the hash of the
    // whole address with the query.
    EXPECT_TRUE(fs::is_regular_file(CachedFile("Cache", m_Server.url() + "/u%2F1/picture?type=large")));

    m_Cache->SetFBHeadIcon(MakeImage(), "Heads", "");
    Settle();
    EXPECT_EQ(m_Server.request_count(), 1);
}

TEST(CacheImageIds, AreTheStableStringHashInDecimal) {
    EXPECT_EQ(CacheImageMgr::IdOf("https://img.example/a.png"),
              std::to_string(Morvik::DataClassFiles::GetStringHash("https://img.example/a.png")));
    bool negative = false;
    // Tries up to 64 short texts and stops at the first whose hash is below zero.
    for (int i = 0; i < 64 && !negative; ++i) negative = CacheImageMgr::IdOf("u" + std::to_string(i))[0] == '-';
    EXPECT_TRUE(negative);  // a negative hash keeps its minus sign
    // A valid escape such as %41 is kept, while the stray percent in "%zz" becomes %25. The é
    // turns into its two UTF-8 bytes, and the query marks are left as they are.
    EXPECT_EQ(CacheImageMgr::AbsoluteEscaped("http://h/a b/%41%zz/é?q=1&r"), "http://h/a%20b/%41%25zz/%C3%A9?q=1&r");
}

}  // namespace

namespace {

// A loader that knows one picture by name.
class OnePictureLoader : public Morvik::IAssetLoader {
public:
    std::shared_ptr<engine::Asset> LoadSync(const std::string& name) override {
        // Any other name yields null, which is how the test below gets its missing picture.
        if (name != "coin") return nullptr;
        const std::string png = webcache_test::Png(12, 6);
        return std::make_shared<engine::ImageAsset>(
            name, engine::Texture::from_memory(
                      name, std::span(reinterpret_cast<const std::uint8_t*>(png.data()), png.size())));
    }
    // Nothing is kept between loads, so there is nothing to release or recycle.
    void ReleaseAllRes() override {}
    void Recycle2Cache() override {}
};

TEST_F(CacheImageMgrTest, LocalImagesComeFromTheGameplayLoaderOrTurnTransparent) {
    OnePictureLoader loader;
    CdnImageMgr* cdn = CdnImageMgr::ResetInstance();
    engine::Image* image = MakeImage();
    cdn->LoadLocalImage(image, "sprite_atlas_ui", true, "coin");  // no loader yet
    EXPECT_EQ(image->color().a, 0);

    cdn->SetResLoader(&loader);
    // Undoes the transparency left by the call above, so alpha 1 below shows that a found picture
    // leaves the image opaque.
    image->set_color(engine::Color::white());
    cdn->LoadLocalImage(image, "sprite_atlas_ui", true, "coin");
    EXPECT_EQ(Width(image), 12);
    EXPECT_EQ(image->color().a, 1);
    EXPECT_FLOAT_EQ(image->game_object()->rect_transform()->size_delta().x, image->native_size().x);

    for (const std::string name : {"", "missing"}) {
        engine::Image* other = MakeImage();
        cdn->LoadLocalImage(other, "sprite_atlas_ui", false, name);
        // Only alpha drops to 0; the colour stays white. An empty name and an unknown one end the
        // same way.
        EXPECT_EQ(other->color(), engine::Color(1, 1, 1, 0)) << name;
        EXPECT_EQ(other->sprite(), nullptr);
    }
    // The loader is a local variable and the manager was given its address, so it is taken back
    // before the loader goes out of scope.
    cdn->SetResLoader(nullptr);
    EXPECT_EQ(m_Server.request_count(), 0);
}

}  // namespace
