// The server's mission seed and the key/value content against what the game
// shows: every order level's red packet pays what the order table promises,
// once; and every mission the client can submit is one the seed holds, whose
// limits let through what the panel that submits it shows in one opening and
// in one day, at the amount the panel shows.
#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <numeric>
#include <set>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/credit/core/CreditDefine.h"
#include "framework/credit/core/CreditRewardRecords.h"
#include "framework/credit/panels/CreditHubPanels.h"
#include "framework/credit/panels/CreditPopPrizePanels.h"
#include "framework/credit/rewards/tong/CreditTongInfoPanel.h"
#include "servers/credit/frame/ServerSeed.h"
#include "servers/credit/kv/KvService.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using servers::SeedMission;
using servers::ServerSeed;

const fs::path kAssets = TALLOWIN_ASSETS_DIR;

// A data table's rows by column name (three header rows: description, type, name).
std::vector<std::map<std::string, std::string>> Rows(const std::string& table) {
    std::ifstream in(kAssets / "config" / (table + ".txt"));
    EXPECT_TRUE(in) << table;
    std::vector<std::string> names;
    std::vector<std::map<std::string, std::string>> rows;
    std::string line;
    for (int n = 0; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::stringstream split(line);
        for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
        if (n == 2) names = cells;
        if (n < 3 || line.empty()) continue;
        std::map<std::string, std::string>& row = rows.emplace_back();
        for (std::size_t i = 0; i < names.size(); ++i) row[names[i]] = i < cells.size() ? cells[i] : "";
    }
    return rows;
}

std::int64_t Int(const std::string& text) { return text.empty() ? 0 : std::stoll(text); }

// "0.3元红包" -> 30 hundredths.
std::int64_t YuanIn(const std::string& text) { return std::llround(std::stod(text) * 100); }

std::optional<std::string> ConstValue(const std::string& key) {
    for (const auto& row : Rows("creditConst"))
        if (row.at("Key") == key) return row.at("Value");
    return std::nullopt;
}

// How one panel or manager submits its missions.
struct Road {
    std::string who;
    std::vector<std::string> ids;
    // The bonuses the client names; empty: it sends 0 and the server
    // decides what it pays.
    std::vector<std::int64_t> named;
    // What the panel shows the player will get, before the answer (server-decided roads).
    std::optional<std::int64_t> shown;
    int perOpening = 1;                      // completions one opening of the panel can ask for
    std::optional<int> perDay;               // completions a day; none: not bounded by the client
    std::optional<std::int64_t> openingSum;  // the most one opening names, when it names amounts
    std::optional<std::int64_t> daySum;      // the most one day names
    std::optional<int> minutesApart;         // the least time the panel leaves between two
};

Road RoadOf(std::string who, std::string id) {
    Road road;
    road.who = std::move(who);
    road.ids = {std::move(id)};
    return road;
}

std::vector<Road> RoadsOf(const Json& kv) {
    std::vector<Road> roads;

    // The floating coins: every coin but the last shows 10, 20 or 30, the
    // last 150; the hub brings them once a day.
    {
        std::ifstream in(kAssets /
                         "Resources/UI/Panels/CreditPanels_Common/CreditPopPrizePanel/CreditPopPrizePanel.json");
        const Json panel = Json::parse(in, nullptr, false);
        std::size_t coins = 0;
        std::function<void(const Json&)> find = [&](const Json& node) {
            if (node.is_object()) {
                if (auto it = node.find("m_Coins"); it != node.end() && it->is_array()) coins = it->size();
                for (const auto& [key, child] : node.items()) find(child);
            } else if (node.is_array()) {
                for (const Json& child : node) find(child);
            }
        };
        find(panel);
        EXPECT_GE(coins, 5u) << "the advert's click collects the fifth coin";
        using Coin = Morvik::CreditPopPrizeItemBase;
        using Panel = Morvik::CreditPopPrizePanel;
        Road r = RoadOf("floating coins", Coin::MISSION_ID);
        for (int units = 1; units <= Panel::COIN_REWARD_MAX_UNITS; ++units)
            r.named.push_back(Panel::COIN_REWARD_UNIT * units);
        r.named.push_back(Panel::LAST_COIN_REWARD);
        r.perOpening = static_cast<int>(coins);
        r.openingSum = static_cast<std::int64_t>(coins - 1) * Panel::COIN_REWARD_UNIT * Panel::COIN_REWARD_MAX_UNITS +
                       Panel::LAST_COIN_REWARD;
        r.perDay = r.perOpening;
        r.daySum = r.openingSum;
        r.minutesApart = 0;
        roads.push_back(r);
    }
    // The hub's bonus video: bonus 0, as many a day as the credit constants allow.
    {
        Road r = RoadOf("hub bonus video", Morvik::CreditDefine::MISSION_DAILY_VIDEO);
        const std::optional<std::string> count = ConstValue(Morvik::CreditMainPanel::BONUS_DAILY_COUNT_KEY);
        r.perDay = count ? static_cast<int>(Int(*count)) : Morvik::CreditMainPanel::DEFAULT_BONUS_DAILY_COUNT;
        r.perOpening = *r.perDay;
        r.minutesApart = 0;
        roads.push_back(r);
    }
    // The prize wheel names the amount of the won slot; its chances refill each day.
    {
        Road r = RoadOf("prize wheel", Morvik::CreditDefine::MISSION_DAILY_SPIN);
        for (const auto& row : Rows("creditWheel"))
            if (!row.at("HandlerName").empty() && Int(row.at("Amount")) >= 1) r.named.push_back(Int(row.at("Amount")));
        const int chances = Morvik::CreditWheelData().chance;
        r.perOpening = chances;
        r.perDay = chances;
        const std::int64_t most = *std::max_element(r.named.begin(), r.named.end());
        r.openingSum = most * chances;
        r.daySum = most * chances;
        r.minutesApart = 0;
        roads.push_back(r);
    }
    // Daily tasks, achievements and jobs are routed with bonus 0 and show their points.
    for (const auto& row : Rows("creditTask")) {
        Road r = RoadOf("daily task " + row.at("Id"), row.at("ServerId"));
        r.shown = Int(row.at("PtNum"));
        r.perDay = 1;
        roads.push_back(r);
    }
    for (const auto& row : Rows("creditAchievement")) {
        Road r = RoadOf("achievement " + row.at("Id"), row.at("ServerId"));
        r.shown = Int(row.at("PtNum"));
        roads.push_back(r);
    }
    for (const auto& row : Rows("creditWork")) {
        Road r = RoadOf("job " + row.at("Id"), row.at("ServerId"));
        r.shown = Int(row.at("PtNum"));
        r.minutesApart = static_cast<int>(Int(row.at("WorkTime")));
        roads.push_back(r);
    }
    // The jackpot's tasks give chances (their points), its board's coin cells
    // pay what the cell says, its prizes are the server's.
    for (const auto& row : Rows("creditJPTask")) {
        Road r = RoadOf("jackpot task " + row.at("Id"), row.at("ServerId"));
        r.shown = Int(row.at("PtNum"));
        roads.push_back(r);
    }
    for (const auto& row : Rows("creditDrawItem")) {
        if (row.at("Type") != "Coin") continue;
        Road r = RoadOf("draw board cell " + row.at("Id"), row.at("PortId"));
        r.shown = YuanIn(row.at("Des"));
        roads.push_back(r);
    }
    for (const auto& row : Rows("creditPrize"))
        roads.push_back(RoadOf("jackpot prize " + row.at("Id"), row.at("ServerId")));
    // The server-coin steps name a random amount below the step's most times
    // the largest multiplier; the sign-in's video triples it.
    {
        constexpr int kSignVideoMultiple = 3;
        std::map<std::string, std::int64_t> most;
        const Json& items = kv["values"]["all"]["server_coin_step"]["items"];
        for (const Json& item : items) {
            double mul = 0;
            for (const char* key : {"mulLevelUpHB", "PRStartHB", "mulStarHB", "mulOnlineHB", "mulTaskHB", "mulWheelHB",
                                    "mulSignHB", "mulOtherHB"})
                mul = std::max(mul, std::stod(item.value(key, std::string("0"))));
            const std::int64_t base =
                std::max<std::int64_t>(item.value("minReward", 0), item.value("maxReward", 0) - 1);
            std::int64_t& m = most[item.value("missionID", std::string())];
            m = std::max(m, static_cast<std::int64_t>(mul * static_cast<double>(base)) * kSignVideoMultiple);
        }
        EXPECT_FALSE(most.empty());
        for (const auto& [id, amount] : most) {
            Road r = RoadOf("server-coin steps", id);
            r.named = {amount};
            r.perDay.reset();
            roads.push_back(r);
        }
    }
    return roads;
}

// What stops the seed from paying a road as the panel shows it; empty when nothing does.
std::vector<std::string> Findings(const ServerSeed& seed, const Json& kv) {
    std::vector<std::string> found;
    auto say = [&](const Road& road, const std::string& id, const std::string& what) {
        found.push_back(road.who + " (" + id + "): " + what);
    };
    for (const Road& road : RoadsOf(kv)) {
        for (const std::string& id : road.ids) {
            const SeedMission* m = seed.Mission(id);
            if (!m) {
                say(road, id, "not in the seed");
                continue;
            }
            if (road.named.empty()) {
                // The client sends 0: the server must price it, at what the panel shows.
                if (m->support_client_control) say(road, id, "the client's bonus 0 would be paid");
                if (road.shown && m->bonus != *road.shown)
                    say(road, id, "pays " + std::to_string(m->bonus) + ", shows " + std::to_string(*road.shown));
            } else {
                const std::int64_t most = *std::max_element(road.named.begin(), road.named.end());
                if (!m->support_client_control) say(road, id, "the amount the panel shows is not read");
                if (m->bonus_max < most)
                    say(road, id, "bonus_max " + std::to_string(m->bonus_max) + " below " + std::to_string(most));
                const std::int64_t sum = std::max(road.openingSum.value_or(0), road.daySum.value_or(0));
                if (m->daily_bonus_limit && *m->daily_bonus_limit < sum)
                    say(road, id,
                        "daily_bonus_limit " + std::to_string(*m->daily_bonus_limit) + " below " + std::to_string(sum));
            }
            if (m->limit > 0) {
                if (m->limit < road.perOpening)
                    say(road, id,
                        "limit " + std::to_string(m->limit) + " below one opening's " +
                            std::to_string(road.perOpening));
                if (m->limit_type == "daily" && road.perDay && m->limit < *road.perDay)
                    say(road, id,
                        "limit " + std::to_string(m->limit) + " below one day's " + std::to_string(*road.perDay));
            }
            if (m->interval_minutes > 0) {
                if (road.perOpening > 1 && road.minutesApart.value_or(0) < m->interval_minutes)
                    say(road, id,
                        "interval_minutes " + std::to_string(m->interval_minutes) + " refuses the rest of one opening");
                else if (road.minutesApart && *road.minutesApart < m->interval_minutes)
                    say(road, id,
                        "interval_minutes " + std::to_string(m->interval_minutes) + " longer than the " +
                            std::to_string(*road.minutesApart) + " the panel waits");
            }
        }
    }

    // The apprentice panel's step rewards (yuan as text) are the seed's transforms.
    const Json& tong = kv["values"]["all"]["tong_params"];
    const std::vector<std::string> steps = tong.value("rewardSteps", std::vector<std::string>{});
    const auto& seedSteps = seed.families.tong.steps;
    if (steps.size() != seedSteps.size())
        found.push_back("apprentice steps: the panel shows " + std::to_string(steps.size()) + ", the seed has " +
                        std::to_string(seedSteps.size()));
    for (std::size_t i = 0; i < std::min(steps.size(), seedSteps.size()); ++i)
        if (YuanIn(steps[i]) != seedSteps[i].cash)
            found.push_back("apprentice step " + std::to_string(i + 1) + ": shows " + steps[i] + "元, pays " +
                            std::to_string(seedSteps[i].cash));
    // Each step's cash is withdrawn through the offer its amount names.
    for (const std::string& step : steps) {
        const std::string id =
            Morvik::CreditTongInfoPanel::WithdrawMissionId(tong.value("drawTaskId", std::string()), std::stof(step));
        const servers::SeedWithdrawOffer* offer = seed.WithdrawOffer(id);
        if (!offer || offer->amount != YuanIn(step) || !offer->fromCash)
            found.push_back("apprentice step " + step + "元: no cash offer " + id + " of that amount");
    }
    return found;
}

struct Content {
    ServerSeed seed;
    Json kv;
};

Content Shipped() {
    std::string error;
    std::optional<ServerSeed> seed = ServerSeed::Load(ServerSeed::DefaultFile(), error);
    EXPECT_TRUE(seed) << error;
    std::ifstream in(servers::KvService::DefaultFile());
    Json kv = Json::parse(in, nullptr, false);
    EXPECT_TRUE(kv.is_object());
    return {seed ? std::move(*seed) : ServerSeed{}, std::move(kv)};
}

SeedMission& MissionIn(ServerSeed& seed, const std::string& id) {
    auto it =
        std::find_if(seed.missions.begin(), seed.missions.end(), [&](const SeedMission& m) { return m.id == id; });
    EXPECT_NE(it, seed.missions.end()) << id;
    return *it;
}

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

TEST(CreditMissionSeedTest, EveryMissionTheClientSubmitsPaysWhatItsPanelShows) {
    const Content content = Shipped();
    const std::vector<std::string> found = Findings(content.seed, content.kv);
    std::ostringstream all;
    for (const std::string& line : found) all << line << "\n";
    EXPECT_TRUE(found.empty()) << all.str();
    // A watched bonus video pays something.
    ASSERT_NE(content.seed.Mission(Morvik::CreditDefine::MISSION_DAILY_VIDEO), nullptr);
    EXPECT_GT(content.seed.Mission(Morvik::CreditDefine::MISSION_DAILY_VIDEO)->bonus, 0);
}

// The check itself: content that would refuse or misprice a road is named.
TEST(CreditMissionSeedTest, TheCheckNamesContentThatWouldNotPayWhatIsShown) {
    struct Case {
        const char* what;
        std::function<void(Content&)> change;
        const char* finding;
    };
    const std::vector<Case> cases = {
        {"the coins' bonus_max below the last coin",
         [](Content& c) { MissionIn(c.seed, "daily_popcoin").bonus_max = 50; },
         "floating coins (daily_popcoin): bonus_max 50 below 150"},
        {"an interval between the coins of one show",
         [](Content& c) { MissionIn(c.seed, "daily_popcoin").interval_minutes = 1; },
         "floating coins (daily_popcoin): interval_minutes 1 refuses the rest of one opening"},
        {"the bonus video's 0 taken as the client's amount",
         [](Content& c) { MissionIn(c.seed, "daily_videoreward").support_client_control = true; },
         "hub bonus video (daily_videoreward): the client's bonus 0 would be paid"},
        {"a daily task priced apart from its points",
         [](Content& c) { MissionIn(c.seed, "credit_task_login").bonus = 5; },
         "daily task 1 (credit_task_login): pays 5, shows 10"},
        {"the wheel's day over its cap",
         [](Content& c) { MissionIn(c.seed, "daily_roulette").daily_bonus_limit = 1000; },
         "prize wheel (daily_roulette): daily_bonus_limit 1000 below 2000"},
        {"an apprentice step shown apart from its transform",
         [](Content& c) { c.kv["values"]["all"]["tong_params"]["rewardSteps"][4] = "6"; },
         "apprentice step 5: shows 6元, pays 500"},
        {"a mission gone from the seed",
         [](Content& c) { std::erase_if(c.seed.missions, [](const SeedMission& m) { return m.id == "work_water"; }); },
         "job 1 (work_water): not in the seed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Content content = Shipped();
        c.change(content);
        const std::vector<std::string> found = Findings(content.seed, content.kv);
        EXPECT_NE(std::find(found.begin(), found.end(), c.finding), found.end())
            << (found.empty() ? std::string("no finding") : found.front());
    }
}

}  // namespace
