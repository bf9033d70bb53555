/*
 * Moves each submission through a list of entries addressed by id. Submit adds an entry and Send
 * hands it to the HTTP handler, whose outcome returns to Delivered. An unanswered entry is saved
 * and goes to Schedule, whose timer leads through Resend back to Send; any other outcome takes it
 * off the list before its caller hears. Load, run by the constructor, brings the entries of an
 * earlier run into the same loop at Schedule. No lock guards the list, so calls, timers and
 * answers must all come on one thread.
 */
#include "framework/credit/core/CreditKeptSubmits.h"

#include <algorithm>
#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/platform/AtomicFile.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SaveLedger.h"
#include "framework/core/events/EventSystem.h"
#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/persistence/DataClassFiles.h"
#include "framework/core/persistence/EncryptUtil.h"
#include "framework/core/persistence/SaveGuard.h"
#include "framework/core/persistence/SerializeHelper.h"
#include "framework/core/ports/ToastService.h"
#include "framework/core/time/Timer.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/http/CreditHttpConfig.h"
#include "framework/credit/protocol/CreditResponseDataCode.h"

namespace Morvik {
namespace {

using P = CreditHttpPortData;

constexpr double kFirstWait = 5;
constexpr double kLongestWait = 60;
constexpr const char* kLedgerName = "the credit submissions kept for resending";

// Without a runtime the time is 0, which makes every stamp look recent: nothing is given up as too
// old.
std::int64_t NowMs() {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? runtime->clock().utc_now_ms() : 0;
}

// In milliseconds, like the stamps: without a config, 540 s gives 540000.
std::int64_t WindowMs() {
    const CreditHttpConfig* config = CreditHttpConfig::S();
    return static_cast<std::int64_t>((config ? config->m_ResendWindowSeconds : 540) * 1000);
}

// Gives 0 when the stamp is missing or does not start with a number. Against a real clock such an
// entry counts as long expired, so it is given up the first time it is scheduled.
std::int64_t StampOf(const CreditQuery& query) {
    for (const auto& [key, value] : query)
        if (key == P::Common_Params::timestamp) {
            std::int64_t ms = 0;
            std::from_chars(value.data(), value.data() + value.size(), ms);
            return ms;
        }
    return 0;
}

std::string FilePath() { return DataClassFiles::SaveFolder() + CreditKeptSubmits::FILE_NAME; }

}  // namespace

// Load runs in the body, after every member is set up, because it may already schedule timers that
// need m_Self.
CreditKeptSubmits::CreditKeptSubmits() : m_Self(std::make_shared<CreditKeptSubmits*>(this)) { Load(); }

// Its timers and answers still to come find it gone and do nothing.
CreditKeptSubmits::~CreditKeptSubmits() { *m_Self = nullptr; }

void CreditKeptSubmits::Submit(CreditSignedRequest request, const std::string& missionId, bool raiseVerified,
                               Heard heard) {
    Entry entry;
    entry.heard = std::move(heard);
    entry.id = m_NextId++;
    // Read before the next line moves the request away.
    entry.signedMs = StampOf(request.query);
    entry.request = std::move(request);
    entry.missionId = missionId;
    entry.raiseVerified = raiseVerified;
    ++m_Counts.sent;
    ++m_Counts.missions[missionId];
    m_Entries.push_back(std::move(entry));
    Send(m_Entries.back());
}

void CreditKeptSubmits::Send(Entry& entry) {
    CreditServerMgr* facade = CreditServerMgr::S();
    CreditHttpHandler* handler = facade ? facade->httpHandler() : nullptr;
    if (!handler) return;
    entry.inFlight = true;
    // The callback takes the id rather than the entry: the vector may grow or shrink before the
    // answer comes, which would leave a reference dangling.
    std::weak_ptr<CreditKeptSubmits*> self = m_Self;
    const std::int64_t id = entry.id;
    handler->SendMissionSubmit(entry.request, entry.resends > 0,
                               [self, id](CreditDelivery delivery, const P::Mission_Submit::DataReceive* answer,
                                          const engine::WebResponse& response) {
                                   if (auto alive = self.lock(); alive && *alive)
                                       (*alive)->Delivered(id, delivery, answer, response);
                               });
}

void CreditKeptSubmits::Delivered(std::int64_t id, CreditDelivery delivery,
                                  const P::Mission_Submit::DataReceive* answer, const engine::WebResponse& response) {
    Entry* entry = Find(id);
    if (!entry) return;
    entry->inFlight = false;
    if (delivery == CreditDelivery::Unanswered) {
        // Entries loaded from the file are already stored, so the kept count takes in only
        // submissions made in this run, each once.
        if (entry->resends == 0 && !entry->stored) {
            ++m_Counts.kept;
            // The first time the road of a submission that got no answer.
            if (!response.has_reply()) CreditServerMgr::SubmitGotNoReply(entry->missionId, response.error);
        } else if (!response.has_reply()) {
            Log::w("credit: the kept submission of " + entry->missionId +
                   " got no answer again: " + CreditHttpHandler::WithoutQuery(response.error));
        }
        // Saved before scheduling, since Schedule may drop the entry at once and Forget rewrites
        // the file only for entries marked as stored.
        if (!entry->stored) {
            entry->stored = true;
            Save();
        }
        // The waits run 5, 10, 20, 40, then 60 s each time. Schedule may erase the entry, so it
        // must not be touched after this call.
        Schedule(*entry, entry->wait <= 0 ? kFirstWait : std::min(kLongestWait, entry->wait * 2));
        return;
    }
    // A copy, because Forget destroys the entry. Removing it first also means that a caller who
    // submits again from its callback finds the list already settled.
    const Entry done = *entry;
    Forget(id);
    if (delivery == CreditDelivery::Answered && answer)
        Answered(done, *answer);
    else if (done.heard)
        done.heard(nullptr);
}

void CreditKeptSubmits::Answered(const Entry& entry, const P::Mission_Submit::DataReceive& answer) {
    // A zero code without data is not taken as a payment; it falls through to the refusals. On
    // payment the balance is handed over before the event and the callback, so both run after it.
    if (answer.code == 0 && answer.data) {
        ++m_Counts.paid;
        if (entry.resends > 0)
            Log::i("credit: the kept submission of " + entry.missionId + " was paid after " +
                   std::to_string(entry.resends) + (entry.resends == 1 ? " resend" : " resends"));
        if (CreditServerMgr* facade = CreditServerMgr::S()) facade->StoreAnsweredBalance(answer.data->current_coin);
        if (entry.raiseVerified) EventSystem::S()->Send(CreditEventID::OnCreditMissionVerified, *answer.data);
        if (entry.heard) entry.heard(&answer);
        return;
    }
    // A repeat that the server no longer takes: its time stamp fell out of the window.
    if (entry.resends > 0 && answer.code == ToInt(CreditResponseDataCode::CODE_ERR_PARAM)) {
        // The caller hears null here, not the answer. The same code on a first send counts as a
        // plain refusal and is passed on.
        Lose({entry});
        return;
    }
    // A plain submission drops its codes (the transport has logged the refusal).
    ++m_Counts.refused;
    if (entry.heard) entry.heard(&answer);
}

void CreditKeptSubmits::Schedule(Entry& entry, double seconds) {
    entry.wait = seconds;
    // The wait is never shortened to fit the window. If every try failed at once, resends would go
    // at 5, 15, 35, 75 s and then each minute up to 495 s; 45 s of 540 would then be left, less
    // than the next 60, so the entry is given up there.
    const std::int64_t left = entry.signedMs + WindowMs() - NowMs();
    if (left <= static_cast<std::int64_t>(seconds * 1000)) {
        // Copied first, as entry refers into the list that Forget erases from.
        const Entry lost = entry;
        Forget(entry.id);
        Lose({lost});
        return;
    }
    // Quitting: the file keeps it for the next run.
    Timer* timer = Timer::S();
    if (!timer) return;
    std::weak_ptr<CreditKeptSubmits*> self = m_Self;
    const std::int64_t id = entry.id;
    entry.timer = timer->Post2Really(Run<int>([self, id](int) {
                                         if (auto alive = self.lock(); alive && *alive) (*alive)->Resend(id);
                                     }),
                                     static_cast<float>(seconds), 1);
}

void CreditKeptSubmits::Resend(std::int64_t id) {
    Entry* entry = Find(id);
    // The entry may have been settled since the timer was set, and one in flight must not go out
    // twice.
    if (!entry || entry->inFlight) return;
    // The timer has fired, so Forget must not cancel it by its old number.
    entry->timer = -1;
    ++entry->resends;
    ++m_Counts.resent;
    Send(*entry);
}

// Expects copies of entries already off the list, because a callback may submit again and change
// the list during this loop.
void CreditKeptSubmits::Lose(const std::vector<Entry>& entries) {
    if (entries.empty()) return;
    m_Counts.lost += static_cast<int>(entries.size());
    for (const Entry& entry : entries) {
        Log::e("credit: a submission of mission " + entry.missionId +
               " got no answer within the server's window for its time stamp; its payment is lost");
        if (entry.heard) entry.heard(nullptr);
    }
    // Those given up within a moment of each other are told in one word.
    const bool telling = m_Untold > 0;
    // A count above zero means a timer is already running. Two lost now and one more within the
    // second give a single toast that says 3.
    m_Untold += static_cast<int>(entries.size());
    if (telling) return;
    Timer* timer = Timer::S();
    if (!timer) {
        TellLost();
        return;
    }
    std::weak_ptr<CreditKeptSubmits*> self = m_Self;
    timer->Post2Really(Run<int>([self](int) {
                           if (auto alive = self.lock(); alive && *alive) (*alive)->TellLost();
                       }),
                       TELL_AFTER_SECONDS, 1);
}

void CreditKeptSubmits::TellLost() {
    if (m_Untold <= 0) return;
    ToastService::ShowToast(Format(LOST_TEXT, m_Untold));
    // Back to zero, so that the next loss starts a new timer.
    m_Untold = 0;
}

// The pointer holds only until the list next changes. Null means the entry was settled, and late
// answers or timers for it are ignored.
CreditKeptSubmits::Entry* CreditKeptSubmits::Find(std::int64_t id) {
    for (Entry& entry : m_Entries)
        if (entry.id == id) return &entry;
    return nullptr;
}

// The id is taken by value because callers pass the one inside the entry that is erased here.
void CreditKeptSubmits::Forget(std::int64_t id) {
    auto it = std::find_if(m_Entries.begin(), m_Entries.end(), [id](const Entry& e) { return e.id == id; });
    if (it == m_Entries.end()) return;
    const bool stored = it->stored;
    if (it->timer >= 0)
        if (Timer* timer = Timer::S()) timer->Cancel(it->timer);
    m_Entries.erase(it);
    if (stored) Save();
}

void CreditKeptSubmits::Save() {
    if (!SaveGuard::RecordsUsable()) return;
    nlohmann::json list = nlohmann::json::array();
    // Writes the whole list anew; when the last stored entry goes, an empty array replaces the old
    // content. The heard callback cannot be written, so it ends with the run.
    for (const Entry& entry : m_Entries) {
        if (!entry.stored) continue;
        list.push_back({{"path", entry.request.path},
                        {"query", entry.request.query},
                        {"mission", entry.missionId},
                        {"verified", entry.raiseVerified},
                        {"resends", entry.resends}});
    }
    engine::SaveLedger* ledger = engine::SaveLedger::current();
    const std::string folder = DataClassFiles::SaveFolder();
    std::string why;
    if (DataClassFiles::EnsureFolder(folder, &why)) {
        std::optional<std::string> text =
            EncryptUtil::AesStr(list.dump(), SerializeHelper::CipherKey(), SerializeHelper::CipherIV());
        if (!text) {
            why = "cannot encipher the list";
        } else if (engine::FileWriteResult written = engine::AtomicFile::write(FilePath(), *text); !written) {
            why = written.code ? engine::SaveLedger::folder_problem(folder, written.code) : written.error;
        }
    }
    // An empty reason is the only sign of success, so any step added above must fill it when it
    // fails.
    if (!why.empty()) {
        Log::e("credit: the kept submissions could not be written: " + why);
        if (ledger) ledger->not_kept(kLedgerName, why);
        return;
    }
    if (ledger) ledger->kept(kLedgerName);
}

void CreditKeptSubmits::Load() {
    if (!SaveGuard::RecordsUsable()) return;
    std::string error;
    std::optional<std::string> content = engine::AtomicFile::read(FilePath(), error);
    // No content and no error is taken as nothing kept, and passes quietly.
    if (!content) {
        if (!error.empty()) Log::e("credit: the kept submissions cannot be read: " + error);
        return;
    }
    if (content->empty()) return;
    std::optional<std::string> text =
        EncryptUtil::UnAesStr(*content, SerializeHelper::CipherKey(), SerializeHelper::CipherIV());
    // With exceptions off, bad JSON yields a discarded value and a failed decipher yields null.
    // Neither is an array, so one check catches both.
    const nlohmann::json list = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!list.is_array()) {
        Log::e("credit: the kept submissions' file is damaged; set aside");
        std::string aside;
        (void)engine::AtomicFile::set_aside(FilePath(), "damaged", NowMs(), 3, aside);
        return;
    }
    for (const nlohmann::json& item : list) {
        if (!item.is_object()) continue;
        Entry entry;
        // Ids belong to one run: they are not in the file, and loaded entries get new ones.
        entry.id = m_NextId++;
        entry.request.path = item.value("path", std::string());
        entry.missionId = item.value("mission", std::string());
        entry.raiseVerified = item.value("verified", false);
        entry.resends = item.value("resends", 0);
        if (const auto query = item.find("query"); query != item.end() && query->is_array())
            for (const nlohmann::json& pair : *query)
                if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string())
                    entry.request.query.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
        entry.signedMs = StampOf(entry.request.query);
        if (entry.request.path.empty() || entry.request.query.empty()) continue;
        entry.stored = true;
        // A new request must never repeat one of these stamps.
        CreditHttpHandler::StampsAfter(entry.signedMs);
        m_Entries.push_back(std::move(entry));
    }
    if (m_Entries.empty()) return;
    // Those already past the window are told in one word; the rest go again soon.
    std::vector<Entry> lost;
    // With the clock at 1000000 and a window of 540000 the limit is 460000: a stamp of 460000 is
    // given up, 460001 stays. Schedule then still asks for more than its one second.
    const std::int64_t end = NowMs() - WindowMs();
    std::erase_if(m_Entries, [&](const Entry& entry) {
        if (entry.signedMs > end) return false;
        lost.push_back(entry);
        return true;
    });
    // Saved before they are reported, so the next run does not find and report them again.
    if (!lost.empty()) Save();
    Lose(lost);
    if (!m_Entries.empty())
        Log::i("credit: " + std::to_string(m_Entries.size()) + " kept submissions of the last run go again");
    // Ids are collected first because Schedule may erase an entry, which would break a loop
    // running over the list itself.
    std::vector<std::int64_t> ids;
    for (const Entry& entry : m_Entries) ids.push_back(entry.id);
    // Starting from 1 s, later waits double to 2, 4, 8, 16, 32 and then stay at 60. Going through
    // Resend also marks the request as a repeat, so a parameter error then counts as a lost
    // payment.
    for (std::int64_t id : ids)
        if (Entry* entry = Find(id)) Schedule(*entry, 1);
}

}  // namespace Morvik
