/*
 * Turns the remote service's text values into typed ad settings and answers the pacing questions
 * built on them. A fetched answer reaches OnAccepted, is parsed into a fresh struct and replaces
 * m_Data only once parsing has succeeded, so a bad value leaves the earlier settings in force. The
 * returned text is the reason for a refusal, and nullopt means the answer was accepted. For
 * interstitials, a closed boost or red packet panel first passes a draw of its own, then a second
 * draw by cash balance in PlayRateInter, and only then reaches GameExtension::PlayInter.
 */
#include "game/features/adsettings/AdRemoteHandlers.h"

#include <algorithm>

#include "engine/scene/Runtime.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/remote/CreditRemoteConfMgr.h"
#include "framework/credit/core/remote/RemoteValueJson.h"
#include "game/core/base/Define.h"
#include "game/core/base/EventID.h"
#include "game/core/ports/OrderLevel.h"
#include "game/features/adsettings/GameExtension.h"

namespace Tallowin::Game {
namespace {

using namespace Morvik::remote_json;

constexpr const char* kNoData = "the answer has no data";

// With no provider in the slot the player counts as being on level 1, so the tap rule comes from
// the lowest steps. The shared_ptr keeps the provider alive during the call.
int OrderLevel() {
    std::shared_ptr<IOrderLevel> level = OrderLevelSlot::Get();
    return level ? level->TargetOrderLevel() : 1;
}

}  // namespace

// "ads_inter"

std::optional<AdsInterData> AdsInterData::FromJson(const std::string& text, std::string& error) {
    std::optional<Json> json = ObjectOf(text, error);
    if (!json) return std::nullopt;
    // Filled as a local copy that starts from the defaults in the struct; a failure halfway
    // returns nullopt and the half-read copy is dropped.
    AdsInterData data;
    auto rateStep = [](const Json& item, RateStepSata& step, std::string& why) {
        if (!item.is_object()) {
            why = "lstRateStep holds something that is not an object";
            return false;
        }
        return ReadInt(item, "cashSum", step.cashSum, why) && ReadInt(item, "rate", step.rate, why);
    };
    auto levelStep = [](const Json& item, InterLevelData& step, std::string& why) {
        if (!item.is_object()) {
            why = "interLevelStep holds something that is not an object";
            return false;
        }
        return ReadInt(item, "orderLevel", step.orderLevel, why) && ReadText(item, "clickCount", step.clickCount, why);
    };
    // The || chain stops at the first read that fails, so error is not overwritten by a later
    // field and names the first problem met.
    if (!ReadInt(*json, "show_rate_addboost", data.show_rate_addboost, error) ||
        !ReadInt(*json, "show_rate_radpacket", data.show_rate_radpacket, error) ||
        !ReadList(*json, "lstRateStep", data.lstRateStep, error, rateStep) ||
        !ReadList(*json, "interLevelStep", data.interLevelStep, error, levelStep) ||
        !ReadBool(*json, "seven_activity", data.seven_activity, error) ||
        !ReadBool(*json, "phone_activity", data.phone_activity, error))
        return std::nullopt;
    return data;
}

void AdsInterHandler::Init(const std::string& channelId) {
    CreditRCHandler::Init(channelId);
    FetchParams(channelId);
}

std::optional<std::string> AdsInterHandler::OnAccepted(const Morvik::RemoteConfResponse& answer) {
    if (!answer.data()) return kNoData;
    // An empty value is accepted without change: the current settings stay and no refresh event
    // goes out.
    if (answer.data()->v().empty()) return std::nullopt;
    std::string error;
    std::optional<AdsInterData> data = AdsInterData::FromJson(answer.data()->v(), error);
    if (!data) return error;
    // The new settings must be in place before the event is sent, so that a listener which reads
    // Data() in response finds the new values.
    m_Data = std::move(*data);
    Morvik::EventSystem::S()->Send(EventID::OnRefreshSign);
    return std::nullopt;
}

void AdsInterHandler::PlayBoostCloseInter() {
    // A draw below the rate passes, so a rate of 0 blocks the interstitial. Passing only leads on
    // to the balance draw: a rate of 50 here and a balance step of 30 let about 15 closes in 100
    // through.
    if (Morvik::RandomHelper::Range(0, 100) < m_Data.show_rate_addboost) PlayRateInter("inter_allboost_close");
}

void AdsInterHandler::PlayPackCloseInter() {
    if (Morvik::RandomHelper::Range(0, 100) < m_Data.show_rate_radpacket) PlayRateInter("redpacket");
}

// serverCoin counts hundredths of a yuan. The first step in list order that reaches the balance
// wins, so the steps must be sorted by rising cashSum. With the defaults, 5000 coins are 50 yuan:
// the 20 step is too small, the 90 step matches and the rate is 30. Above 10000 yuan no step
// matches and the rate is 0.
int AdsInterHandler::RateOfBalance(int serverCoin) const {
    const double yuan = serverCoin * 0.01;
    for (const RateStepSata& step : m_Data.lstRateStep)
        if (step.cashSum >= yuan) return step.rate;
    return 0;
}

void AdsInterHandler::PlayRateInter(const std::string& tag) {
    const int draw = Morvik::RandomHelper::Range(0, 100);
    if (draw < RateOfBalance(Morvik::CreditLocalInfoMgr::S()->ServerCoin()))
        GameExtension::PlayInter(tag, "Inter0", "MainInter");
}

// Same first-match search as RateOfBalance, so the steps must rise by orderLevel. With the
// defaults, level 12 passes over 4 and 11 and takes the step of 15, "4|8"; level 51 is past the
// last step and gets "0".
std::string AdsInterHandler::ClickCountOfLevel(int orderLevel) const {
    for (const InterLevelData& step : m_Data.interLevelStep)
        if (step.orderLevel >= orderLevel) return step.clickCount;
    return "0";
}

std::string AdsInterHandler::GetClickCount() const { return ClickCountOfLevel(OrderLevel()); }

std::shared_ptr<AdsInterHandler> AdsInterHandler::Current() {
    // The result is null both when the client holds no handler and when the one it holds is of
    // another type, so callers have to check it.
    return std::dynamic_pointer_cast<AdsInterHandler>(Morvik::CreditRemoteConfMgr::S()->adsInterHandler);
}

// "inter_picture_mgr"

void ShowInterPictureHandler::Init(const std::string& channelId) {
    CreditRCHandler::Init(channelId);
    FetchParams(channelId);
}

std::optional<std::string> ShowInterPictureHandler::OnAccepted(const Morvik::RemoteConfResponse& answer) {
    if (!answer.data()) return kNoData;
    if (answer.data()->v().empty()) return std::nullopt;
    std::string error;
    std::optional<Json> json = ObjectOf(answer.data()->v(), error);
    ShowAdTipData data;
    if (!json || !ReadBool(*json, "isShow", data.isShow, error)) return error;
    m_Data = data;
    // Copies the switch into the shared Define flag, which code without access to this handler can
    // read. A refused or empty answer returns earlier and leaves the flag as it was.
    Define::SHOW_AD_TIP = m_Data.isShow;
    return std::nullopt;
}

// "ios_rc_ctrl"

void IOSRcHandler::Init(const std::string& channelId) { CreditRCHandler::Init(channelId); }

std::optional<std::string> IOSRcHandler::OnAccepted(const Morvik::RemoteConfResponse& answer) {
    if (!answer.data()) return kNoData;
    if (answer.data()->v().empty()) return std::nullopt;
    std::string error;
    std::optional<Json> json = ObjectOf(answer.data()->v(), error);
    IOSCtrlData data;
    if (!json || !ReadTextList(*json, "versionInfo", data.versionInfo, error)) return error;
    m_Data = std::move(data);
    engine::Runtime* runtime = engine::Runtime::current();
    // Without a running Runtime the version is an empty string, which matches only if the list
    // itself holds an empty entry.
    const std::string version = runtime ? runtime->application().version() : std::string();
    // The comparison is on the exact text: "1.03" in the list matches version "1.03" but not
    // "1.3".
    m_IsOpen = std::find(m_Data.versionInfo.begin(), m_Data.versionInfo.end(), version) != m_Data.versionInfo.end();
    // Sent for each accepted value, whether or not the version is listed, and after m_IsOpen is
    // set. IOSShowCtrl listens for this event.
    Morvik::EventSystem::S()->Send(EventID::OnRCIosPullEnd);
    return std::nullopt;
}

}  // namespace Tallowin::Game
