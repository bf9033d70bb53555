#pragma once
// The current order on screen: one line view per crop of the order (icon,
// bar, "S/N"), the caption and the cash on the OK button. The main-screen
// widget shows a tip instead of the lines until the chat's order message has
// been accepted, and plays its open state when the chat closes after the
// acceptance; the chat's copy has neither. The widgets only read the order
// record, the order table and the chat; they never change an order.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/events/EventSystem.h"
#include "game/farm/FarmData.h"
#include "game/orders/ChatData.h"
#include "game/orders/OrdersData.h"

namespace Tallowin::Game {

// The base of the order widgets: what a press on the widget (or one of its lines) does.
class OrdersBtns : public engine::Component {
public:
    virtual void OnClickBtnOk() {}
};

// One crop line of a table row.
class OrderItem : public engine::Component {
public:
    engine::Ref<engine::Button> m_BtnSelf;
    engine::Ref<engine::Image> m_ImgIcon;
    engine::Ref<engine::Image> m_ImgProgress;
    engine::Ref<engine::Text> m_TmpProgress;

    // root may be null: the line then answers no press.
    void OnInit(const sOrderCropData& d, OrdersBtns* root, OrderState state);
    void RefreshProgress();
    int CropId() const { return record.cropId; }
    OrderState state() const { return m_State; }

    sOrderCropData record;
    engine::Ref<OrdersBtns> ordersRoot;
    CropData* cropData = nullptr;

    static engine::FieldTable Fields();

private:
    OrderState m_State = OrderState::UnGet;
};

// A line view bound to a saved order line; a spare that nothing sets up yet.
class OrderItems : public engine::Component {
public:
    engine::Ref<engine::Button> m_BtnSelf;
    engine::Ref<engine::Image> m_ImgIcon;
    engine::Ref<engine::Image> m_ImgProgress;
    engine::Ref<engine::Text> m_TmpProgress;

    void OnInit(CurOrderData* d, OrdersBtns* root);
    void RefreshProgress();
    bool IsComplete() const;
    int CropId() const { return record ? record->cropId : 0; }

    CurOrderData* record = nullptr;
    engine::Ref<OrdersBtns> ordersRoot;
    CropData* cropData = nullptr;

    static engine::FieldTable Fields();
};

// The lines, caption and button that the main widget and the chat's copy share.
class OrderLinesView : public OrdersBtns {
public:
    engine::Ref<engine::Button> m_BtnOk;
    engine::Ref<engine::Text> m_TxtDesc;
    engine::Ref<engine::Text> m_TxtBtn;
    std::vector<engine::Ref<OrderItem>> m_arrItems;

    // Rebuilds the lines from the current level's row.
    void CreatItem(int key, const Morvik::EventParams& parm);
    // parm[0]: the crop id whose count changed.
    void RefreshProgress(int key, const Morvik::EventParams& parm);

    static engine::FieldTable LineFields();

protected:
    void BindOkButton();
    void OnDestroy() override;
};

// The main screen's order widget.
class OrdersRoot : public OrderLinesView {
public:
    engine::Ref<engine::Animator> m_Animator;
    engine::Ref<engine::GameObject> m_ObjContent;
    engine::Ref<engine::GameObject> m_ObjTips;

    void OnOrderStateChange(int key, const Morvik::EventParams& parm);
    void OnPlayAnim(int key, const Morvik::EventParams& parm);
    // Opens the order information panel.
    void OnClickBtnOk() override;

    static constexpr const char* OPEN_STATE = "PanelOpen";
    static engine::FieldTable Fields();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_Listening = false;
};

// The order lines inside the chat.
class ChatOrderCtrl : public OrderLinesView {
public:
    static engine::FieldTable Fields() { return LineFields(); }

protected:
    void Awake() override { BindOkButton(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool m_Listening = false;
};

}  // namespace Tallowin::Game
