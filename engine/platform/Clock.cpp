/*
 * Converts between UTC milliseconds and calendar time through the C library's tm functions, and
 * keeps the frame times of both clocks. On each frame begin_frame takes one monotonic reading from
 * the subclass and turns the step since the last one into deltas and running totals. Wall time is
 * read separately, so a jump of the wall clock leaves the deltas alone. For a ManualClock,
 * step_if_idle must come before begin_frame, or the frame misses its step.
 */
#include "engine/platform/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

DateTime from_tm(const std::tm& tm, int ms, int offset) {
    DateTime d;
    d.year = tm.tm_year + 1900;
    d.month = tm.tm_mon + 1;
    d.day = tm.tm_mday;
    d.hour = tm.tm_hour;
    d.minute = tm.tm_min;
    d.second = tm.tm_sec;
    d.millisecond = ms;
    d.day_of_week = tm.tm_wday;
    d.day_of_year = tm.tm_yday + 1;
    d.utc_offset_seconds = offset;
    return d;
}

// Division truncates toward zero, so an instant before 1970 can leave a negative remainder.
// Borrowing a second keeps ms in 0-999: -1 becomes second -1 and 999 ms.
void split_ms(std::int64_t utc_ms, std::time_t& seconds, int& ms) {
    std::int64_t s = utc_ms / 1000;
    std::int64_t rest = utc_ms % 1000;
    if (rest < 0) {
        rest += 1000;
        --s;
    }
    seconds = static_cast<std::time_t>(s);
    ms = static_cast<int>(rest);
}

}  // namespace

DateTime to_utc_date_time(std::int64_t utc_ms) {
    std::time_t seconds;
    int ms;
    split_ms(utc_ms, seconds, ms);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    return from_tm(tm, ms, 0);
}

DateTime to_local_date_time(std::int64_t utc_ms, std::optional<int> fixed_offset_seconds) {
    if (fixed_offset_seconds) {
        // Shifts the instant and reads it as UTC: offset 3600 at instant 0 gives 01:00. That
        // reader sets the offset to 0, so the real one is filled in afterwards.
        DateTime d = to_utc_date_time(utc_ms + static_cast<std::int64_t>(*fixed_offset_seconds) * 1000);
        d.utc_offset_seconds = *fixed_offset_seconds;
        return d;
    }
    std::time_t seconds;
    int ms;
    split_ms(utc_ms, seconds, ms);
    std::tm tm{};
    localtime_r(&seconds, &tm);
    return from_tm(tm, ms, static_cast<int>(tm.tm_gmtoff));
}

static std::tm calendar_tm(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    tm.tm_isdst = -1;  // let the zone decide for local times; timegm ignores it
    return tm;
}

// Fields out of range roll over in timegm: month 3, day 0 is the last day of February.
std::int64_t utc_ms_from_date(int year, int month, int day, int hour, int minute, int second, int ms) {
    std::tm tm = calendar_tm(year, month, day, hour, minute, second);
    return static_cast<std::int64_t>(timegm(&tm)) * 1000 + ms;
}

std::int64_t utc_ms_from_local_date(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm = calendar_tm(year, month, day, hour, minute, second);
    return static_cast<std::int64_t>(std::mktime(&tm)) * 1000;
}

void Clock::reset_start() {
    m_real_start = read_monotonic();
    m_real_now = m_real_start;
}

void Clock::begin_frame() {
    double now = read_monotonic();
    if (m_first_frame) {
        m_first_frame = false;
        m_real_now = now;
        m_unscaled_delta = 0;
        m_delta = 0;
    } else {
        double raw = now - m_real_now;
        if (raw < 0) raw = 0;
        m_real_now = now;
        m_unscaled_delta = static_cast<float>(raw);
        // Clamped before scaling: a 0.5 s hitch at scale 2 with the default maximum gives about
        // 0.67 s, while the unscaled delta keeps 0.5 s.
        m_delta = static_cast<float>(std::min<double>(raw, m_max_delta)) * m_time_scale;
    }
    m_unscaled_time += m_unscaled_delta;
    m_time += m_delta;
    ++m_frame_count;
}

int Clock::utc_offset_seconds(std::int64_t utc_ms) const { return to_local_date_time(utc_ms).utc_offset_seconds; }

SystemClock::SystemClock() { reset_start(); }

std::int64_t SystemClock::utc_now_ms() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

double SystemClock::read_monotonic() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// reset_start makes a virtual call to read_monotonic, so it runs here and not in the base
// constructor, where the override is not yet reachable.
ManualClock::ManualClock(std::int64_t start_utc_ms) : m_start_utc_ms(start_utc_ms) { reset_start(); }

void ManualClock::advance(double seconds) {
    if (seconds < 0) seconds = 0;
    m_monotonic += seconds;
    m_wall_offset_seconds += seconds;
    // Set even for zero seconds, so advance(0) makes the next frame stand still.
    m_advanced_since_frame = true;
}

void ManualClock::set_utc_now_ms(std::int64_t ms) {
    m_start_utc_ms = ms;
    m_wall_offset_seconds = 0;
}

std::int64_t ManualClock::utc_now_ms() const {
    // Rounds, because summed steps of 1/60 s can end a hair below a whole millisecond.
    return m_start_utc_ms + static_cast<std::int64_t>(std::llround(m_wall_offset_seconds * 1000.0));
}

DateTime ManualClock::local_now() const { return to_local_date_time(utc_now_ms(), m_fixed_offset); }

int ManualClock::utc_offset_seconds(std::int64_t utc_ms) const {
    return m_fixed_offset ? *m_fixed_offset : Clock::utc_offset_seconds(utc_ms);
}

void ManualClock::step_if_idle() {
    if (!m_advanced_since_frame) advance(m_frame_step);
    // Cleared last, because advance sets the flag itself.
    m_advanced_since_frame = false;
}

}  // namespace engine
