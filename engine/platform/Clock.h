#pragma once
// The one clock of the program. Nothing else reads the system clock: game
// code asks the runtime's clock, and tests install a ManualClock and step it.
#include <cstdint>
#include <optional>

namespace engine {

// A broken-down calendar time.
struct DateTime {
    int year = 1970, month = 1, day = 1;  // month 1-12, day 1-31
    int hour = 0, minute = 0, second = 0, millisecond = 0;
    int day_of_week = 4;         // 0 = Sunday
    int day_of_year = 1;         // 1-366
    int utc_offset_seconds = 0;  // of the zone it was read in
};

// UTC milliseconds since 1970 to calendar time, in UTC or in the local zone
// (the TZ setting of the C library, or a fixed offset).
DateTime to_utc_date_time(std::int64_t utc_ms);
DateTime to_local_date_time(std::int64_t utc_ms, std::optional<int> fixed_offset_seconds = std::nullopt);
// Calendar time in UTC to UTC milliseconds.
std::int64_t utc_ms_from_date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0);
// Local calendar time (C library zone) to UTC milliseconds.
std::int64_t utc_ms_from_local_date(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

class Clock {
public:
    virtual ~Clock() = default;

    // Called by the runtime once at the start of each frame.
    void begin_frame();

    double realtime_since_startup() const { return read_monotonic() - m_real_start; }  // live, not frame-stable
    double time() const { return m_time; }                                             // scaled game time since start
    double unscaled_time() const { return m_unscaled_time; }
    float delta_time() const { return m_delta; }  // scaled, clamped
    float unscaled_delta_time() const { return m_unscaled_delta; }
    float time_scale() const { return m_time_scale; }
    void set_time_scale(float scale) { m_time_scale = scale < 0 ? 0 : scale; }
    std::int64_t frame_count() const { return m_frame_count; }
    void set_maximum_delta_time(float seconds) { m_max_delta = seconds; }

    // Wall time.
    virtual std::int64_t utc_now_ms() const = 0;
    DateTime utc_now() const { return to_utc_date_time(utc_now_ms()); }
    virtual DateTime local_now() const { return to_local_date_time(utc_now_ms()); }
    // Seconds east of UTC at the given instant (C library zone by default).
    virtual int utc_offset_seconds(std::int64_t utc_ms) const;

    // The monotonic reading (seconds) the frame times come from; live between frames.
    virtual double read_monotonic() const = 0;

protected:
    void reset_start();

private:
    double m_real_start = 0;
    double m_real_now = 0;
    double m_time = 0;
    double m_unscaled_time = 0;
    float m_delta = 0;
    float m_unscaled_delta = 0;
    float m_time_scale = 1;
    float m_max_delta = 1.0f / 3.0f;
    std::int64_t m_frame_count = 0;
    bool m_first_frame = true;
};

class SystemClock final : public Clock {
public:
    SystemClock();
    std::int64_t utc_now_ms() const override;
    double read_monotonic() const override;
};

// A clock that moves only when told to. Each frame advances it by the frame
// step (default 1/60 s) unless the test advanced it itself.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t start_utc_ms = 1767225600000 /* 2026-01-01 00:00 UTC */);

    void advance(double seconds);          // moves monotonic and wall time together
    void set_utc_now_ms(std::int64_t ms);  // jumps the wall clock only
    void set_frame_step(double seconds) { m_frame_step = seconds; }
    double frame_step() const { return m_frame_step; }
    // Fixes the local zone to an offset instead of the C library's zone.
    void set_fixed_utc_offset(std::optional<int> seconds) { m_fixed_offset = seconds; }

    std::int64_t utc_now_ms() const override;
    double read_monotonic() const override { return m_monotonic; }
    DateTime local_now() const override;
    int utc_offset_seconds(std::int64_t utc_ms) const override;

    // Called by the runtime before begin_frame: steps one frame unless
    // advance() was called since the last frame.
    void step_if_idle();

private:
    double m_monotonic = 0;
    double m_wall_offset_seconds = 0;
    std::int64_t m_start_utc_ms;
    double m_frame_step = 1.0 / 60.0;
    bool m_advanced_since_frame = false;
    std::optional<int> m_fixed_offset;
};

}  // namespace engine
