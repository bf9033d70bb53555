#pragma once
// The registry of panels and pages by UI id: where each template lies, the
// class it must carry, whether one instance only may exist, and how many
// closed instances the panel manager keeps. A second index finds a record by
// the template's short name. Filled at start-up, never emptied; main thread.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/ui/panels/UIDefine.h"

namespace Morvik {

// The class a template must carry; empty: no comparison.
using UIClassType = std::optional<std::type_index>;

class UIData {
public:
    UIData(int uiID, UIClassType type, std::string name, bool abMode);
    UIData(int uiID, UIClassType type, std::string name, bool singleton, int cacheCount, bool abMode);
    virtual ~UIData() = default;

    const std::string& name() const { return m_Name; }
    int uiID() const { return m_UIID; }
    const UIClassType& panelClassType() const { return m_PanelClassType; }
    bool isSingleton() const { return m_IsSingleton; }
    // The effective allowance: the registered count plus the temporary one.
    int cacheCount() const { return m_CacheCount + m_ShortCacheCount; }
    int shortCacheCount() const { return m_ShortCacheCount; }
    void set_shortCacheCount(int value) { m_ShortCacheCount = value; }
    bool isABMode() const { return m_IsABMode; }

    std::string shortName() const { return GenerateShortName(m_Name); }
    // The resource name the panel manager loads.
    virtual std::string fullPath() const;
    // Where a bundled panel's template lies among the resources (a run from the
    // source assets has no bundle index).
    std::string resourcesPath() const;
    virtual std::string prefixPath() const { return std::string(); }

    void ProcessNameAsABMode();
    // What follows the last "/" (all of name without one).
    static std::string GenerateShortName(const std::string& name);

protected:
    std::string m_Name;
    std::string m_RegisteredName;  // before a bundle's naming
    int m_UIID;
    UIClassType m_PanelClassType;
    int m_CacheCount;
    int m_ShortCacheCount = 0;
    bool m_IsSingleton;
    bool m_IsABMode;
};

class PanelData : public UIData {
public:
    // "{0}" stands for the registered name.
    static inline std::string PREFIX_PATH;

    using UIData::UIData;
    std::string prefixPath() const override { return PREFIX_PATH; }
};

class PageData : public UIData {
public:
    static inline std::string PREFIX_PATH;

    PageData(int uiID, UIClassType type, std::string name, bool abMode)
        : UIData(uiID, std::move(type), std::move(name), false, -1, abMode) {}
    std::string prefixPath() const override { return PREFIX_PATH; }
};

class UIDataTable {
public:
    UIDataTable() = delete;

    static void SetABMode(bool abMode) { s_IsABMode = abMode; }
    static bool isABMode() { return s_IsABMode; }

    template <UIIDKey T>
    static void AddPanelData(T uiID, UIClassType pType, const std::string& pName, bool singleton, int cacheCount) {
        Add(std::make_unique<PanelData>(ToUIID(uiID), std::move(pType), pName, singleton, cacheCount, s_IsABMode));
    }
    template <UIIDKey T>
    static void AddPageData(T uiID, UIClassType pType, const std::string& pName) {
        Add(std::make_unique<PageData>(ToUIID(uiID), std::move(pType), pName, s_IsABMode));
    }
    // The first record of an id stays; a later one is logged and dropped.
    static void Add(std::unique_ptr<UIData> data);

    template <UIIDKey T>
    static UIData* Get(T uiID) {
        return GetByID(ToUIID(uiID));
    }
    static UIData* Get(const std::string& name);
    static UIData* Get(const char* name) { return Get(std::string(name ? name : "")); }
    // Every record, by ascending UI id.
    static std::vector<const UIData*> All();
    static int PanelName2UIID(const std::string& name);

private:
    static UIData* GetByID(int uiID);
    struct Maps {
        std::map<int, std::unique_ptr<UIData>> m_UIDataMap;
        std::map<std::string, UIData*, std::less<>> m_UINameDataMap;
    };
    static Maps& State();

    static inline bool s_IsABMode = false;
};

}  // namespace Morvik
