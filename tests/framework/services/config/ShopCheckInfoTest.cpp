/*
 * Checks that a channel and version parsed from JSON count as being checked only when both match
 * one entry exactly, and that an empty list matches nothing.
 */
#include <gtest/gtest.h>

#include "framework/services/config/ShopCheckInfo.h"

namespace {

TEST(ShopCheckInfoTest, UnderReviewOnlyForTheExactChannelAndVersion) {
    std::string error;
    auto info = Morvik::ShopCheckInfo::Parse(
        R"({"remoteDatas":[{"channel":"store_review","version":"1.0.3"},{"channel":"huawei","version":"1.0.2"}]})",
        error);
    ASSERT_TRUE(info) << error;
    struct Case {
        const char* channel;
        const char* version;
        bool checking;
    };
    // "store_review" with "1.0.2" fails although both values occur, because they belong to
    // different entries; "Store_Review" shows that case matters.
    const Case cases[] = {
        {"store_review", "1.0.3", true}, {"store_review", "1.0.2", false}, {"Store_Review", "1.0.3", false},
        {"huawei", "1.0.2", true},       {"other", "1.0.3", false},
    };
    for (const Case& c : cases) EXPECT_EQ(info->IsCheking(c.channel, c.version), c.checking) << c.channel << c.version;
    auto empty = Morvik::ShopCheckInfo::Parse(R"({"remoteDatas":[]})", error);
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->IsCheking("store_review", "1.0.3"));
}

}  // namespace
