#pragma once
// The order chat panel: the saved chat as a list of message cells of
// different heights. While it is open, the skip scheme of the last message
// moves the script on; closing cancels the pending step and the next opening
// starts it again. The last Order or Pack cell laid out is the guide's slot.
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/events/EventSystem.h"
#include "framework/ui/panels/AbstractAnimPanel.h"
#include "framework/ui/widgets/UListViews.h"

namespace Tallowin::Game {

class OrderGroupPanel : public Morvik::AbstractAnimPanel {
public:
    engine::Ref<engine::Button> m_BtnBack;
    engine::Ref<engine::Button> m_BtnBack2;  // the blank area around the chat
    engine::Ref<engine::Button> m_BtnBack3;
    engine::Ref<engine::Text> m_TmpName;
    engine::Ref<Morvik::USimpleDiffSizeListView> m_LstView;

    engine::Text* TmpName() const { return m_TmpName.get(); }

    void OnOrderChatItemUpdate(int key, const Morvik::EventParams& para);
    void OnCellRender(engine::Transform& root, int index);
    void SetIsClickGetOrder() { m_IsClickGetOrder = true; }
    bool isClickGetOrder() const { return m_IsClickGetOrder; }
    // Off while a guide step must keep the player on the chat.
    void SetGuideTouchEnable(bool isEnable);

    // One slot serves the order and the red packet.
    void SetGuideOrderBtnTrs(engine::Transform* trans) {
        m_TrsGuideOrderBtn = engine::Ref<engine::GameObject>(trans ? &trans->game_object() : nullptr);
    }
    engine::Transform* GetGuideOrderBtnTrans() const;
    void SetGuidePackBtnTrs(engine::Transform* trans) { SetGuideOrderBtnTrs(trans); }
    engine::Transform* GetGuidePackBtnTrans() const { return GetGuideOrderBtnTrans(); }

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Morvik::EventParams& args) override;
    void OnClose() override;
    void BeforDestroy() override;
    Morvik::BackKeyCodeResult OnBackKeyDown() override;

private:
    void Listen(bool on);

    engine::Ref<engine::GameObject> m_TrsGuideOrderBtn;
    bool m_IsClickGetOrder = false;
    bool m_Listening = false;
};

}  // namespace Tallowin::Game
