/*
 * Reads the player's cash from two sides, the text on the main panel and the credit server's own
 * records, and turns each disagreement into words. CheckCreditBalance drives it: ReadCreditTally
 * first, then ReadLedger for the same user, then the ledger's rules and CreditTallyProblem judge
 * the results. The requests are answered through callbacks, so each one is followed by a WaitReal
 * that holds the step until its answer is in. A read that cannot finish returns nullopt, and the
 * check then stops before judging anything.
 */
#include "tools/tour/CreditCheck.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/net/WebClient.h"
#include "engine/platform/Clock.h"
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

// The panel's formatter takes an int, so a balance outside 32 bits is written as a raw count
// rather than cut down by the cast.
std::string Yuan(std::int64_t hundredths) {
    if (hundredths < INT32_MIN || hundredths > INT32_MAX) return std::to_string(hundredths) + " hundredths";
    return Morvik::CreditLocalInfoMgr::GetFormatServerCoin(static_cast<int>(hundredths)) + "元";
}

}  // namespace

// Compares texts, not numbers, so a difference in formatting alone counts as a problem too.
// Without an account the other checks mean nothing, hence the early return.
std::string CreditTallyProblem(const CreditTally& tally) {
    std::string problem;
    auto add = [&](const std::string& line) { problem += (problem.empty() ? "" : "; ") + line; };
    if (tally.userId.empty()) return "the player has no credit account";
    if (!tally.balance) add("the credit server gave no balance for user " + tally.userId);
    if (tally.balance && tally.shown != Yuan(*tally.balance))
        add("the main panel shows " + tally.shown + ", the server's balance of user " + tally.userId + " is " +
            Yuan(*tally.balance) + " (" + std::to_string(*tally.balance) + ")");
    return problem;
}

namespace {

// Asks with the client and waits for the answer; false (failed) when none came.
template <typename Answer, typename Ask>
bool AskServer(Tour& t, const char* what, std::optional<Answer>& answer, Ask ask) {
    // Any answer ends the wait, even one with an error code; the callers look at the code
    // themselves.
    ask([&](const Answer& a) { answer = a; });
    return t.WaitReal(what, [&] { return answer.has_value(); });
}

}  // namespace

std::optional<Ledger> ReadLedger(Tour& t, const std::string& userId) {
    Morvik::CreditHttpHandler client(Morvik::CreditServerMgr::S()->uuId());
    Ledger ledger;
    // Every payment of the account, page by page.
    for (int page = 1, seen = 0;; ++page) {
        // Declared inside the loop so that each page starts empty; a value kept from the page
        // before would end the next wait at once.
        std::optional<P::Mission_Query::DataReceive> records;
        if (!AskServer(t, "the server's mission records", records,
                       [&](auto done) { client.QueryMissionRecord(userId, done, "", 0, kPageSize, page); }))
            return std::nullopt;
        if (records->code != 0 || !records->data) {
            t.Fail("the credit server gave no mission records for user " + userId + " (code " +
                   std::to_string(records->code) + ")");
            return std::nullopt;
        }
        // A payment is the bonus times its multiplier less the cost, rounded to a whole number: 30
        // * 1.5 - 5 gives 40.
        for (const P::Mission_Query::RecordsItem& r : records->data->records)
            ledger.payments.push_back({r.id, r.mission_id, DayOf(r.time), std::llround(r.bonus * r.multiply - r.cost)});
        seen += static_cast<int>(records->data->records.size());
        // With a total of 250, pages of 100, 100 and 50 bring seen to 250 and the loop ends after
        // the third. The test for an empty page ends it when the server holds fewer records than
        // its total says.
        if (records->data->records.empty() || seen >= records->data->total) break;
    }
    std::optional<P::Get_Withdraw_Info::DataReceive> withdrawals;
    if (!AskServer(t, "the server's withdrawals", withdrawals,
                   [&](auto done) { client.GetWithdrawInfo(userId, done); }))
        return std::nullopt;
    if (withdrawals->code != 0 || !withdrawals->data) {
        t.Fail("the credit server gave no withdrawals for user " + userId);
        return std::nullopt;
    }
    for (const P::WithdrawRecord& w : withdrawals->data->records)
        ledger.withdrawals.push_back({w.id, w.mission_id, DayOf(w.requested_day), w.coin});
    // The limits of the missions, as the server gives them to the game.
    bool answered = false;
    client.GetMissioninfo(userId, [&](const P::Get_Mission_Info::DataReceive* info) {
        answered = true;
        // An answer without data still ends the wait below, and leaves the limits empty.
        if (!info || info->code != 0 || !info->data) return;
        for (const P::Get_Mission_Info::SubDataItem& m : *info->data)
            ledger.limits[m.id] = {m.limit_type == "daily", m.limit};
    });
    if (!t.WaitReal("the server's missions", [&] { return answered; })) return std::nullopt;
    return ledger;
}

std::optional<CreditTally> ReadCreditTally(Tour& t) {
    CreditTally tally;
    tally.userId = Morvik::CreditServerMgr::S()->userId();
    if (tally.userId.empty()) {
        t.Fail(CreditTallyProblem(tally));
        return std::nullopt;
    }
    // An answer still under way could change the balance between reading the panel and asking the
    // server, so the panel is read only once none is pending.
    if (!t.WaitReal("the credit requests to be answered", [] { return engine::WebClient::get().pending() == 0; }))
        return std::nullopt;
    Morvik::UIMgr* ui = Morvik::UIMgr::Live();
    auto* main = ui ? dynamic_cast<Game::MainPanel*>(ui->FindPanel(Game::UIID::MainPanel)) : nullptr;
    if (!main || !main->m_TmpServerCoin) {
        t.Fail("the main panel is not open");
        return std::nullopt;
    }
    tally.shown = main->m_TmpServerCoin->text();

    Morvik::CreditHttpHandler client(Morvik::CreditServerMgr::S()->uuId());
    bool answered = false;
    client.GetUserInfo(tally.userId, [&](const P::UserDataReceive& answer) {
        answered = true;
        // On an error code the balance stays unset, which CreditTallyProblem reports as its own
        // problem.
        if (answer.code == 0 && answer.data) tally.balance = answer.data->coin;
    });
    if (!t.WaitReal("the server's balance", [&] { return answered; })) return std::nullopt;
    return tally;
}

bool CheckCreditBalance(Tour& t, const std::function<void(const Ledger&, const DayEnd&)>& record) {
    const std::optional<CreditTally> read = ReadCreditTally(t);
    if (!read) return false;
    const CreditTally& tally = *read;
    const std::optional<Ledger> ledger = ReadLedger(t, tally.userId);
    if (!ledger) return false;

    DayEnd end;
    end.day = TodayOnServer(t);
    end.balance = tally.balance;
    for (const std::string& toast : t.Toasts())
        if (IsSuccessToast(toast)) end.successToasts.push_back(toast);
    // Called before the judging, so the caller gets the ledger and the day's end even when the
    // check then fails.
    if (record) record(*ledger, end);

    std::vector<std::string> problems = LedgerProblems(*ledger, end);
    // The panel's mismatch goes ahead of the ledger's problems in the joined message.
    if (const std::string shown = CreditTallyProblem(tally); !shown.empty()) problems.insert(problems.begin(), shown);
    if (!problems.empty()) {
        std::string all;
        for (const std::string& p : problems) all += (all.empty() ? "" : "; ") + p;
        return t.Fail(all);
    }
    t.Note("the day's cash: " + tally.shown + ", the credit server's balance of user " + tally.userId + ", paid by " +
           std::to_string(ledger->payments.size()) + " missions less " + std::to_string(ledger->withdrawals.size()) +
           " withdrawals; " + std::to_string(end.successToasts.size()) + " toasts of success today");
    return true;
}

std::string TodayOnServer(Tour& t) {
    // The server's day is UTC+8.
    const std::int64_t ms = t.runtime().clock().utc_now_ms() + 8LL * 3600 * 1000;
    // The shifted time is read as if it were UTC, which yields the server's date: 16:30 UTC on 1
    // January becomes 00:30 on 2 January.
    const engine::DateTime d = engine::to_utc_date_time(ms);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, d.day);
    return text;
}

// Matches anywhere in the text. The withdrawal's phrase lacks the word for success, so it needs
// its own test.
bool IsSuccessToast(std::string_view text) {
    return text.find("成功") != std::string_view::npos || text.find("提现已经提审") != std::string_view::npos;
}

}  // namespace Tallowin::Tour
