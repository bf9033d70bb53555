#pragma once
// The crops panel: a bar that slides up with one button per crop; a choice
// plants into the first idle plot and the panel stays open. The current
// order's crops come first with a red point.
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/guide/AbstractGuideCommand.h"
#include "framework/ui/panels/AbstractAnimPanel.h"
#include "framework/ui/panels/AbstractPanel.h"
#include "framework/ui/widgets/IUListView.h"
#include "game/farm/CropTables.h"

namespace Tallowin::Game {

class CropsPanel;

class CropItem : public engine::Component {
public:
    engine::Ref<engine::Button> m_BtnSelf;
    engine::Ref<engine::Image> m_ImgIcon;
    engine::Ref<engine::Text> m_TmpName;
    engine::Ref<engine::Image> m_ImgPoint;

    void OnInit(CropsPanel* panel, TDCropsTable::RowPtr conf);
    void SetRedPoint(bool canShow);
    bool IsMySelf(int cropId) const { return m_Conf && m_Conf->id() == cropId; }
    bool redPointShown() const;
    const TDCropsTable::RowPtr& conf() const { return m_Conf; }
    // Plants this crop into the first idle plot.
    void OnClickPlant();

    static engine::FieldTable Fields();

private:
    TDCropsTable::RowPtr m_Conf;
};

class CropsPanel : public Morvik::AbstractPanel {
public:
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnBg;
    engine::Ref<engine::GameObject> m_TrsBottom;
    engine::Ref<CropItem> m_ItemBase;
    engine::Ref<engine::GameObject> m_TrsParent;

    void CreatItem(int key, const Morvik::EventParams& parm);
    void RefreshItems();
    void CloseThisPanel();
    const std::vector<CropItem*>& cropsList() const { return m_CropsList; }

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void BeforDestroy() override;
    Morvik::BackKeyCodeResult OnBackKeyDown() override;

private:
    engine::Vec3 localPos1{0, 0, 0};
    engine::Vec3 localPos2{0, -500, 0};
    std::vector<CropItem*> m_CropsList;
    bool m_Listening = false;
};

// Closes the crops panel at the end of a guide step.
class CropPanelCloseCommand : public Morvik::AbstractGuideCommand {
public:
    void OnFinish(bool forceClean) override;
};

}  // namespace Tallowin::Game
