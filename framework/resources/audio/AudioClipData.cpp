/*
 * Keeps an ordered list of clips and, beside it, a map from name to clip. The list serves access
 * by index, random draws and sorting; the map serves Find and keeps AddAudioClip from adding a
 * name twice. The map is built on first need and dropped when a new list is set.
 */
#include "framework/resources/audio/AudioClipData.h"

#include <algorithm>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/text/Numbers.h"
#include "framework/core/helpers/RandomHelper.h"

namespace Morvik {
namespace {

// The number after the last "_", or none.
std::optional<long long> NameNumber(const std::string& name) {
    auto underscore = name.rfind('_');
    if (underscore == std::string::npos) return std::nullopt;
    long long number = 0;
    // "step_12" gives 12, while "step_a" gives none.
    if (!engine::parse_number(std::string_view(name).substr(underscore + 1), number)) return std::nullopt;
    return number;
}

}  // namespace

AudioClipData::Clip AudioClipData::GetAudioClip(int index) const {
    if (index < 0 || index >= static_cast<int>(m_AudioClipList.size())) return nullptr;
    return m_AudioClipList[static_cast<std::size_t>(index)];
}

AudioClipData::Clip AudioClipData::GetRandomClip() const {
    if (m_AudioClipList.empty()) return nullptr;
    return GetAudioClip(RandomHelper::Range(0, static_cast<int>(m_AudioClipList.size())));
}

void AudioClipData::AddAudioClip(const Clip& clip) {
    if (!clip) return;
    if (!m_ClipMap) {
        m_ClipMap.emplace();
        m_AudioClipList.clear();
    }
    if (m_ClipMap->contains(clip->name())) return;
    m_ClipMap->emplace(clip->name(), clip);
    m_AudioClipList.push_back(clip);
}

void AudioClipData::ClearAllData() {
    // An existing map is emptied, not dropped, so later additions go on filling the same map and
    // list.
    if (m_ClipMap) m_ClipMap->clear();
    m_AudioClipList.clear();
}

void AudioClipData::BuildMap() {
    m_ClipMap.emplace();
    // Later writes overwrite earlier ones, so going backwards lets the first clip of a repeated
    // name win, as it does in AddAudioClip.
    for (auto it = m_AudioClipList.rbegin(); it != m_AudioClipList.rend(); ++it)
        if (*it) (*m_ClipMap)[(*it)->name()] = *it;
}

AudioClipData::Clip AudioClipData::Find(const std::string& clipName) {
    if (clipName.empty() || m_AudioClipList.empty()) return nullptr;
    if (!m_ClipMap) BuildMap();
    auto it = m_ClipMap->find(clipName);
    return it == m_ClipMap->end() ? nullptr : it->second;
}

void AudioClipData::SortAsFileName() {
    // Compares numbers, not text, so "step_2" comes before "step_10". The map needs no rebuild,
    // since it does not depend on positions.
    std::stable_sort(m_AudioClipList.begin(), m_AudioClipList.end(), [](const Clip& a, const Clip& b) {
        if (!a || !b) return false;
        auto na = NameNumber(a->name());
        auto nb = NameNumber(b->name());
        if (!na || !nb) return false;
        return *na < *nb;
    });
}

}  // namespace Morvik
