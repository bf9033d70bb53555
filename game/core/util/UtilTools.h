#pragma once
// Small game-side tools: an active-flag setter that writes only on change,
// random picks and shuffles, the end of the current hour, day, week, month,
// quarter or year, stepped random ranges, level formulas on big integers,
// and a few small singletons kept for later use.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/core/helpers/BigInteger.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/core/time/DateTime.h"

namespace engine {
class SkeletonAnimation;
}

namespace Tallowin::Game {

enum class TimeType { Hours = 0, Day = 1, Week = 2, Month = 3, Season = 4, Year = 5 };

class UtilTools {
public:
    // Writes the object's own active flag only when it differs.
    static void SetObjActive(engine::GameObject* obj, bool isActive);
    // Plays animName on track 0; callBack runs each time that entry completes
    // (every loop), and its listener goes once another entry replaced it.
    static void PlaySkeletonAnimation(engine::SkeletonAnimation* anim, const std::string& animName, bool loop,
                                      std::function<void()> callBack);

    // Number different values from [minNum, maxNum); empty (logged) when the range holds fewer.
    static std::vector<int> GetRandomArray(int Number, int minNum, int maxNum);
    // sum values of lst drawn without putting back; none (logged) when lst holds fewer.
    static std::optional<std::vector<int>> GetRandomArray(const std::vector<int>& lst, int sum);
    static std::vector<int> GetDisturbArray(const std::vector<int>& lst);
    // The values that occur once, from the last element to the first.
    static std::vector<int> RemoveAllSame(const std::vector<int>& lst);

    // The start of the next period after now (the next hour, or midnight
    // after the period's last day; a week ends on Sunday night).
    static Morvik::DateTime GetTimeEndByType(TimeType timeType, const Morvik::DateTime& now);
    // That moment as UTC seconds since 1970, in decimal text; now is local time.
    static std::string GetTimeEndTsByType(TimeType timeType, const Morvik::DateTime& now);
};

class CustomRandomHelper {
public:
    // A random step of step from min up to max.
    static int Range(int min, int max, int step);
    static float Range(float min, float max, float step);
};

class FormulaCaculator {
public:
    // The value of level formula type at lvl; 0 for an unknown type or too few arguments.
    static Morvik::BigInteger CalcFormulaVal(int type, int lvl, const std::vector<Morvik::BigInteger>* args);
};

class GlobalStateMgr : public Morvik::TSingleton<GlobalStateMgr> {
public:
    using OnAutoModeStart = std::function<void()>;
    void OnSingletonInit() override {}

    void AutoMergeStart();
    void AutoMergeEnd() {}
    void Tick(float) {}
    bool autoMerge() const { return m_AtuoMerge; }

    OnAutoModeStart onAutoModeStart;

private:
    bool m_AtuoMerge = false;
};

// Runs the first action handed to it, on a fifth frame; at most one ever runs.
class NewsHandle : public Morvik::TSingleton<NewsHandle> {
public:
    using Action = std::function<void()>;
    void OnSingletonInit() override {}

    int GetActionId() { return ++m_ActionId; }
    void AddAction(Action ac, int actionId) { m_DicAction[actionId] = std::move(ac); }
    void HandleEvent() {}
    void Update(std::int64_t frameCount);
    bool hasRun() const { return static_cast<bool>(m_Action); }

private:
    std::map<int, Action> m_DicAction;
    int m_ActionId = 0;
    Action m_Action;
};

class testclass {};

}  // namespace Tallowin::Game
