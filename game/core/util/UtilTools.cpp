/*
 * Draws random integers, finds the end of calendar periods, computes level values on big integers,
 * and holds an animation starter and two small singletons. The random functions draw through
 * RandomHelper::Range, whose integer form leaves out the upper bound, so a container's size can be
 * passed directly. GetTimeEndTsByType takes the local moment from GetTimeEndByType and then
 * converts it to UTC.
 */
#include "game/core/util/UtilTools.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <unordered_map>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene/Runtime.h"
#include "framework/core/helpers/RandomHelper.h"
#include "framework/core/log/Log.h"

namespace Tallowin::Game {

using Morvik::BigInteger;
using Morvik::DateTime;
using Morvik::RandomHelper;

void UtilTools::SetObjActive(engine::GameObject* obj, bool isActive) {
    if (obj && obj->active_self() != isActive) obj->set_active(isActive);
}

void UtilTools::PlaySkeletonAnimation(engine::SkeletonAnimation* anim, const std::string& animName, bool loop,
                                      std::function<void()> callBack) {
    if (!anim || !anim->state()) return;
    engine::AnimationState* state = anim->state();
    engine::TrackEntry* entry = state->set_animation(0, animName, loop);
    if (!entry || !callBack) return;
    const std::uint64_t id = entry->id();
    // The listener's id is known only after the closure has been built. The shared integer lets
    // the closure see it later; an int captured by value would stay 0.
    auto listener = std::make_shared<int>(0);
    *listener = state->add_complete_listener([state, id, listener, callBack](const engine::TrackEntry& done) {
        if (done.id() == id) {
            callBack();
            return;
        }
        // Ids are taken to grow with each new entry, so a larger one completing on track 0 means
        // this animation was replaced.
        if (done.track_index() == 0 && done.id() > id) state->remove_complete_listener(*listener);
    });
}

std::vector<int> UtilTools::GetRandomArray(int Number, int minNum, int maxNum) {
    std::vector<int> out;
    if (Number <= 0) return out;
    // Widened because a range such as -2000000000 to 2000000000 overflows an int. Without this
    // test the loop below could never collect enough distinct values and would not end.
    if (static_cast<std::int64_t>(maxNum) - minNum < Number) {
        Morvik::Log::e("GetRandomArray: {0} different values asked of [{1}, {2})", Number, minNum, maxNum);
        return out;
    }
    std::set<int> seen;
    while (static_cast<int>(out.size()) < Number) {
        const int value = RandomHelper::Range(minNum, maxNum);
        if (seen.insert(value).second) out.push_back(value);
    }
    return out;
}

std::optional<std::vector<int>> UtilTools::GetRandomArray(const std::vector<int>& lst, int sum) {
    if (static_cast<int>(lst.size()) < sum) {
        Morvik::Log::e("tempLst.Count = {0}  sum = {1}", lst.size(), sum);
        return std::nullopt;
    }
    std::vector<int> rest = lst;
    std::vector<int> out;
    for (int i = 0; i < sum; ++i) {
        const int at = RandomHelper::Range(0, static_cast<int>(rest.size()));
        out.push_back(rest[static_cast<size_t>(at)]);
        rest.erase(rest.begin() + at);
    }
    return out;
}

std::vector<int> UtilTools::GetDisturbArray(const std::vector<int>& lst) {
    std::vector<int> rest = lst;
    std::vector<int> out;
    while (!rest.empty()) {
        const int at = RandomHelper::Range(0, static_cast<int>(rest.size()));
        out.push_back(rest[static_cast<size_t>(at)]);
        rest.erase(rest.begin() + at);
    }
    return out;
}

// Counts first, then walks backwards: {1, 2, 2, 3} gives {3, 1}, since both copies of a repeated
// value are dropped.
std::vector<int> UtilTools::RemoveAllSame(const std::vector<int>& lst) {
    std::unordered_map<int, int> counts;
    for (int v : lst) ++counts[v];
    std::vector<int> out;
    for (auto it = lst.rbegin(); it != lst.rend(); ++it)
        if (counts[*it] == 1) out.push_back(*it);
    return out;
}

DateTime UtilTools::GetTimeEndByType(TimeType timeType, const DateTime& now) {
    auto midnightAfter = [](const DateTime& day) { return day.Date().AddDays(1).value_or(day); };
    auto lastDayOfMonth = [](int year, int month) {
        // The last day is the day before the next month's first, which covers leap years without a
        // table. December must step into the next year.
        const int nextYear = month == 12 ? year + 1 : year;
        const int nextMonth = month == 12 ? 1 : month + 1;
        const DateTime first = DateTime::FromDate(nextYear, nextMonth, 1).value_or(DateTime());
        return first.AddDays(-1).value_or(first);
    };
    switch (timeType) {
        case TimeType::Hours: {
            const DateTime hour = DateTime::FromDate(now.Year(), now.Month(), now.Day(), now.Hour()).value_or(now);
            return hour.Add(Morvik::TimeSpan(Morvik::TimeSpan::TicksPerHour)).value_or(hour);
        }
        case TimeType::Day: return midnightAfter(now);
        case TimeType::Week: return midnightAfter(now.AddDays(7 - now.DayOfWeek()).value_or(now));
        case TimeType::Month: return midnightAfter(lastDayOfMonth(now.Year(), now.Month()));
        // Integer division finds the quarter's last month: May gives (5 - 1) / 3 * 3 + 3 = 6.
        case TimeType::Season: return midnightAfter(lastDayOfMonth(now.Year(), (now.Month() - 1) / 3 * 3 + 3));
        case TimeType::Year: return midnightAfter(lastDayOfMonth(now.Year(), 12));
    }
    return now;
}

std::string UtilTools::GetTimeEndTsByType(TimeType timeType, const DateTime& now) {
    const DateTime end = GetTimeEndByType(timeType, now);
    const std::int64_t localSeconds = (end - DateTime::Epoch()).Ticks() / Morvik::TimeSpan::TicksPerSecond;
    const engine::Clock& clock = engine::Runtime::get().clock();
    // The zone's offset at that moment, read from an estimate of it in UTC.
    const int offset = clock.utc_offset_seconds(localSeconds * 1000);
    // The first lookup treated local time as UTC and may land on the wrong side of a clock change,
    // so the offset is read again at the corrected moment. At a steady +8 hours, 86400 becomes
    // 57600.
    const int offsetThen = clock.utc_offset_seconds((localSeconds - offset) * 1000);
    return std::to_string(localSeconds - offsetThen);
}

int CustomRandomHelper::Range(int min, int max, int step) {
    if (step == 0) return min;
    // A partial last step is dropped: 0 to 10 by 3 gives n = 3, and the + 1 below keeps that step
    // reachable, so the results are 0, 3, 6 or 9.
    const int n = (max - min) / step;
    return min + step * RandomHelper::Range(0, n + 1);
}

float CustomRandomHelper::Range(float min, float max, float step) {
    if (step == 0) return min;
    const int n = static_cast<int>((max - min) / step);
    return min + step * static_cast<float>(RandomHelper::Range(0, n + 1));
}

namespace {

// A single-precision value written out whole and read back as a big integer.
BigInteger FloatToBig(float value) {
    if (!std::isfinite(value)) return BigInteger(0);
    char buffer[64];
    // Truncation comes first because %.0f rounds: 2.7 must give 2, not 3. The largest float has 39
    // digits, so the buffer holds it.
    std::snprintf(buffer, sizeof buffer, "%.0f", std::trunc(static_cast<double>(value)));
    return BigInteger::Parse(buffer).value_or(BigInteger(0));
}

}  // namespace

BigInteger FormulaCaculator::CalcFormulaVal(int type, int lvl, const std::vector<BigInteger>* args) {
    if (!args) return BigInteger(0);
    const auto& a = *args;
    auto needs = [&](size_t n) { return a.size() >= n; };
    switch (type) {
        case 1:
            if (!needs(2)) break;
            return a[0] + BigInteger(lvl) * a[1];
        case 2: {
            if (!needs(3)) break;
            BigInteger sum = a[0];
            // With a = {10, 5, 2} and lvl 3 this adds 5, 7 and 9 to 10, giving 31.
            for (int n = 0; n < lvl; ++n) sum += a[1] + BigInteger(n) * a[2];
            return sum;
        }
        case 3: {
            if (!needs(3)) break;
            const float exponent = std::strtof(a[1].ToString().c_str(), nullptr);
            const float p = std::pow(static_cast<float>(lvl + 1), exponent);
            return (FloatToBig(p) + a[2]) * a[0];
        }
        case 4: {
            if (!needs(2)) break;
            BigInteger sum = a[0];
            for (int k = lvl; k >= 0; --k) {
                const float kf = static_cast<float>(k);
                // This is (k + 1)^4 - k^4, so the terms telescope: at lvl 1 they are 15 and 1,
                // together 2^4. Float rounding enters once t outgrows single precision.
                const float t = 4 * kf * kf * kf + 6 * kf * kf + 4 * kf + 1;
                sum += a[1] * FloatToBig(t);
            }
            return sum;
        }
        case 7: {
            if (!needs(3)) break;
            const BigInteger l(lvl);
            // The closed form of case 2, one level lower: a = {10, 5, 2} at lvl 4 gives 10 + 15 +
            // 6 = 31. Neighbouring factors make an even product, so the halving is exact.
            return a[0] + a[1] * (l - BigInteger(1)) +
                   a[2] * ((l - BigInteger(1)) * (l - BigInteger(2))) / BigInteger(2);
        }
        default: break;
    }
    return BigInteger(0);
}

// GlobalStateMgr, NewsHandle

void GlobalStateMgr::AutoMergeStart() {
    m_AtuoMerge = true;
    if (onAutoModeStart) onAutoModeStart();
}

void NewsHandle::Update(std::int64_t frameCount) {
    if (frameCount % 5 != 0 || m_DicAction.empty() || m_Action) return;
    // The map is ordered by id, so the smallest id wins. Storing the action before the call makes
    // hasRun() true inside it and stops later frames at the test above.
    m_Action = m_DicAction.begin()->second;
    if (m_Action) m_Action();
}

}  // namespace Tallowin::Game
