// The invitation share end to end as far as WeChat: the picture handed to
// the share helper is the built-in background with the link's QR code at
// its bottom right, and the code reads back as the link with its values
// percent-encoded.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bridges/qrreader/ZbarQRCodeReader.h"
#include "engine/render/image/ImageEncode.h"
#include "engine/render/image/Texture.h"
#include "engine/scene/Preferences.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/rewards/tong/CreditTongMgr.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/deeplink/MobSDKInstance.h"
#include "framework/services/ports/TressaHelper.h"
#include "framework/services/social/WeShareMgr.h"
#include "tests/support/RecordingShareHelper.h"
#include "tests/support/TestSupport.h"

namespace {

using RecordingTressa = testing_support::RecordingShareHelper;

class TongSharePictureTest : public testing_support::RuntimeTest {
protected:
    TongSharePictureTest() {
        Morvik::TressaHelperSlot::Install(tressa);
        Morvik::CreditLocalInfoMgr::ResetInstance();
        Morvik::CreditTongMgr::S()->ResetForTests();
    }
    ~TongSharePictureTest() override {
        Morvik::TressaHelperSlot::Uninstall(tressa.get());
        Morvik::CreditLocalInfoMgr::Unload();
    }
    std::shared_ptr<RecordingTressa> tressa = std::make_shared<RecordingTressa>();
};

TEST_F(TongSharePictureTest, TheSharedPictureCarriesTheEscapedLinkAtItsBottomRight) {
    Morvik::CreditLocalData& account = Morvik::CreditLocalInfoMgr::S()->localData();
    account.userId = "10000007";
    account.wechatId = "wx-openid";
    engine::Preferences::set_int(Morvik::CreditTongMgr::FISSION_LEVEL_KEY, 2);
    Morvik::MobSDKInstance::S()->OnMobIdResponse("mob id&x=1", "");
    Morvik::SDKConfig::S()->sharePageUrl = "https://farm.example.com/share";

    Morvik::CreditTongMgr::S()->DoMobShare();
    ASSERT_EQ(tressa->pictures.size(), 1u);
    auto picture = engine::Texture::from_memory("shared", tressa->pictures[0]);
    ASSERT_TRUE(picture);
    const std::string link =
        "https://farm.example.com/share?uid=10000007&mobid=mob%20id%26x%3D1&fission_id=&fission_level=2"
        "&fission_share_channel_id=default&fission_activity_name=default";
    EXPECT_EQ(bridges::ZbarQRCodeReader::DecodeAll(*picture), std::vector<std::string>{link});

    // The code alone, cut where the offsets put it, reads back too.
    const int w = picture->width(), h = picture->height();
    ASSERT_GT(w, 256 + 100);
    const auto rgba = engine::read_pixels(*picture);
    std::vector<std::uint8_t> cut(256 * 256 * 4);
    const int left = w - 100 - 256, top = h - 80 - 256;
    for (int y = 0; y < 256; ++y)
        std::copy_n(&rgba[(static_cast<std::size_t>(top + y) * w + left) * 4], 256 * 4, &cut[y * 256 * 4]);
    auto code = engine::Texture::from_rgba("code", 256, 256, cut);
    EXPECT_EQ(bridges::ZbarQRCodeReader::DecodeAll(*code), std::vector<std::string>{link});

    // The base address, not the link, is kept with the account.
    ASSERT_TRUE(account.tongData);
    EXPECT_EQ(account.tongData->shareUrl.value_or(""), "https://farm.example.com/share");
}

TEST_F(TongSharePictureTest, WithoutWechatTheLoginStartsInsteadOfTheShare) {
    Morvik::CreditLocalInfoMgr::S()->localData().userId = "10000007";
    Morvik::MobSDKInstance::S()->OnMobIdResponse("mob1", "");
    Morvik::CreditTongMgr::S()->DoMobShare();
    EXPECT_EQ(tressa->logins, 1);
    EXPECT_TRUE(tressa->pictures.empty());
}

}  // namespace
