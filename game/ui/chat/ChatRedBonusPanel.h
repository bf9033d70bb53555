#pragma once
// The result of a paying red-packet claim: the robot, the player's name, the
// amount the server paid for this claim and when, and the way on to the
// withdraw panel.
#include <string>

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LayoutGroup.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ui/panels/AbstractAnimPanel.h"
#include "framework/ui/widgets/IUListView.h"
#include "game/ui/widgets/AnimPopPanels.h"

namespace Tallowin::Game {

class ChatRedBonusPanel : public Morvik::AbstractAnimPanel {
public:
    static constexpr const char* PANEL_NAME = "ChatPanel/ChatRedBonusPanel";
    static constexpr const char* ROBOT_NAME_FORMAT = "{0}的红包";
    static constexpr const char* CASH_FORMAT = "{0}元";
    static constexpr const char* USER_REWARD_FORMAT = "{0}<size=25>元</size>";
    static constexpr const char* GUEST = "游客";

    engine::Ref<engine::Image> m_ImgPortrail;
    engine::Ref<engine::Text> m_TxtRobotName;
    engine::Ref<engine::Text> m_TmpUserName;
    engine::Ref<engine::Text> m_TmpUserReward;
    engine::Ref<engine::Text> m_TmpTime;
    engine::Ref<engine::Text> m_TmpCash;
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnGo;
    engine::Ref<engine::HorizontalLayoutGroup> m_LayoutGroup;

    void OnClickClose();
    void OnClickGo();

    // The account's WeChat name, else its own name, without "游客".
    static std::string UserName();
    // Local date and time as "yyyy/M/d H:mm:ss".
    static std::string NowText();

    static engine::FieldTable Fields();

protected:
    Morvik::BackKeyCodeResult OnBackKeyDown() override { return PressOnBackKey(m_BtnClose.get()); }
    void OnUIInit() override;
    void OnPanelOpen(const Morvik::EventParams& args) override;
};

// A row of a bonus list; nothing fills it yet.
class ChatRedBonusItem : public Morvik::UListItemView {
public:
    engine::Ref<engine::Image> m_ImgPortrail;
    engine::Ref<engine::Text> m_TxtName;
    engine::Ref<engine::Text> m_TxtTime;
    engine::Ref<engine::Text> m_TxtBonusNum;

    static engine::FieldTable Fields();
};

}  // namespace Tallowin::Game
