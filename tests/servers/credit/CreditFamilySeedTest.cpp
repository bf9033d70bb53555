// The seed of the apprentice network, ladders, coupons, prizes and rankings:
// the shipped one reads whole, and a section that would make the server pay
// wrongly is refused with a line naming it.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "servers/credit/frame/ServerSeed.h"
#include "tests/support/TestSupport.h"

namespace {

using servers::ServerSeed;

// Loads the shipped file as it stands. On failure the optional is empty and `error` holds the
// reason, so the assert prints it and stops before anything is dereferenced.
TEST(CreditFamilySeedTest, TheShippedSeedNamesEveryFamily) {
    std::string error;
    std::optional<ServerSeed> seed = ServerSeed::Load(ServerSeed::DefaultFile(), error);
    ASSERT_TRUE(seed) << error;
    const servers::FamilySeeds& f = seed->families;
    ASSERT_FALSE(f.tong.steps.empty());
    EXPECT_EQ(f.tong.steps.front().cash, 30);  // 0.3 yuan in hundredths
    // Each of these ladders has to open with the same packet, its shown name and its amount
    // agreeing: 30 hundredths is 0.3 yuan.
    for (const char* id : {"Level_Red_Reward", "Meirifuli_Red_Reward"}) {
        const servers::SeedLadder* ladder = f.Ladder(id);
        ASSERT_NE(ladder, nullptr) << id;
        EXPECT_EQ(ladder->packets.front().name, "0.3元");
        EXPECT_EQ(ladder->packets.front().amount, 30);
    }
    for (const char* id : {"video_jieti", "rewardvideo"}) EXPECT_NE(f.LadderMission(id), nullptr) << id;
    for (const char* id : {"tandelo_cash", "tandelo_coin"}) EXPECT_NE(f.Coupon(id), nullptr) << id;
    EXPECT_EQ(f.prizes.size(), 2u);
    EXPECT_EQ(f.rankings.size(), 1u);
    EXPECT_EQ(f.invitation.award, 500);
    EXPECT_EQ(seed->Message(-625), "当前任务进度已满, 请提现");
}

// Each call starts again from the shipped file, so one case's change never reaches the next.
class CreditFamilySeedFaults : public ::testing::Test {
protected:
    // The shipped seed with one change, read back.
    std::string LoadWith(const std::function<void(nlohmann::json&)>& change) {
        std::ifstream in(ServerSeed::DefaultFile());
        nlohmann::json json = nlohmann::json::parse(in);
        change(json);
        const auto file = m_Dir.path() / "seed.json";
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before Load opens the file.
        std::ofstream(file) << json.dump();
        std::string error;
        // Empty means the seed was accepted. A bad seed that loads therefore fails its case, as no
        // expected word is found in an empty string.
        return ServerSeed::Load(file, error) ? std::string() : error;
    }
    testing_support::TempDir m_Dir;
};

// `named` is a piece of text the refusal has to contain, so a seed refused for some other reason
// doesn't pass.
TEST_F(CreditFamilySeedFaults, ASectionThatWouldPayWronglyIsRefused) {
    const struct {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        const char* named;
    } cases[] = {
        {"a step out of order", [](auto& j) { j["tong"]["transform_steps"][0]["step"] = 2; }, "transform_steps"},
        {"a step of no stars", [](auto& j) { j["tong"]["transform_steps"][0]["transform_star"] = 0; },
         "transform_steps"},
        {"an award for no friends",
         [](auto& j) {
             // The award itself is ordinary; only its key, a count of zero friends, is at fault.
             j["tong"]["invite_awards"]["0"] = {{"award_type", 0}, {"value", 1}};
         },
         "tong award 0"},
        {"a friend count no number holds",
         [](auto& j) {
             // Eleven digits go past 2147483647, the top of a 32-bit int, though 64 bits would
             // hold them. The refusal has to quote the key as written.
             j["tong"]["invite_awards"]["99999999999"] = {{"award_type", 0}, {"value", 1}};
         },
         "tong award 99999999999"},
        {"a negative cash step", [](auto& j) { j["tong"]["transform_steps"][0]["cash"] = -1; }, "cash"},
        {"a packet twice",
         [](auto& j) {
             // Copies whatever id the first packet has, so the case doesn't depend on the shipped
             // ids.
             j["ladders"]["ladders"][0]["packets"][1]["id"] = j["ladders"]["ladders"][0]["packets"][0]["id"];
         },
         "twice"},
        {"a packet never full", [](auto& j) { j["ladders"]["ladders"][0]["packets"][0]["detail"]["targetSum"] = 0; },
         "targetSum"},
        {"a period that ends before it starts",
         [](auto& j) { j["coupons"][0]["periods"][0]["end_at"] = "2020-01-01 00:00:00"; }, "start_at and end_at"},
        {"a ticket that pays something else", [](auto& j) { j["coupons"][0]["pays"] = "gold"; }, "pays"},
    };
    for (const auto& c : cases) {
        const std::string error = LoadWith(c.change);
        EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
    }
    // The control: unchanged, the seed survives the same rewriting, so the refusals above come
    // from the changes alone.
    EXPECT_EQ(LoadWith([](auto&) {}), "");
}

}  // namespace
