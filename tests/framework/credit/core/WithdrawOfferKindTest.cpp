// A withdrawal offer's kind by the marker in its mission id, and its
// condition list "kind|target,kind|target" read once.
#include <gtest/gtest.h>

#include "framework/credit/core/CreditRewardRecords.h"

namespace {

using Morvik::CreditWithdrawItemData;
using Morvik::eWithdrawDescType;
using Morvik::eWithdrawMsType;

// Fills in just the id and the condition text, which are what the kind and the conditions are read
// from.
CreditWithdrawItemData Offer(const std::string& id, const std::string& desc = "") {
    CreditWithdrawItemData item;
    item.missionId = id;
    item.desc = desc;
    return item;
}

TEST(WithdrawOfferKind, TheFirstMarkerFoundNamesTheKind) {
    // An id can hold two markers: "daka_lianxudenglu_3" is Clock, while "lianxudenglu_7" alone is
    // Normal, so daka wins over lianxudenglu. An id with no known marker gives Other.
    const std::pair<const char*, eWithdrawMsType> cases[] = {
        {"see_ads_1", eWithdrawMsType::SeeAds},       {"order_withdraw_add_2", eWithdrawMsType::Order},
        {"order_withdraw_1", eWithdrawMsType::Order}, {"daka_lianxudenglu_3", eWithdrawMsType::Clock},
        {"lianxudenglu_7", eWithdrawMsType::Normal},  {"Toggle_20", eWithdrawMsType::Other},
    };
    for (const auto& [id, kind] : cases) {
        // A new item for each case, because a kind once found is kept in the item.
        CreditWithdrawItemData item = Offer(id);
        EXPECT_EQ(item.GetMessionType(), kind) << id;
    }
}

TEST(WithdrawOfferKind, AnOtherOfferIsAskedAgainOnceItsIdChanges) {
    CreditWithdrawItemData item = Offer("Toggle_20");
    EXPECT_EQ(item.GetMessionType(), eWithdrawMsType::Other);
    // Other is not kept as a result, so the new id is looked at; SeeAds is kept, and the change to
    // "daka_1" below no longer has an effect.
    item.missionId = "see_ads_2";
    EXPECT_EQ(item.GetMessionType(), eWithdrawMsType::SeeAds);
    item.missionId = "daka_1";
    EXPECT_EQ(item.GetMessionType(), eWithdrawMsType::SeeAds) << "a found kind stays";
}

TEST(WithdrawOfferKind, TheConditionListReadsInOrderWithBlanksAroundIt) {
    // Each pair is kind, then target: "1|5" is Order with 5 and "5|3" is SeeAds with 3.
    CreditWithdrawItemData item = Offer("order_withdraw_add_2", " 1|5, 5|3 ");
    const auto& conditions = item.GetWithdrawDesc();
    ASSERT_EQ(conditions.size(), 2u);
    EXPECT_EQ(conditions[0].eDescType, eWithdrawDescType::Order);
    EXPECT_EQ(conditions[0].sum, 5);
    EXPECT_EQ(conditions[1].eDescType, eWithdrawDescType::SeeAds);
    EXPECT_EQ(conditions[1].sum, 3);
    EXPECT_TRUE(item.DescReadable());
    // Reading this text would give one condition, so the size of 2 proves that the first result is
    // still used.
    item.desc = "2|9";
    EXPECT_EQ(item.GetWithdrawDesc().size(), 2u) << "read once per item";
}

TEST(WithdrawOfferKind, AConditionThatDoesNotReadMakesTheOfferUnreadable) {
    // One bad pair spoils the whole list, even beside a good one: plain text, a missing target, a
    // missing kind, a trailing comma, the unknown kind 9, a third field and a letter as the kind.
    for (const char* desc : {"完成第1个订单即可提现", "1|", "|5", "1|5,", "9|5", "1|5|x", "a|5"}) {
        CreditWithdrawItemData item = Offer("order_withdraw_1", desc);
        EXPECT_FALSE(item.DescReadable()) << desc;
    }
}

}  // namespace
