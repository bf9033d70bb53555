/*
 * Turns a paying event into one mission submission. The named submit methods differ only in the
 * multiplier and the multiple they hand to the private Submit, which takes the step for the
 * current balance, draws a base, scales it and passes the result to the credit server. The steps
 * come from JSON text by way of the remote handler, and the manager copies that record once and
 * keeps it. With no record bound the default item supplies the numbers, so a submission can still
 * go out.
 */
#include "game/features/servercoin/ServerCoinStep.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "framework/core/helpers/Helper.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/log/Log.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "game/features/servercoin/ServerCoinStepHandler.h"

namespace Tallowin::Game {

namespace {

using Json = nlohmann::json;

// Leaves the field as it was when the key is absent, null or of an unfitting type, so the struct's
// initialisers act as the defaults.
template <typename T>
void Read(const Json& object, const char* key, T& field) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, std::string>) {
        // A multiplier sent as a number reads as its decimal text.
        if (it->is_string())
            field = it->template get<std::string>();
        else if (it->is_number())
            field = it->dump();
    } else {
        // A fractional number such as 3.5 is not an integer to the parser, so an int field keeps
        // its default instead of being cut to 3.
        if (it->is_number_integer()) field = it->template get<T>();
    }
}

// An array entry that is no object still yields an item, filled with defaults, so the list keeps
// its length and order.
ServerCoinItem ItemFrom(const Json& object) {
    ServerCoinItem item;
    if (!object.is_object()) return item;
    Read(object, "step", item.step);
    Read(object, "stepMinValue", item.stepMinValue);
    Read(object, "stepMaxValue", item.stepMaxValue);
    Read(object, "minReward", item.minReward);
    Read(object, "maxReward", item.maxReward);
    Read(object, "mulLevelUpHB", item.mulLevelUpHB);
    Read(object, "PRStartHB", item.PRStartHB);
    Read(object, "mulStarHB", item.mulStarHB);
    Read(object, "mulOnlineHB", item.mulOnlineHB);
    Read(object, "mulTaskHB", item.mulTaskHB);
    Read(object, "mulWheelHB", item.mulWheelHB);
    Read(object, "mulSignHB", item.mulSignHB);
    Read(object, "mulOtherHB", item.mulOtherHB);
    Read(object, "missionID", item.missionID);
    return item;
}

}  // namespace

// Draws anew on each call, so a caller that needs one consistent amount must keep the result. With
// 10 and 20 the base lies between 10 and 19; with 10 and 10 it is 10.
int ServerCoinItem::GetRewardValue() const {
    return maxReward > minReward ? Morvik::RandomHelper::Range(minReward, maxReward) : minReward;
}

bool ServerCoinStepData::FromJson(const std::string& text, ServerCoinStepData& out) {
    // With exceptions switched off, malformed text gives a discarded value, which fails the object
    // test below just as an array or a bare number does.
    const Json root = Json::parse(text, nullptr, false);
    if (!root.is_object()) return false;
    ServerCoinStepData data;
    auto items = root.find("items");
    if (items != root.end() && items->is_array()) {
        // A fresh record already holds one default item, which must go before the sent ones are
        // added. An empty array therefore leaves no steps at all.
        data.items.clear();
        for (const Json& object : *items) data.items.push_back(ItemFrom(object));
    }
    out = std::move(data);
    return true;
}

// The keys have to match those ItemFrom reads; a key spelled differently here would come back as
// its default.
std::string ServerCoinStepData::ToJson() const {
    Json list = Json::array();
    for (const ServerCoinItem& item : items) {
        list.push_back({{"step", item.step},
                        {"stepMinValue", item.stepMinValue},
                        {"stepMaxValue", item.stepMaxValue},
                        {"minReward", item.minReward},
                        {"maxReward", item.maxReward},
                        {"mulLevelUpHB", item.mulLevelUpHB},
                        {"PRStartHB", item.PRStartHB},
                        {"mulStarHB", item.mulStarHB},
                        {"mulOnlineHB", item.mulOnlineHB},
                        {"mulTaskHB", item.mulTaskHB},
                        {"mulWheelHB", item.mulWheelHB},
                        {"mulSignHB", item.mulSignHB},
                        {"mulOtherHB", item.mulOtherHB},
                        {"missionID", item.missionID}});
    }
    return Json{{"items", list}}.dump();
}

// Takes a copy, so a record the handler receives later has no effect on the bound one.
void ServerCoinStepMgr::BindData(const ServerCoinStepData& data) {
    if (m_Bound) return;
    serverCoinStepData = data;
    m_Bound = true;
}

// A handler that has not received a value yet still holds the default record, and using the steps
// that early binds those defaults for good.
const ServerCoinStepData* ServerCoinStepMgr::GetData() {
    // The record the remote client's handler holds at the first use that finds one.
    if (!m_Bound)
        if (std::shared_ptr<ServerCoinStepHandler> handler = ServerCoinStepHandler::Current())
            BindData(handler->Data());
    return m_Bound ? &serverCoinStepData : nullptr;
}

ServerCoinItem ServerCoinStepMgr::GetCoinStepItem() {
    const ServerCoinStepData* data = GetData();
    if (!data) return ServerCoinItem{};
    const int balance = Morvik::CreditLocalInfoMgr::S()->ServerCoin();
    // The first match in list order wins and stepMinValue takes no part, so bounds should ascend.
    // With bounds 100 and 1000, a balance of 99 takes the first step and 100 the second.
    for (const ServerCoinItem& item : data->items)
        if (balance < item.stepMaxValue) return item;
    return ServerCoinItem{};
}

void ServerCoinStepMgr::MissionSubmit(const std::string& missionID, int rewardValue) {
    // Nobody waits on the answer: the facade keeps the submission until one comes.
    Morvik::CreditServerMgr::S()->MissionSubmit(
        missionID, rewardValue, Morvik::Run<const Morvik::CreditHttpPortData::Mission_Submit::DataReceive*>(), true);
}

// The member pointer selects which multiplier text of the chosen item applies; source serves the
// log line alone.
void ServerCoinStepMgr::Submit(const char* source, std::string ServerCoinItem::*multiplier, int multiple) {
    const ServerCoinItem item = GetCoinStepItem();
    const int base = item.GetRewardValue();
    float mul = 0;
    // A text that parses to infinity or NaN is refused as well, since neither can become an int.
    // Nothing is submitted in that case.
    if (!Morvik::Helper::TryParseFloat(item.*multiplier, mul) || !std::isfinite(mul)) {
        Morvik::Log::w(std::string(source) + ": the step's multiplier is not a number: " + item.*multiplier);
        return;
    }
    // Converting a float outside the int range is undefined, hence the clamp; its upper bound is
    // the largest float below 2^31. A base of 5 at "0.5" gives 2.5, cut to 2, and a multiple of 3
    // then makes 6, not 7.
    const float scaled = mul * static_cast<float>(base);
    // Truncated toward zero, then times the multiple.
    const int amount = static_cast<int>(std::clamp(scaled, -2147483648.0f, 2147483520.0f));
    MissionSubmit(item.missionID, amount * multiple);
}

void ServerCoinStepMgr::TaskSubmit() { Submit("TaskSubmit", &ServerCoinItem::mulTaskHB, 1); }
void ServerCoinStepMgr::OnlineCashSubmit(int multiple) {
    Submit("OnlineCashSubmit", &ServerCoinItem::mulOnlineHB, multiple);
}
void ServerCoinStepMgr::LevelUpSubmit() { Submit("LevelUpSubmit", &ServerCoinItem::mulLevelUpHB, 1); }
void ServerCoinStepMgr::SignSubmit(int multiple) { Submit("SignSubmit", &ServerCoinItem::mulSignHB, multiple); }
void ServerCoinStepMgr::WheelSubmit() { Submit("WheelSubmit", &ServerCoinItem::mulWheelHB, 1); }
void ServerCoinStepMgr::FlowCashSubmit() { Submit("FlowCashSubmit", &ServerCoinItem::mulOtherHB, 1); }
void ServerCoinStepMgr::OtherHBSubmit() { Submit("OtherHBSubmit", &ServerCoinItem::mulOtherHB, 1); }
void ServerCoinStepMgr::BattleSuccessSubmit() { Submit("BattleSuccessSubmit", &ServerCoinItem::mulOtherHB, 1); }
void ServerCoinStepMgr::PartTiimeActivitySubmit() { Submit("PartTiimeActivitySubmit", &ServerCoinItem::mulOtherHB, 1); }
void ServerCoinStepMgr::TreasureSubmit() { Submit("TreasureSubmit", &ServerCoinItem::mulOtherHB, 1); }

}  // namespace Tallowin::Game

namespace Tallowin::Game {

namespace {

// Stateless adapter: the manager is looked up at each call, so an instance can be made at any time
// and holds nothing of its own.
class StepSubmits final : public IServerCoinSubmits {
public:
    void OtherHBSubmit() override { ServerCoinStepMgr::S()->OtherHBSubmit(); }
    void FlowCashSubmit() override { ServerCoinStepMgr::S()->FlowCashSubmit(); }
};

}  // namespace

std::shared_ptr<IServerCoinSubmits> MakeServerCoinSubmits() { return std::make_shared<StepSubmits>(); }

}  // namespace Tallowin::Game
