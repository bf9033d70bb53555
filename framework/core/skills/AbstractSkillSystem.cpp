#include "framework/core/skills/AbstractSkillSystem.h"

#include <algorithm>

#include "framework/core/log/Log.h"

namespace Morvik {

SkillInfo* SkillInfo::Allocate() {
    SkillInfo* info = ObjectPool<SkillInfo>::S()->Allocate();
    if (!info) return nullptr;
    info->m_SkillID = ++s_NextSkillID;
    return info;
}

void SkillInfo::OnCacheReset() {
    m_SkillID = -1;
    m_SkillState = SkillState::kUnInit;
    m_Skill = nullptr;
}

void SkillInfo::Recycle2Cache() { ObjectPool<SkillInfo>::S()->Recycle(this); }

AbstractSkill::~AbstractSkill() {
    // Still released: leave the info for the system to drop at its next Update.
    if (m_SkillInfo) {
        m_SkillInfo->set_skill(nullptr);
        m_SkillInfo->set_skillState(SkillState::kRemove);
    }
}

void AbstractSkill::DoSkillRelease(AbstractSkillSystem* system, ISkillReleaser* releaser) {
    m_RunTime = 0;
    m_SkillSystem = system;
    m_SkillReleaser = releaser;
    OnSkillRelease();
    if (m_SkillReleaser) m_SkillReleaser->OnSkillRelease(this);
}

void AbstractSkill::DoSkillRemove() {
    OnSkillRemove();
    if (m_SkillReleaser) m_SkillReleaser->OnSkillRemove(this);
    m_SkillReleaser = nullptr;
    m_SkillInfo = nullptr;
    m_SkillSystem = nullptr;
}

void AbstractSkill::DoSkillUpdate(float deltaTime) {
    m_RunTime += deltaTime;
    OnSkillUpdate(deltaTime);
}

void AbstractSkill::StopSelf() {
    if (m_SkillSystem) m_SkillSystem->RemoveSkill(this);
}

AbstractSkillSystem::~AbstractSkillSystem() {
    std::vector<SkillInfo*> infos;
    infos.swap(m_SkillInfoList);
    for (auto it = infos.rbegin(); it != infos.rend(); ++it) DoSkillRemove(*it);
    for (SkillInfo* info : infos) info->Recycle2Cache();
}

void AbstractSkillSystem::RegisterSkillFilter(ISkillReleaseFilter* filter) {
    if (!filter || !m_skillFilterMap.insert(filter).second) return;
    m_SkillFilterList.push_back(filter);
}

void AbstractSkillSystem::UnRegisterSkillFilter(ISkillReleaseFilter* filter) {
    if (m_skillFilterMap.erase(filter) == 0) return;
    m_SkillFilterList.erase(std::find(m_SkillFilterList.begin(), m_SkillFilterList.end(), filter));
}

bool AbstractSkillSystem::ReleaseSkill(ISkill* skill, ISkillReleaser* releaser) {
    if (!skill) return false;
    if (skill->skillInfo()) {
        Log::w("Skill Already Release.");
        return false;
    }
    // By index: a filter may unregister filters while it is asked.
    for (std::size_t i = m_SkillFilterList.size(); i-- > 0;) {
        if (i >= m_SkillFilterList.size()) continue;
        if (!m_SkillFilterList[i]->CheckSkillReleaseAble(skill, releaser)) return false;
    }
    SkillInfo* info = SkillInfo::Allocate();
    if (!info) {
        Log::e("Skill Info Pool Exhausted.");
        return false;
    }
    info->set_skill(skill);
    skill->set_skillInfo(info);
    m_SkillInfoList.push_back(info);
    skill->DoSkillRelease(this, releaser);
    return true;
}

void AbstractSkillSystem::DoSkillRemove(SkillInfo* info) {
    info->set_skillState(SkillState::kRemove);
    ISkill* skill = info->skill();
    if (!skill) return;
    // Unlinked first, so a skill that stops itself from its remove hook is not removed twice.
    info->set_skill(nullptr);
    skill->DoSkillRemove();
    if (skill->skillInfo() == info) skill->set_skillInfo(nullptr);
}

void AbstractSkillSystem::RemoveSkill(ISkill* skill) {
    if (!skill) return;
    if (SkillInfo* info = skill->skillInfo()) DoSkillRemove(info);
}

void AbstractSkillSystem::RemoveSkillByReleaser(ISkillReleaser* releaser) {
    if (!releaser) return;
    for (std::size_t i = m_SkillInfoList.size(); i-- > 0;) {
        if (i >= m_SkillInfoList.size()) continue;
        SkillInfo* info = m_SkillInfoList[i];
        if (info->skill() && info->skill()->skillReleaser() == releaser) DoSkillRemove(info);
    }
}

void AbstractSkillSystem::RemoveAllSkill() {
    for (std::size_t i = m_SkillInfoList.size(); i-- > 0;) {
        if (i >= m_SkillInfoList.size()) continue;
        SkillInfo* info = m_SkillInfoList[i];
        if (info->skill()) DoSkillRemove(info);
    }
}

void AbstractSkillSystem::Update(float time) {
    if (m_IsPause) return;
    // By index: skills may release or remove skills while they update.
    for (std::size_t i = m_SkillInfoList.size(); i-- > 0;) {
        if (i >= m_SkillInfoList.size()) continue;
        SkillInfo* info = m_SkillInfoList[i];
        if (info->skillState() == SkillState::kRemove || !info->skill()) {
            DoSkillRemove(info);
            m_SkillInfoList.erase(m_SkillInfoList.begin() + static_cast<std::ptrdiff_t>(i));
            info->Recycle2Cache();
        } else {
            info->skill()->DoSkillUpdate(time);
        }
    }
}

}  // namespace Morvik
