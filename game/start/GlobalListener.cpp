/*
 * Three credit events arrive through HandleEvent, which turns the key back into its enum, unpacks
 * the first argument with Arg and picks a tip, a toast or a fresh list request. Tap pacing is a
 * separate path: AddTrikTimes adds to m_TriggerCount, splits the rule text and compares the count
 * with its numbers to decide on an interstitial. The rule is fetched again on each one-argument
 * call, so a changed rule applies to the taps already counted. The bus delivers nothing here until
 * Init has registered the handler.
 */
#include "game/start/GlobalListener.h"

#include <charconv>
#include <memory>
#include <optional>

#include "engine/text/Numbers.h"
#include "framework/core/helpers/CustomExtensions.h"
#include "framework/core/log/Log.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/protocol/CreditHttpPortData.h"
#include "framework/services/analytics/DataAnalysisMgr.h"
#include "framework/ui/dialogs/FloatMessage.h"
#include "game/core/ports/TipsService.h"
#include "game/features/adsettings/AdRemoteHandlers.h"

namespace Tallowin::Game {
namespace {

// Accepts a record sent by value or inside a shared_ptr. No arguments, another type or an empty
// shared_ptr all give null, so callers test one pointer. The result points into args and must not
// be kept after the event. The match is on the exact type: a shared_ptr<const T> would not be
// found.
template <typename T>
const T* Arg(const Morvik::EventParams& args) {
    if (args.empty()) return nullptr;
    if (const T* value = std::any_cast<T>(&args[0])) return value;
    if (const auto* shared = std::any_cast<std::shared_ptr<T>>(&args[0])) return shared->get();
    return nullptr;
}

// A part of the remote rule that is not a decimal integer counts as 0: no pacing.
int RulePart(const std::string& text) {
    int value = 0;
    if (!engine::parse_number(text, value)) {
        Morvik::Log::w("GlobalListener: tap rule part '" + text + "' is not a number");
        return 0;
    }
    return value;
}

// The shortest text that reads back as the same double ("0.3").
std::string ShortestText(double value) {
    // The shortest form of a double needs at most 24 characters, as in -2.2250738585072014e-308,
    // so 32 are enough. to_chars writes no terminator, hence the string is built from the two
    // ends.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace

void GlobalListener::Init() {
    // The flag goes up before the registrations, so a repeated call leaves them as they are.
    if (m_IsInit) return;
    m_IsInit = true;
    Morvik::EventSystem* bus = Morvik::EventSystem::S();
    const Morvik::OnEvent handler(this, &GlobalListener::HandleEvent);
    bus->Register(Morvik::CreditEventID::OnCreditMissionVerified, handler);
    bus->Register(Morvik::CreditEventID::OnCreditWXWithdrawJSCallBack, handler);
    bus->Register(Morvik::CreditEventID::OnAddWithdrawProgressed, handler);
}

void GlobalListener::HandleEvent(int key, const Morvik::EventParams& args) {
    using P = Morvik::CreditHttpPortData;
    switch (static_cast<Morvik::CreditEventID>(key)) {
        case Morvik::CreditEventID::OnCreditWXWithdrawJSCallBack: {
            // The credit client sends the whole answer of the WeChat-pay withdrawal.
            const P::Withdraw_WxPay_Request::DataReceive* reply = Arg<P::Withdraw_WxPay_Request::DataReceive>(args);
            if (!reply) return;
            switch (reply->code) {
                // These five codes show a fixed warning tip and drop the server's msg; codes
                // without a case of their own reach the default branch, which shows msg as a
                // toast.
                case -203:
                case -202:
                case -201:
                case -8:
                case -7: GameTips::ShowTipsMsg(Morvik::EventParams{TipsType::WithdrawWarning}); break;
                case 0:
                    // Code 0 without its data is a failure to the credit client: no success shows for it.
                    if (!reply->data) return;
                    GameTips::ShowTipsMsg(Morvik::EventParams{TipsType::Common, std::string("恭喜"),
                                                              std::string("提现成功，请在微信查收~")});
                    // The amount goes out as text: 0.3 is sent as "0.3", where std::to_string
                    // would give "0.300000".
                    if (auto* hub = Morvik::DataAnalysisMgr::S())
                        hub->CustomEvent("withdraw_success",
                                         Morvik::AnalyticsValue(ShortestText(reply->data->coin_delta)));
                    break;
                default:
                    if (auto* toasts = Morvik::FloatMessage::S()) toasts->ShowMsg(reply->msg);
                    break;
            }
            return;
        }
        case Morvik::CreditEventID::OnAddWithdrawProgressed:
            if (Morvik::CreditServerMgr* server = Morvik::CreditServerMgr::S()) server->GetWithdrawInfos();
            return;
        case Morvik::CreditEventID::OnCreditMissionVerified: {
            // The data record of the mission's answer.
            const P::Mission_Submit::SubData* data = Arg<P::Mission_Submit::SubData>(args);
            // A verified mission may pay nothing worth a tip: a coin_delta of 0 stays silent, 1
            // shows the Cash tip.
            if (data && data->coin_delta >= 1)
                GameTips::ShowTipsMsg(Morvik::EventParams{TipsType::Cash, data->coin_delta});
            return;
        }
        default: return;  // the listener registers for the three keys above only
    }
}

std::vector<std::string> GlobalListener::GetPlayerTimes() const { return SplitTapRule(ClickCountRule()); }

// The result has at least one part, since the piece after the last bar is added too: "3|5" gives
// "3" and "5", "5|" gives "5" and an empty part, and an empty rule gives one empty part.
// AddTrikTimes picks its mode by this number of parts.
std::vector<std::string> GlobalListener::SplitTapRule(const std::string& rule) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = rule.find('|', start);
        parts.push_back(rule.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return parts;
}

std::string GlobalListener::ClickCountRule() {
    std::shared_ptr<AdsInterHandler> handler = AdsInterHandler::Current();
    // The local shared_ptr keeps the handler alive during the call. Without one, "0" splits into a
    // single part and takes the branch that switches pacing off.
    return handler ? handler->GetClickCount() : "0";
}

void GlobalListener::AddTrikTimes(int times) { AddTrikTimes(times, ClickCountRule()); }

void GlobalListener::AddTrikTimes(int times, const std::string& tapRule) {
    m_TriggerCount += times;
    const std::vector<std::string> rule = SplitTapRule(tapRule);
    if (rule.size() == 1) {
        const int every = RulePart(rule[0]);
        // Zero must be caught before the comparison below, which every tap would otherwise pass.
        // Clearing the count makes a later nonzero rule start from no taps.
        if (every == 0) {
            m_TriggerCount = 0;
            return;
        }
        // One call can add several taps, so the count may pass the limit: under "5", two calls of
        // 3 reach 6, which plays once and restarts at 0 without carrying the extra tap over.
        if (m_TriggerCount >= every) {
            m_TriggerCount = 0;
            PlayInterPicture();
        }
    } else if (rule.size() == 2) {
        const int first = RulePart(rule[0]);
        const int step = RulePart(rule[1]);
        // Under "3|5" with single taps, the third plays and the count runs on; at 8, which is 3 +
        // 5, it plays again and returns to 0, so the next advert comes at 3 once more. The first
        // branch must not reset, as the second threshold is measured from the same zero.
        if (m_TriggerCount == first) {
            PlayInterPicture();
        } else if (m_TriggerCount >= first + step) {
            m_TriggerCount = 0;
            PlayInterPicture();
        }
    }
}

void GlobalListener::PlayInterPicture() {
    Morvik::CustomExtensions::PlayInter("full_ads_texture", "inter_picture", "MainInter1");
}

void GlobalListenerTaps::AddTrikTimes(int times) {
    // Uses the overload that looks up the current rule; taps that come while there is no listener
    // are not counted.
    if (GlobalListener* listener = GlobalListener::S()) listener->AddTrikTimes(times);
}

}  // namespace Tallowin::Game
