#include "tools/tour/CreditCheck.h"

#include <cmath>
#include <vector>

#include "engine/net/WebClient.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/http/CreditHttpHandler.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/UIID.h"
#include "game/ui/main/MainPanel.h"
#include "tools/tour/Tour.h"

namespace Tallowin::Tour {
namespace {

using P = Morvik::CreditHttpPortData;
constexpr int kPageSize = 100;

std::string Yuan(std::int64_t hundredths) {
    if (hundredths < INT32_MIN || hundredths > INT32_MAX) return std::to_string(hundredths) + " hundredths";
    return Morvik::CreditLocalInfoMgr::GetFormatServerCoin(static_cast<int>(hundredths)) + "元";
}

std::string Difference(std::int64_t a, std::int64_t b) {
    const std::int64_t d = a - b;
    std::string text = std::to_string(d);
    if (d > 0) text.insert(text.begin(), '+');
    return text + " hundredths";
}

}  // namespace

std::string CreditTallyProblem(const CreditTally& tally) {
    std::string problem;
    auto add = [&](const std::string& line) { problem += (problem.empty() ? "" : "; ") + line; };
    if (tally.userId.empty()) return "the player has no credit account";
    if (!tally.balance) add("the credit server gave no balance for user " + tally.userId);
    if (!tally.paid) add("the credit server gave no mission records for user " + tally.userId);
    if (tally.balance && tally.shown != Yuan(*tally.balance))
        add("the main panel shows " + tally.shown + ", the server's balance of user " + tally.userId + " is " +
            Yuan(*tally.balance) + " (" + std::to_string(*tally.balance) + ")");
    if (tally.balance && tally.paid && *tally.balance != *tally.paid)
        add("the server's balance " + std::to_string(*tally.balance) + " is not the " + std::to_string(*tally.paid) +
            " its missions paid (" + Difference(*tally.balance, *tally.paid) + ")");
    return problem;
}

bool CheckCreditBalance(Tour& t) {
    CreditTally tally;
    tally.userId = Morvik::CreditServerMgr::S()->userId();
    if (tally.userId.empty()) return t.Fail(CreditTallyProblem(tally));
    if (!t.WaitUntil(
            "the credit requests to be answered", [] { return engine::WebClient::get().pending() == 0; }, 30))
        return false;
    Morvik::UIMgr* ui = Morvik::UIMgr::Live();
    auto* main = ui ? dynamic_cast<Game::MainPanel*>(ui->FindPanel(Game::UIID::MainPanel)) : nullptr;
    if (!main || !main->m_TmpServerCoin) return t.Fail("the main panel is not open");
    tally.shown = main->m_TmpServerCoin->text();

    Morvik::CreditHttpHandler client(Morvik::CreditServerMgr::S()->uuId());
    bool answered = false;
    client.GetUserInfo(tally.userId, [&](const P::UserDataReceive& answer) {
        answered = true;
        if (answer.code == 0 && answer.data) tally.balance = answer.data->coin;
    });
    if (!t.WaitUntil(
            "the server's balance", [&] { return answered; }, 30))
        return false;

    // Every completion record of the account, page by page.
    std::int64_t paid = 0;
    int missions = 0;
    bool complete = false;
    for (int page = 1, seen = 0; !complete; ++page) {
        std::optional<P::Mission_Query::DataReceive> records;
        client.QueryMissionRecord(
            tally.userId, [&](const P::Mission_Query::DataReceive& answer) { records = answer; }, "", 0, kPageSize,
            page);
        if (!t.WaitUntil(
                "the server's mission records", [&] { return records.has_value(); }, 30))
            return false;
        if (records->code != 0 || !records->data) break;
        for (const P::Mission_Query::RecordsItem& record : records->data->records) {
            paid += std::llround(record.bonus * record.multiply - record.cost);
            ++missions;
        }
        seen += static_cast<int>(records->data->records.size());
        complete = records->data->records.empty() || seen >= records->data->total;
    }
    if (complete) tally.paid = paid;

    const std::string problem = CreditTallyProblem(tally);
    if (!problem.empty()) return t.Fail(problem);
    t.Note("the day's cash: " + tally.shown + ", the credit server's balance of user " + tally.userId + ", paid by " +
           std::to_string(missions) + " missions");
    return true;
}

}  // namespace Tallowin::Tour
