#pragma once
// A configuration asset's list of clips with numbered variants
// ("step_1", "step_2"), looked up by name or drawn at random.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

namespace Morvik {

class AudioClipData {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    const std::vector<Clip>& audioClipList() const { return m_AudioClipList; }
    void set_audioClipList(std::vector<Clip> list) {
        m_AudioClipList = std::move(list);
        m_ClipMap.reset();
    }
    bool isEmpty() const { return m_AudioClipList.empty(); }

    // Null outside the list.
    Clip GetAudioClip(int index) const;
    // A clip at RandomHelper.Range(0, count); null for an empty list.
    Clip GetRandomClip() const;
    // Ignores a null clip and a name already mapped. Before the map is
    // first built it starts a new, empty list.
    void AddAudioClip(const Clip& clip);
    void ClearAllData();
    // From the last clip to the first, skipping empty entries.
    void BuildMap();
    Clip Find(const std::string& clipName);
    // By the number after the last "_" of each name; names without one compare equal.
    void SortAsFileName();

private:
    std::vector<Clip> m_AudioClipList;
    std::optional<std::map<std::string, Clip>> m_ClipMap;
};

}  // namespace Morvik
