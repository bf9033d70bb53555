/*
 * Builds the panel and page records and stores them under two indexes. The id map owns the
 * records; the name map only points into it, which holds because records are never removed. In
 * bundle mode a record's name is converted for loading while the registered name is kept aside for
 * resourcesPath.
 */
#include "framework/ui/panels/UIDataTable.h"

#include "framework/core/log/Log.h"
#include "framework/core/log/TextFormat.h"
#include "framework/resources/files/FilePath.h"

namespace Morvik {

// The short form describes a singleton with no closed instance kept.
UIData::UIData(int uiID, UIClassType type, std::string name, bool abMode)
    : UIData(uiID, std::move(type), std::move(name), true, 0, abMode) {}

UIData::UIData(int uiID, UIClassType type, std::string name, bool singleton, int cacheCount, bool abMode)
    : m_Name(std::move(name)),
      m_RegisteredName(m_Name),
      m_UIID(uiID),
      m_PanelClassType(std::move(type)),
      m_CacheCount(cacheCount),
      m_IsSingleton(singleton),
      m_IsABMode(abMode) {
    if (m_IsABMode) m_Name = PathHelper::FullAssetPath2Name(m_Name);
}

std::string UIData::fullPath() const {
    // The converted bundle name is loaded as it stands, without the prefix.
    if (m_IsABMode) return m_Name;
    return Format(prefixPath(), m_Name);
}

std::string UIData::resourcesPath() const { return Format(prefixPath(), m_RegisteredName); }

void UIData::ProcessNameAsABMode() {
    if (m_IsABMode) m_Name = PathHelper::FullAssetPath2Name(m_Name);
}

std::string UIData::GenerateShortName(const std::string& name) {
    const std::size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

UIDataTable::Maps& UIDataTable::State() {
    // Lives until the process ends, like the records it holds.
    static Maps* maps = new Maps();
    return *maps;
}

void UIDataTable::Add(std::unique_ptr<UIData> data) {
    if (!data) return;
    Maps& maps = State();
    if (maps.m_UIDataMap.contains(data->uiID())) {
        Log::w("Already Add UIData:" + std::to_string(data->uiID()));
        return;
    }
    // Taken before the move below, which leaves data empty.
    UIData* record = data.get();
    maps.m_UIDataMap.emplace(record->uiID(), std::move(data));
    // The name index holds one record per short name: the first one keeps it.
    const std::string shortName = record->shortName();
    // A clash affects only the name index. Outside bundle mode, "A/Shop" and "B/Shop" share
    // "Shop": the name finds the first, while both stay reachable by id.
    if (!maps.m_UINameDataMap.emplace(shortName, record).second)
        Log::w("Already Add UIData Name:" + shortName + " UIID:" + std::to_string(record->uiID()));
}

UIData* UIDataTable::GetByID(int uiID) {
    Maps& maps = State();
    auto it = maps.m_UIDataMap.find(uiID);
    return it == maps.m_UIDataMap.end() ? nullptr : it->second.get();
}

std::vector<const UIData*> UIDataTable::All() {
    std::vector<const UIData*> all;
    for (const auto& [id, data] : State().m_UIDataMap) all.push_back(data.get());
    return all;
}

UIData* UIDataTable::Get(const std::string& name) {
    Maps& maps = State();
    auto it = maps.m_UINameDataMap.find(name);
    return it == maps.m_UINameDataMap.end() ? nullptr : it->second;
}

int UIDataTable::PanelName2UIID(const std::string& name) {
    UIData* data = Get(name);
    // An unknown name gives -1.
    return data ? data->uiID() : -1;
}

}  // namespace Morvik
