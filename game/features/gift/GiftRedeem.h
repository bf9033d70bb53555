#pragma once
// The gift redemption panel: the gifts of "GiftRedeem", each asking for an
// order level, a cash balance and invited friends. Touching a gift checks the
// first two and then shows the invitation tip; nothing is sent or spent. A
// tips panel explains the feature once per installation.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/resources/tables/TDTable.h"
#include "game/ui/widgets/AnimPopPanels.h"

namespace Tallowin::Game {

class TDGiftRedeem : public Morvik::TableRow<TDGiftRedeem> {
public:
    static constexpr std::string_view NAME = "TDGiftRedeem";
    int id() const { return m_Id; }
    static const Morvik::TableColumns<TDGiftRedeem>& Columns() {
        static const Morvik::TableColumns<TDGiftRedeem> columns{
            {"Id", &TDGiftRedeem::m_Id},
            {"Name", &TDGiftRedeem::Name},
            {"Desc", &TDGiftRedeem::Desc},
            {"CashNum", &TDGiftRedeem::CashNum},
            {"OrderNum", &TDGiftRedeem::OrderNum},
            {"Icon", &TDGiftRedeem::Icon},
            {"InviteNum", &TDGiftRedeem::InviteNum},
        };
        return columns;
    }

    int m_Id = 0;
    std::string Name;
    std::string Desc;
    int CashNum = 0;   // yuan
    int OrderNum = 0;  // order level
    std::string Icon;  // in "redeem_sprite_altas"
    int InviteNum = 0;
};

class TDGiftRedeemTable : public Morvik::TDTable<TDGiftRedeemTable, TDGiftRedeem, &TDGiftRedeem::id> {
public:
    static constexpr std::string_view FILE_NAME = "GiftRedeem";
};

class GiftRedeemItem : public engine::Component {
public:
    engine::Ref<engine::Button> m_BtnSelf;
    engine::Ref<engine::Text> m_TmpCash;
    engine::Ref<engine::Text> m_TmpOrder;
    engine::Ref<engine::Text> m_TmpDesc;
    engine::Ref<engine::Image> m_ImgIcon;
    std::shared_ptr<TDGiftRedeem> m_Conf;

    void Init(const std::shared_ptr<TDGiftRedeem>& conf);
    // Order level, then balance; both met: the invitation tip.
    void ClickBtn();
    static engine::FieldTable Fields();
};

class GiftRedeemPanel : public AbstractAnimPopBigPanel {
public:
    static constexpr const char* TIPS_KEY = "gift_redeem_tips_show";
    static constexpr const char* ATLAS = "redeem_sprite_altas";
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnAddress;
    engine::Ref<engine::Text> m_TMPsum;
    engine::Ref<GiftRedeemItem> m_ItemBase;
    engine::Ref<engine::GameObject> m_TrsParent;
    std::vector<GiftRedeemItem*> m_Items;

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Morvik::EventParams& args) override;

private:
    void ShowGifts();
};

class GiftRedeemTipsPanel : public AbstractAnimPopSmallPanel {
public:
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnTip;
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
};

// The table's parse entry, the components and the two panels.
void RegisterGiftModule();

}  // namespace Tallowin::Game
