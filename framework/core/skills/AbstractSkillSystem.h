#pragma once
// Runs skills: objects released by a releaser, updated every frame with the
// elapsed time, and removed when they stop themselves, when their releaser
// goes, or when the system is cleared. Each running skill is tracked by a
// pooled SkillInfo with a process-wide id. Removal only marks; the info
// leaves the list at the next Update. Main thread only.
//
// Skills, releasers and filters are owned by their callers. A releaser that
// goes away first calls RemoveSkillByReleaser; a skill destroyed while
// released is simply dropped at the next Update.
#include <set>
#include <vector>

#include "framework/core/pools/ObjectPool.h"

namespace Morvik {

enum class SkillState { kUnInit = 0, kReleased = 1, kRunning = 2, kRemove = 4 };

class ISkill;
class ISkillReleaser;
class AbstractSkillSystem;

class SkillInfo : public ICacheAble, public ICacheType {
public:
    // From the pool, with the next id (the first is 1); null when the pool refuses.
    static SkillInfo* Allocate();
    static void ResetSkillID() { s_NextSkillID = 0; }

    void OnCacheReset() override;
    bool cacheFlag() const override { return m_CacheFlag; }
    void set_cacheFlag(bool flag) override { m_CacheFlag = flag; }
    void Recycle2Cache() override;

    int skillID() const { return m_SkillID; }
    SkillState skillState() const { return m_SkillState; }
    void set_skillState(SkillState state) { m_SkillState = state; }
    ISkill* skill() const { return m_Skill; }
    void set_skill(ISkill* skill) { m_Skill = skill; }

private:
    int m_SkillID = -1;
    SkillState m_SkillState = SkillState::kUnInit;
    ISkill* m_Skill = nullptr;
    bool m_CacheFlag = false;
    static inline int s_NextSkillID = 0;
};

class ISkill {
public:
    virtual ~ISkill() = default;
    virtual SkillInfo* skillInfo() const = 0;
    virtual void set_skillInfo(SkillInfo* info) = 0;
    virtual AbstractSkillSystem* skillSystem() const = 0;
    virtual ISkillReleaser* skillReleaser() const = 0;
    virtual void DoSkillRelease(AbstractSkillSystem* system, ISkillReleaser* releaser) = 0;
    virtual void DoSkillRemove() = 0;
    virtual void DoSkillUpdate(float deltaTime) = 0;
};

class ISkillReleaser {
public:
    virtual ~ISkillReleaser() = default;
    virtual void OnSkillRelease(ISkill* skill) = 0;
    virtual void OnSkillRemove(ISkill* skill) = 0;
};

class ISkillReleaseFilter {
public:
    virtual ~ISkillReleaseFilter() = default;
    virtual int filterSort() const = 0;
    virtual bool CheckSkillReleaseAble(ISkill* skill, ISkillReleaser* releaser) = 0;
};

class AbstractSkill : public ISkill {
public:
    ~AbstractSkill() override;

    SkillInfo* skillInfo() const override { return m_SkillInfo; }
    void set_skillInfo(SkillInfo* info) override { m_SkillInfo = info; }
    AbstractSkillSystem* skillSystem() const override { return m_SkillSystem; }
    ISkillReleaser* skillReleaser() const override { return m_SkillReleaser; }
    float runTime() const { return m_RunTime; }

    void DoSkillRelease(AbstractSkillSystem* system, ISkillReleaser* releaser) override;
    void DoSkillRemove() override;
    void DoSkillUpdate(float deltaTime) override;

    // Asks its system to remove it.
    void StopSelf();

protected:
    virtual void OnSkillUpdate(float deltaTime) { (void)deltaTime; }
    virtual void OnSkillRelease() {}
    virtual void OnSkillRemove() {}

    float m_RunTime = 0;
    SkillInfo* m_SkillInfo = nullptr;
    AbstractSkillSystem* m_SkillSystem = nullptr;
    ISkillReleaser* m_SkillReleaser = nullptr;
};

class AbstractSkillSystem {
public:
    AbstractSkillSystem() = default;
    AbstractSkillSystem(const AbstractSkillSystem&) = delete;
    AbstractSkillSystem& operator=(const AbstractSkillSystem&) = delete;
    // Removes every skill still running and gives the infos back.
    virtual ~AbstractSkillSystem();

    void RegisterSkillFilter(ISkillReleaseFilter* filter);
    void UnRegisterSkillFilter(ISkillReleaseFilter* filter);

    // False for no skill, a skill already released ("Skill Already Release."),
    // or a refusal by a filter (the latest registered is asked first).
    bool ReleaseSkill(ISkill* skill, ISkillReleaser* releaser);
    void RemoveSkill(ISkill* skill);
    void RemoveSkillByReleaser(ISkillReleaser* releaser);
    void RemoveAllSkill();

    // Drops the marked infos and updates the others, from the last released
    // to the first. Nothing while paused.
    void Update(float time);

    bool isPause() const { return m_IsPause; }
    void set_isPause(bool pause) { m_IsPause = pause; }
    const std::vector<SkillInfo*>& skillInfoList() const { return m_SkillInfoList; }

private:
    void DoSkillRemove(SkillInfo* info);

    std::vector<ISkillReleaseFilter*> m_SkillFilterList;
    std::set<ISkillReleaseFilter*> m_skillFilterMap;
    std::vector<SkillInfo*> m_SkillInfoList;
    bool m_IsPause = false;
};

}  // namespace Morvik
