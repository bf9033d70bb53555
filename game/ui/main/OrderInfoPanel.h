#pragma once
// Every level of the order table in a list: its state badge (done, current,
// not yet), its title in Chinese numerals, its cash and its crop lines, with
// the current reward, the total of all rewards and the current level above.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/widgets/IUListView.h"
#include "game/orders/OrdersData.h"
#include "game/ui/main/OrderWidgets.h"
#include "game/ui/widgets/AnimPopPanels.h"

namespace Tallowin::Game {

class OrderInfoPanel;

class OrderInfoItem : public Morvik::IUListItemView {
public:
    engine::Ref<engine::Button> m_BtnFinish;
    engine::Ref<engine::Button> m_BtnContinue;
    engine::Ref<engine::Button> m_BtnUnReceive;
    engine::Ref<engine::Text> m_TmpRewardSum;
    engine::Ref<engine::Text> m_TmpOrderSum;
    std::vector<engine::Ref<OrderItem>> m_Items;

    // A null row shows an empty item.
    void OnInit(OrderInfoPanel* panel, TDOrderTable::RowPtr conf);
    void RefreshShow();
    void OnOpen() {}
    void OnClose() {}

    OrderState state() const { return m_State; }
    const TDOrderTable::RowPtr& conf() const { return m_Conf; }

    // 23 up to four characters, 19.5 for five, 16 for more.
    static float TitleFontSize(std::string_view title);
    static engine::FieldTable Fields();

private:
    engine::Ref<OrderInfoPanel> m_Panel;
    OrderState m_State = OrderState::UnGet;
    TDOrderTable::RowPtr m_Conf;
};

class OrderInfoPanel : public AbstractAnimPopPanel {
public:
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Text> m_TmpCurReward;
    engine::Ref<engine::Text> m_TmpAllReward;
    engine::Ref<engine::Text> m_TmpCurLevel;
    engine::Ref<Morvik::IUListView> listView;

    void CheckCreatItem();
    void CellRenderer(engine::Transform& root, int index);
    void CloseSelf() { OnCloseWithAnim(); }
    Morvik::BackKeyCodeResult OnBackKeyDown() override;

    static constexpr const char* PANEL_NAME = "OrderInfoPanel/OrderInfoPanel";
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    void BeforDestroy() override;
};

}  // namespace Tallowin::Game
