// The server's mission seed against the game's tables: every order level's
// red packet pays what the order table promises, once.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "servers/credit/frame/ServerSeed.h"

namespace {

TEST(CreditMissionSeedTest, EveryOrderLevelPaysWhatTheOrderTablePromises) {
    std::string error;
    std::optional<servers::ServerSeed> seed = servers::ServerSeed::Load(servers::ServerSeed::DefaultFile(), error);
    ASSERT_TRUE(seed) << error;
    std::ifstream in(std::filesystem::path(TALLOWIN_ASSETS_DIR) / "config/Order.txt");
    std::string line;
    int rows = 0;
    for (int n = 0; std::getline(in, line); ++n) {
        if (n < 3 || line.empty()) continue;  // titles, types, names
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
        ASSERT_GE(cells.size(), 2u) << line;
        const servers::SeedMission* mission = seed->Mission("order" + cells.front());
        ASSERT_NE(mission, nullptr) << cells.front();
        EXPECT_EQ(mission->bonus, std::stoll(cells.back()) * 100) << cells.front();
        EXPECT_EQ(mission->limit_type, "global");
        EXPECT_EQ(mission->limit, 1);
        EXPECT_FALSE(mission->support_client_control);
        ++rows;
    }
    EXPECT_GT(rows, 0);
    for (const char* id :
         {"shouhuo_red", "Red_7", "bouns_cost", "daily_videoreward", "daily_popcoin", "daily_roulette"})
        EXPECT_NE(seed->Mission(id), nullptr) << id;
    EXPECT_EQ(seed->Mission("shouhuo_red")->bonus, 5);
}

}  // namespace
