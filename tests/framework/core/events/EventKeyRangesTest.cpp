/*
 * Guards the table of event key ranges: each range runs upwards and no two overlap except one
 * known pair, so that any other key leads to a single enumeration. A second test shows what that
 * overlap means on an event bus, where key 0 reaches the same listeners whether it is given as a
 * number or as an enum value.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/core/events/EngineEventID.h"
#include "framework/core/events/EventKeyRanges.h"
#include "framework/core/events/EventSystem.h"

namespace {

TEST(EventKeyRangesTest, RangesStayApartExceptTheSharedZero) {
    for (std::size_t i = 0; i < Morvik::kEventKeyRanges.size(); ++i) {
        const auto& a = Morvik::kEventKeyRanges[i];
        EXPECT_LE(a.first, a.last) << a.enumeration;
        for (std::size_t j = i + 1; j < Morvik::kEventKeyRanges.size(); ++j) {
            const auto& b = Morvik::kEventKeyRanges[j];
            // Both ends are inclusive, so two ranges that share a single key already overlap.
            bool overlap = a.first <= b.last && b.first <= a.last;
            // Each pair is visited once with the earlier entry as a, so the exception holds only
            // in this table order.
            bool shared_zero = a.enumeration == "EventID" && b.enumeration == "ActivityEventID";
            EXPECT_EQ(overlap, shared_zero) << a.enumeration << " and " << b.enumeration;
        }
    }
    EXPECT_EQ(Morvik::FindEventKeyRange(static_cast<int>(Morvik::EngineEventID::OnDateUpdate))->enumeration,
              "EngineEventID");
    EXPECT_EQ(Morvik::FindEventKeyRange(4500005)->enumeration, "CreditTaskType");
    // A key outside all ranges gives null.
    EXPECT_EQ(Morvik::FindEventKeyRange(3000000), nullptr);
}

struct Listener {
    std::vector<int> keys;
    void Handle(int key, const Morvik::EventParams&) { keys.push_back(key); }
};

TEST(EventKeyRangesTest, ActivityInitAndKeyZeroReachTheSameListeners) {
    Morvik::EventSystem bus;
    Listener listener;
    ASSERT_TRUE(bus.Register(Morvik::ActivityEventID::Init, Morvik::OnEvent(&listener, &Listener::Handle)));
    EXPECT_TRUE(bus.Send(0));
    EXPECT_TRUE(bus.Send(Morvik::ActivityEventID::Init));
    EXPECT_EQ(listener.keys, (std::vector<int>{0, 0}));
    EXPECT_EQ(Morvik::EnumName(Morvik::ActivityEventID::Init), "Init");
}

}  // namespace
