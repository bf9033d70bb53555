#pragma once
// The red packet a robot sends at the end of each level's chat. Opening it
// shows the robot; its button claims the level's cash from the credit server
// ("order" plus the level), and only that claim's reply completes the order.
// One claim per level is in flight at a time, and a reply acts only while the
// level is still the one it claimed, so a late or doubled reply can neither
// pay twice nor complete the next level. A refused or lost claim shows a toast
// and leaves the packet in the chat to open again.
#include <memory>
#include <string>

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "game/orders/ChatData.h"
#include "game/ui/widgets/AnimPopPanels.h"

namespace Tallowin::Game {

inline constexpr const char* ROBOT_ATLAS = "robot_sprites_altas";

// The claim of the current level's red packet, which outlives the pop-up
// (the pop-up is gone before the reply comes).
class ChatRedPacketClaim {
public:
    static constexpr const char* MISSION_FORMAT = "order{0}";
    static constexpr const char* TOAST_NO_USER = "请先登录，再来领取红包";
    static constexpr const char* TOAST_BUSY = "红包正在领取中，请稍候";
    static constexpr const char* TOAST_FAILED = "红包领取失败，请稍后再试";

    // Submits the claim of the current level for robotId's packet; false
    // (with a toast) when no credit user, no order record, or a claim of this
    // level is already waiting for its reply.
    static bool Claim(int robotId);
    // The level whose claim waits for its reply; 0: none.
    static int inFlightLevel() { return s_InFlightLevel; }
    // Forgets a waiting claim (a new run).
    static void Reset() {
        ++s_Claim;
        s_InFlightLevel = 0;
    }

private:
    static void OnReply(int claim, int level, int robotId,
                        const Morvik::CreditHttpPortData::Mission_Submit::DataReceive* reply);

    static inline int s_InFlightLevel = 0;
    static inline int s_Claim = 0;  // the number of the waiting claim; older replies are stale
};

class ChatRedPacketPanel : public AbstractAnimPopPanel {
public:
    static constexpr const char* PANEL_NAME = "ChatPanel/ChatRedPacketPanel";
    static constexpr const char* DESC_FORMAT = "{0}的红包";

    engine::Ref<engine::Button> m_BtnGet;
    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::HorizontalLayoutGroup> m_LayoutGroup;
    engine::Ref<engine::Image> m_Avator;
    engine::Ref<engine::Text> m_TmpDesc;

    void OnClickGet();
    const TDRobotInfoTable::RowPtr& conf() const { return m_Conf; }

    static engine::FieldTable Fields();

protected:
    Morvik::BackKeyCodeResult OnBackKeyDown() override { return PressOnBackKey(m_BtnClose.get()); }
    void OnUIInit() override;
    void OnPanelOpen(const Morvik::EventParams& args) override;

private:
    TDRobotInfoTable::RowPtr m_Conf;
    bool m_Pressed = false;  // one claim per opening
};

// The robot's portrait from its row; a missing row or sprite is logged.
void SetRobotPortrait(engine::Image* image, const TDRobotInfo* robot);

// Registers the red-packet and bonus panels' component types.
void RegisterChatRedPacketComponents();

}  // namespace Tallowin::Game
