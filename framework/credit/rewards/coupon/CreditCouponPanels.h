/*
 * Declares three animated panels and the scene components inside them; the list panel and the
 * claimed-coupon panel each reference one group, while the rule panel has only a close button. A
 * group keeps a single m_ItemBase next to the vector of items it shows, and every item carries its
 * coupon record, its table row and the panel it was given. Panel and row pointers are raw and own
 * nothing, so both must outlive the items that use them. The static Fields() tables expose members
 * to the engine by name, and the two functions at the end register the components and the panels.
 */
#pragma once
// The coupon panels: the list of coupons with their conditions and a claim
// button (400026), its rule text (400027), and the claimed coupons with a
// use button (400028). Claiming and using are kept in the coupon record;
// neither sends anything to the credit server.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/credit/protocol/CreditHttpPortData.h"
#include "framework/credit/rewards/coupon/CreditCouponData.h"
#include "framework/ui/panels/AbstractAnimPanel.h"

namespace Morvik {

// The coupon list

class CreditCouponItemBase : public engine::Component {
public:
    engine::Ref<engine::Text> m_TxtMission, m_TxtInvite, m_TxtReward, m_TxtGet, m_TxtGot;
    engine::Ref<engine::Image> m_ImgCheckMission, m_ImgCheckInvite, m_ImgCircleMission, m_ImgCircleInvite;
    engine::Ref<engine::Image> m_ImgRewardBg, m_ImgBg;
    engine::Ref<engine::Button> m_BtnGet;

    bool m_HvAddListener = false;
    // Shared ownership: the record stays alive while this item holds it, even if its other holders
    // let go.
    std::shared_ptr<CouponData> m_SaveData;
    // Null until a row is assigned, and not owned, so the row must stay in place for as long as
    // the item reads it.
    const TDCreditCoupon* m_Conf = nullptr;
    bool m_FinishMission = false;
    bool m_FinishInvite = false;
    AbstractPanel* m_ParentPanel = nullptr;

    // The record is taken by value, so the item gets its own share and the caller may move its
    // pointer in or keep it.
    void Init(AbstractPanel* panel, std::shared_ptr<CouponData> data, int id);
    void UpdateItem(AbstractPanel* panel, int id);
    void RefreshState();
    void InitMissions();
    void InitGetState();
    void AddEvents();
    void OnClickGet();

    static engine::FieldTable Fields();
};

class CreditCouponGroup : public engine::Component {
public:
    using Ticket = CreditHttpPortData::Get_Coupon_Act_Tickets::SubDataItem;
    using UserTicket = CreditHttpPortData::Get_User_Coupon_Tickets::SubDataItem;

    engine::Ref<CreditCouponItemBase> m_ItemBase;
    engine::Ref<engine::ScrollRect> m_Scroll;
    std::vector<engine::Ref<CreditCouponItemBase>> m_ObjItems;
    AbstractPanel* m_HoldingPanel = nullptr;
    // An empty optional means no list has been stored, which differs from a stored list with zero
    // tickets; test has_value() before the size.
    std::optional<std::vector<Ticket>> m_ResvDataList;
    std::optional<std::vector<UserTicket>> m_ResvUserDataList;

    void Init(AbstractPanel* panel, const std::string& pid);
    void GetActTicketsInfo(const std::string& actId, const std::string& pid);
    void GetUserTicketsInfo();
    void InitItems(AbstractPanel* panel);
    void ClearItems();
    // Answers 2 for every coupon: the id is unnamed and unread, so nothing about the coupon enters
    // the result.
    int GetHaveState(int /*id*/) const { return 2; }

    static engine::FieldTable Fields();

private:
    CreditCouponItemBase* CreateItem();
};

class CreditCouponPanel : public AbstractAnimPanel {
public:
    engine::Ref<engine::Button> m_BtnRule, m_BtnMyCoupon, m_BtnClose;
    engine::Ref<CreditCouponGroup> m_CouponGroup;

    // Asks for the cash coupons' current period and opens the list with it.
    static void OpenCurrent();

    void OnClickClose();
    void OnClickRule();
    void OnClickMyCoupon();

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnClose() override;
    void OnPanelOpen(const EventParams& args) override;
    BackKeyCodeResult OnBackKeyDown() override;
};

// Declares no OnClose override, unlike the two panels with a group, so closing follows the base
// class alone.
class CreditCouponRulePanel : public AbstractAnimPanel {
public:
    engine::Ref<engine::Button> m_BtnClose;

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const EventParams& args) override;
    BackKeyCodeResult OnBackKeyDown() override;
};

// My coupons

class CreditCouponGetMoneyItemBase : public engine::Component {
public:
    engine::Ref<engine::Text> m_TxtReward, m_TxtGet, m_TxtGot;
    engine::Ref<engine::Image> m_ImgRewardBg, m_ImgBg;
    engine::Ref<engine::Button> m_BtnGet;

    bool m_HvAddListener = false;
    std::shared_ptr<CouponData> m_SaveData;
    const TDCreditCoupon* m_Conf = nullptr;
    AbstractPanel* m_ParentPanel = nullptr;
    bool m_HvGot = false;

    void Init(AbstractPanel* panel, std::shared_ptr<CouponData> data, int id);
    void UpdateItem(AbstractPanel* panel, int id);
    void RefreshUI();
    void AddEvents();
    void OnClickGet();

    static engine::FieldTable Fields();
};

class CreditCouponGetMoneyGroup : public engine::Component {
public:
    engine::Ref<CreditCouponGetMoneyItemBase> m_ItemBase;
    engine::Ref<engine::ScrollRect> m_Scroll;
    std::vector<engine::Ref<CreditCouponGetMoneyItemBase>> m_ObjItems;
    AbstractPanel* m_HoldingPanel = nullptr;

    void InitItems(AbstractPanel* panel);
    void ClearItems();
    // Has the key-and-arguments form of an event handler, which lets it be bound to the event
    // system as a listener.
    void UpdateItems(int key, const EventParams& args);

    static engine::FieldTable Fields();
};

class CreditCouponGetMoneyPanel : public AbstractAnimPanel {
public:
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<CreditCouponGetMoneyGroup> m_CouponGroup;

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnClose() override;
    void OnPanelOpen(const EventParams& args) override;
    BackKeyCodeResult OnBackKeyDown() override;
};

// The coupon panels' template components, once.
void RegisterCreditCouponComponents();
// The three panels in the panel table.
void RegisterCreditCouponPanels();

}  // namespace Morvik
