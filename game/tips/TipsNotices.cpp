/*
 * Fills tip views from a request whose slot 0 is the kind and whose later slots carry the content,
 * and wires their buttons to leave through RecycleSelf. The views come from a pool, so one object
 * can run Init for many showings, and the content and counters of the last showing have to be
 * overwritten there. The countdown's timer and the quit tip's key listener live outside their
 * views; m_Timer and m_Listening record whether one is held, so that it is not taken twice or
 * given back twice.
 */
#include "game/tips/TipsNotices.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/time/DateTime.h"
#include "framework/core/time/Timer.h"
#include "framework/ui/panels/UIMgr.h"
#include "game/core/base/HttpTime.h"
#include "game/core/data/PlayerInfoData.h"
#include "game/tips/TipsArgs.h"

namespace Tallowin::Game {

void TipsCommon::Init(TipsPanel* host, const Morvik::EventParams& parm) {
    TipsAnimBase::Init(host, parm);
    // Slot 0 holds the kind, so the title is slot 1 and the text slot 2. A missing one becomes an
    // empty string, which also clears what an earlier showing left in the label.
    if (m_TmpTitle) m_TmpTitle->set_text(tips_args::Text(parm, 1).value_or(""));
    if (m_TmpDesc) m_TmpDesc->set_text(tips_args::Text(parm, 2).value_or(""));
    Wire(m_BtnClose.get(), [this] { RecycleSelf(); });
    Wire(m_BtnOk.get(), [this] { RecycleSelf(); });
}

// Extends the base table, so the fields of TipsAnimBase stay in it next to the ones added here.
engine::FieldTable TipsCommon::Fields() {
    engine::FieldTable fields = TipsAnimBase::Fields();
    fields.push_back(engine::field("m_TmpTitle", &TipsCommon::m_TmpTitle));
    fields.push_back(engine::field("m_TmpDesc", &TipsCommon::m_TmpDesc));
    fields.push_back(engine::field("m_BtnClose", &TipsCommon::m_BtnClose));
    fields.push_back(engine::field("m_BtnOk", &TipsCommon::m_BtnOk));
    return fields;
}

void TipsWithrawWarning::Init(TipsPanel* host, const Morvik::EventParams& parm) {
    TipsAnimBase::Init(host, parm);
    Wire(m_BtnClose.get(), [this] { RecycleSelf(); });
    Wire(m_BtnClose2.get(), [this] { RecycleSelf(); });
    // A countdown still running from an earlier Init has to go first: m_Timer is overwritten
    // below, and the old id could then no longer be cancelled.
    CancelTimer();
    const Morvik::DateTime now = Morvik::DateTime::LocalNow();
    // Seconds left in the local day: at 23:59:30 it is 86400 - 86370 = 30, and at exactly 00:00:00
    // a full 86400, so it does not start at 0.
    const int offset = 86400 - (now.Hour() * 3600 + now.Minute() * 60 + now.Second());
    ShowCD(offset);
    m_Ticks = 0;
    // The shown value comes from counting ticks, not from reading the clock again: with an offset
    // of 30 the first tick shows 29 and the thirtieth 0. The callback holds a bare this, which is
    // why the timer must be cancelled before the view is hidden or destroyed.
    if (Morvik::Timer* timer = Morvik::Timer::S())
        m_Timer = timer->Post2Really(Morvik::Run<int>([this, offset](int) { ShowCD(offset - ++m_Ticks); }), 1, offset);
}

void TipsWithrawWarning::ShowCD(int sum) {
    if (m_TmpCD) m_TmpCD->set_text(Morvik::Format("{0}<size=25>后</size>", HttpTime::FormatTimeEx3(sum)));
}

void TipsWithrawWarning::CancelTimer() {
    // -1 means no timer is held, so Init, OnHidden and OnDestroy can all call this in any order.
    if (m_Timer < 0) return;
    // The timer service is touched only while a runtime exists; during teardown the id is simply
    // dropped.
    if (engine::Runtime::current())
        if (Morvik::Timer* timer = Morvik::Timer::S()) timer->Cancel(m_Timer);
    m_Timer = -1;
}

void TipsWithrawWarning::OnDestroy() {
    CancelTimer();
    TipsAnimBase::OnDestroy();
}

engine::FieldTable TipsWithrawWarning::Fields() {
    engine::FieldTable fields = TipsAnimBase::Fields();
    fields.push_back(engine::field("m_BtnClose", &TipsWithrawWarning::m_BtnClose));
    fields.push_back(engine::field("m_BtnClose2", &TipsWithrawWarning::m_BtnClose2));
    fields.push_back(engine::field("m_TmpCD", &TipsWithrawWarning::m_TmpCD));
    return fields;
}

void TipsInvite::Init(TipsPanel* host, const Morvik::EventParams& parm) {
    TipsAdsAnimBase::Init(host, parm);
    // The goal of the invitation, 0 if the request has none; the progress text and the bar below
    // both depend on it.
    m_InviteSum = tips_args::Int(parm, 1).value_or(0);
    Wire(m_BtnClose.get(), [this] { RecycleSelf(); });
    Wire(m_BtnInvite.get(), [this] {
        RecycleSelf();
        if (Morvik::UIMgr* ui = Morvik::UIMgr::S()) ui->OpenTopPanel(CREDIT_TONG_INFO_PANEL);
    });
    if (m_TmpDesc) m_TmpDesc->set_text(tips_args::Text(parm, 2).value_or(""));
    PlayerInfoData* player = PlayerInfoMgr::data();
    // Without a player record the progress counts as no friends invited.
    const int friends = player ? player->oneLevelFriend : 0;
    // One short of the goal at most: the last invitation is still to come.
    const int shown = friends < m_InviteSum ? friends : m_InviteSum - 1;
    // With a goal of 5, 3 friends show as 3/5, while 5 or 7 friends both show as 4/5.
    if (m_TmpProgress) m_TmpProgress->set_text(Morvik::Format("{0}/{1}", shown, m_InviteSum));
    if (m_ImgProgress) {
        // The casts keep the fraction, since 4 / 5 in integers would be 0 and not 0.8. A goal of 0
        // gives an empty bar instead of a division by zero.
        const float fill = m_InviteSum != 0 ? static_cast<float>(shown) / static_cast<float>(m_InviteSum) : 0.0f;
        m_ImgProgress->set_fill_amount(std::clamp(fill, 0.0f, 1.0f));
    }
}

engine::FieldTable TipsInvite::Fields() {
    engine::FieldTable fields = TipsAdsAnimBase::Fields();
    fields.push_back(engine::field("m_BtnClose", &TipsInvite::m_BtnClose));
    fields.push_back(engine::field("m_BtnInvite", &TipsInvite::m_BtnInvite));
    fields.push_back(engine::field("m_TmpDesc", &TipsInvite::m_TmpDesc));
    fields.push_back(engine::field("m_TmpProgress", &TipsInvite::m_TmpProgress));
    fields.push_back(engine::field("m_ImgProgress", &TipsInvite::m_ImgProgress));
    return fields;
}

// Takes no content from the request; only the close button needs wiring.
void TipsClockRule::Init(TipsPanel* host, const Morvik::EventParams& parm) {
    TipsAnimBase::Init(host, parm);
    Wire(m_BtnClose.get(), [this] { RecycleSelf(); });
}

engine::FieldTable TipsClockRule::Fields() {
    engine::FieldTable fields = TipsAnimBase::Fields();
    fields.push_back(engine::field("m_BtnClose", &TipsClockRule::m_BtnClose));
    return fields;
}

void TipsBack::OnCreate() {
    // Captures nothing of the view, and the event is sent even if there is no runtime to quit.
    Wire(m_BtnOK.get(), [] {
        if (engine::Runtime* runtime = engine::Runtime::current()) runtime->application().quit();
        Morvik::AnalyticsHub::CustomEvent("tips_back", "quit_app");
    });
    Wire(m_BtnClose.get(), [this] { CloseSelf(); });
    Wire(m_BtnBack.get(), [this] { CloseSelf(); });
}

void TipsBack::Init(TipsPanel* host, const Morvik::EventParams& parm) {
    TipsBase::Init(host, parm);
    Morvik::AnalyticsHub::CustomEvent("tips_back", "open");
    // Init may run again while the listener is still registered; the flag keeps it to one
    // registration, so one key press gives one call.
    if (!m_Listening) {
        Morvik::EventSystem::S()->Register(Morvik::EngineEventID::BackKeyDown,
                                           Morvik::OnEvent(this, &TipsBack::OnBackKey));
        m_Listening = true;
    }
}

// BackButton is null for this tip, so TipsPanel::OnBackKeyDown does nothing while it is on top and
// the key is handled here alone.
void TipsBack::OnBackKey(int, const Morvik::EventParams&) { CloseSelf(); }

void TipsBack::StopListening() {
    if (!m_Listening) return;
    // Must name the same object and method as the Register call in Init, or the two would not
    // match.
    Morvik::EventSystem::S()->UnRegister(Morvik::EngineEventID::BackKeyDown,
                                         Morvik::OnEvent(this, &TipsBack::OnBackKey));
    m_Listening = false;
}

void TipsBack::CloseSelf() {
    // The listener goes before the view returns to the pool, otherwise a back key press would
    // still reach a tip no longer shown.
    StopListening();
    RecycleSelf();
}

engine::FieldTable TipsBack::Fields() {
    return {engine::field("m_TrsScale", &TipsBack::m_TrsScale), engine::field("m_BtnOK", &TipsBack::m_BtnOK),
            engine::field("m_BtnClose", &TipsBack::m_BtnClose), engine::field("m_BtnBack", &TipsBack::m_BtnBack)};
}

}  // namespace Tallowin::Game
