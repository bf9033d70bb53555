/*
 * Works out which index of a daily run may be signed, from an index and a date kept in
 * preferences. SignState::Load derives the signable index, where -1 means none, and Sign stores it
 * and closes the day. SignSystem owns the weekly state, creates it on first use, and on a date
 * update has it loaded before sending OnSignStateChange.
 */
#include "game/features/sign/SignSystem.h"

#include <optional>

#include "engine/scene/Preferences.h"
#include "framework/core/events/EngineEventID.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/time/DateTime.h"

namespace Tallowin::Game {

using Morvik::DateTime;

// Members initialise in declaration order, so both keys are built before name is moved from;
// "week" gives "sign_key_week_1298".
SignSystem::SignState::SignState(std::string name, int maxIndex)
    : m_LastSignDayKey(Morvik::Format("sign_key_{0}_1298", name)),
      m_LastSignDayIndexKey(Morvik::Format("signindex_key_{0}_1298", name)),
      m_Name(std::move(name)),
      m_MaxSignIndex(maxIndex) {
    Load();
}

void SignSystem::SignState::StartAfresh() {
    m_LastSignIndex = -1;
    m_SignAbleIndex = 0;
    Save();
}

void SignSystem::SignState::Load() {
    m_LastSignIndex = engine::Preferences::has_key(m_LastSignDayIndexKey)
                          ? engine::Preferences::get_int(m_LastSignDayIndexKey, -1)
                          : -1;
    const std::string text = engine::Preferences::get_string(m_LastSignDayKey);
    std::optional<DateTime> day = text.empty() ? std::nullopt : DateTime::ParseDateText(text);
    if (!day) return StartAfresh();
    // Calendar days, not 24-hour spans: a sign at 23:59 is already 1 day old two minutes later. A
    // stored date ahead of the clock gives less than 1 and blocks signing too.
    const auto days = (DateTime::LocalNow().Date() - day->Date()).Days();
    if (days < 1) {
        m_SignAbleIndex = -1;
        return;
    }
    if (days == 1) {
        // With index 2 stored yesterday, 3 is next; with 6 stored and a maximum of 6, 7 is out of
        // range and the run starts over.
        m_SignAbleIndex = m_LastSignIndex + 1;
        if (m_SignAbleIndex <= m_MaxSignIndex) return;
    }
    // A missed day, or the run is complete.
    StartAfresh();
}

void SignSystem::SignState::Save() {
    engine::Preferences::set_int(m_LastSignDayIndexKey, m_SignAbleIndex);
    engine::Preferences::set_string(m_LastSignDayKey, DateTime::LocalNow().ToDateText());
}

bool SignSystem::SignState::Sign() {
    if (m_SignAbleIndex < 0) return false;
    // Save writes m_SignAbleIndex, so it must run before that is set to -1.
    Save();
    m_LastSignIndex = m_SignAbleIndex;
    m_SignAbleIndex = -1;
    return true;
}

void SignSystem::SignState::Reset() {
    m_LastSignIndex = -1;
    m_SignAbleIndex = 0;
    Save();
}

void SignSystem::SignState::Reset2NextSignDay() {
    engine::Preferences::set_string(m_LastSignDayKey, DateTime::LocalNow().ToDateText());
    Load();
}

SignSystem::~SignSystem() {
    // The listener points at this object, so it must be removed before the object goes.
    if (m_Registered)
        if (Morvik::EventSystem* events = Morvik::EventSystem::S())
            events->UnRegister(Morvik::EngineEventID::OnDateUpdate, Morvik::OnEvent(this, &SignSystem::OnPassDayEvent));
}

void SignSystem::InitSignSystem() {
    if (m_Registered) return;
    m_Registered = Morvik::EventSystem::S()->Register(Morvik::EngineEventID::OnDateUpdate,
                                                      Morvik::OnEvent(this, &SignSystem::OnPassDayEvent));
}

void SignSystem::OnPassDayEvent(int /*key*/, const Morvik::EventParams& /*args*/) {
    // Must be read before weekSignState(), which creates a missing state.
    const bool existed = m_WeekSignState != nullptr;
    SignState& week = weekSignState();  // a new state has just loaded
    if (existed) week.Load();
    Morvik::EventSystem::S()->Send(Morvik::EngineEventID::OnSignStateChange);
}

SignSystem::SignState& SignSystem::weekSignState() {
    if (!m_WeekSignState) m_WeekSignState = std::make_unique<SignState>("week", 6);
    return *m_WeekSignState;
}

}  // namespace Tallowin::Game
