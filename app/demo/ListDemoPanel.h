#pragma once
// A demo of the list widgets: a warehouse of 1,000 crops shown as a
// recycling list with a scroll bar or as a recycling grid (two tabs laid out
// by a row group), sorted by a drop-down; a tap on a cell names it in the
// status line.
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/widgets/SmallControls.h"
#include "framework/ui/widgets/UListViews.h"

namespace Morvik {

class DemoCropList : public USimpleListView {
public:
    std::function<void(int)> onClick;

protected:
    void OnClick(int index) override {
        if (onClick) onClick(index);
    }
};

class DemoCropGrid : public UGridListView {
public:
    std::function<void(int)> onClick;

protected:
    void OnClick(int index) override {
        if (onClick) onClick(index);
    }
};

class ListDemoPanel : public AbstractPanel {
public:
    static constexpr int UIID = 109002;
    static constexpr const char* PANEL_NAME = "Demo/ListDemoPanel";
    static constexpr int kCropCount = 1000;

    struct Crop {
        int number = 0;
        std::string name;
        engine::Color color;
        int price = 0;
        int count = 0;
    };

    static void Register();
    static void ShowDemo();

    DemoCropList* list() const { return m_List.get(); }
    DemoCropGrid* grid() const { return m_Grid.get(); }
    DropdownCtrl* sort() const { return m_Sort.get(); }
    engine::Text* status() const { return m_TxtStatus.get(); }
    const std::vector<Crop>& crops() const { return m_Crops; }

protected:
    void OnUIInit() override;
    void BeforDestroy() override;

private:
    void SortBy(int option);
    void RenderCell(engine::Transform& root, int index) const;
    void ShowPicked(int index);

    engine::Ref<DemoCropList> m_List;
    engine::Ref<DemoCropGrid> m_Grid;
    engine::Ref<DropdownCtrl> m_Sort;
    engine::Ref<engine::Button> m_BtnTabList;
    engine::Ref<engine::Button> m_BtnTabGrid;
    engine::Ref<engine::GameObject> m_PageList;
    engine::Ref<engine::GameObject> m_PageGrid;
    engine::Ref<engine::GameObject> m_DimList;
    engine::Ref<engine::GameObject> m_DimGrid;
    engine::Ref<engine::Text> m_TxtStatus;
    TabControl* m_Tabs = nullptr;
    std::vector<Crop> m_Crops;
};

}  // namespace Morvik
