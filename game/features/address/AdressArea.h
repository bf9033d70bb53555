#pragma once
// The area tree of the delivery address and its three cascading pickers.
// The tree ships as the text resource "Json/adress": a JSON object whose keys
// are paths of area codes ("0", "0,<province>", "0,<province>,<city>") and
// whose values map an area code to its name, in the order the pickers show.
// Each picker lists one level and, when its choice changes, fills the picker
// below with the chosen area's children, the saved address preselected.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/ui/widgets/SmallControls.h"

namespace Tallowin::Game {

// One level: code and name, in the resource's order.
using AreaLevel = std::vector<std::pair<std::string, std::string>>;

class AdressAreaLoad : public Morvik::TSingleton<AdressAreaLoad> {
public:
    static constexpr const char* RESOURCE = "Json/adress";

    void OnSingletonInit() override;
    // Replaces the tree by the one in text; a text that is no JSON object leaves it empty.
    void LoadText(std::string_view text);
    // The level stored under key, or null when there is none.
    const AreaLevel* GetAreaDic(const std::string& key) const;
    std::size_t levelCount() const { return m_DicArea.size(); }

private:
    std::vector<std::pair<std::string, AreaLevel>> m_DicArea;
};

// The saved address the pickers start from.
struct SavedArea {
    std::string sheng, shi, qu;
};

class AdressAreaBase : public engine::Component {
public:
    engine::Ref<engine::Image> m_Arrow;
    engine::Ref<::DropdownCtrl> m_DropdownCtrl;
    std::vector<std::string> m_Content;
    std::string m_AreaKey;
    std::string m_ParentName;
    AreaLevel m_AreaDic;
    float m_Normal = 0;
    float m_Down = -90;

    // Lists the level under areaKey (or the parent's own name where there is
    // none), an empty entry last, defaultName first when it is listed.
    virtual void GetAreaInfo(const std::string& areaKey, const std::string& parentName, const std::string& defaultName);
    virtual void ClearArea();
    virtual void OnPointerClick() {}
    virtual void onValueChanged(int /*index*/) {}
    virtual void DropdownShow(int defaultIndex);

    std::string SelectAreaName() const;
    // The code of the chosen name in the level shown; empty when none.
    std::string ItemKey() const;
    void SetArrowFoward(bool isDown);

    static engine::FieldTable BaseFields();

protected:
    void Awake() override;
    void OnDestroy() override;
    void SetDefault(const std::string& defaultName);
    // Fills next with the children of the chosen area.
    void Cascade(AdressAreaBase* next, const std::string& defaultName) const;
    static SavedArea Saved();
};

class AdressAreaProvince : public AdressAreaBase {
public:
    engine::Ref<AdressAreaBase> m_NextAdressArea;
    void onValueChanged(int index) override;
    static engine::FieldTable Fields();

protected:
    void Start() override;
};

class AdressAreaCity : public AdressAreaBase {
public:
    engine::Ref<AdressAreaBase> m_NextAdressArea;
    void onValueChanged(int index) override;
    static engine::FieldTable Fields();
};

class AdressAreaArea : public AdressAreaBase {
public:
    static engine::FieldTable Fields() { return BaseFields(); }
};

}  // namespace Tallowin::Game
