#pragma once
// The warehouse: per crop ever harvested, how many are in store.
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/AbstractAnimPanel.h"
#include "framework/ui/widgets/IUListView.h"

namespace Tallowin::Game {

class WareHouseItem : public Morvik::IUListItemView {
public:
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_TxtSum;
    engine::Image* Icon() const { return m_Icon.get(); }
    engine::Text* TxtSum() const { return m_TxtSum.get(); }
    static engine::FieldTable Fields();
};

class WareHousePanel : public Morvik::AbstractAnimPanel {
public:
    engine::Ref<engine::Button> m_BtnClose, m_BtnClose2;
    std::vector<engine::Ref<WareHouseItem>> m_ArrHouseItem;
    // Says the warehouse is empty and how to fill it; shown while no crop is.
    engine::Ref<engine::GameObject> m_ObjEmpty;

    void RefreshUIShow();
    void CloseSelf();
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void BeforDestroy() override;
    void OnPanelHideComplete() override;
    Morvik::BackKeyCodeResult OnBackKeyDown() override;
};

}  // namespace Tallowin::Game
