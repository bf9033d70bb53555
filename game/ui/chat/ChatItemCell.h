#pragma once
// One message of the order chat in the group panel's list: the speaker's
// frame (a robot with its portrait and name, or the player), then the frame
// of the message kind. Cells are recycled: SetInfo starts from Reset and sets
// everything it shows. The template cell also answers the list's size query.
#include <string>

#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/resources/downloads/NetImageView.h"
#include "framework/ui/widgets/IUListView.h"
#include "game/orders/ChatData.h"

// Which chat a cell template reads; only Order reads the order chat.
enum class ChatGroup { Order = 0, Broadcast = 1, Prop = 2 };

namespace Morvik {
class ResLoader;
}

namespace Tallowin::Game {

class OrderGroupPanel;

class ChatItemCell : public Morvik::UListItemView {
public:
    // The offer of a Stole message lasts this long after it was added.
    static constexpr int STOLE_SECONDS = 30;
    static constexpr const char* ROBOT_ATLAS = "robot_sprites_altas";

    ChatItemCell() = default;
    // A copy takes the template's settings, not what a shown cell holds.
    ChatItemCell(const ChatItemCell& other);
    ~ChatItemCell() override;

    void SetInfo(int index, OrderGroupPanel* panel);
    engine::Vec2 GetItemSize(int index) const override;
    void CalculateWordLineSum(const std::string& chatInfo) const;
    void Reset();
    void ClickOrder();
    void HandleOrderShow();
    void ClickRedPacket();
    void ClickStole() {}
    void UpdateStoleState();
    void TakeProp();

    ChatItemData* chatData() const { return m_ChatData; }
    ChatType chatType() const { return m_ChatType; }
    int worldLineSum() const { return m_WorldLineSum; }
    float wordWidth() const { return m_WordWidth; }
    int timerStole() const { return m_TimerStole; }

    static engine::FieldTable Fields();

    // Robot frame.
    engine::Ref<engine::GameObject> m_SysDialog;
    engine::Ref<engine::Image> m_ImgRobotHead;
    engine::Ref<engine::Text> m_TxtRobotName;
    // Player frame.
    engine::Ref<engine::GameObject> m_SelfDialog;
    engine::Ref<engine::Image> m_ImgSelfDialog;
    engine::Ref<engine::Text> m_TxtSelfWord;
    engine::Ref<engine::Text> m_SelfName;
    engine::Ref<engine::Image> m_ImgDefaultPortrail;
    engine::Ref<Morvik::NetImageView> m_NetPortrail;
    // Text bubble.
    engine::Ref<engine::GameObject> m_NormalDialog;
    engine::Ref<engine::Image> m_ImgDialog;
    engine::Ref<engine::Text> m_TxtDialog;
    // Red packet.
    engine::Ref<engine::GameObject> m_ObjPack;
    engine::Ref<engine::Button> m_BtnPack;
    engine::Ref<engine::Text> m_PackWord;
    // Offer that runs out.
    engine::Ref<engine::GameObject> m_ObjStole;
    engine::Ref<engine::Text> m_TxtStoleDes;
    engine::Ref<engine::Text> m_TxtStoleTime;
    engine::Ref<engine::Text> m_TxtStole;
    engine::Ref<engine::Button> m_BtnStole;
    // Gift.
    engine::Ref<engine::GameObject> m_ObjProp;
    engine::Ref<engine::Text> m_PropDes;
    engine::Ref<engine::Button> m_BtnProp;
    // The order.
    engine::Ref<engine::GameObject> m_ObjOrder;
    engine::Ref<engine::Text> m_OrderDes;
    engine::Ref<engine::Text> m_OrderState;
    engine::Ref<engine::Button> m_BtnClickOrder;
    // Picture.
    engine::Ref<engine::Image> m_ObjChatImage;

    ChatGroup m_ChatGroup = ChatGroup::Order;
    float m_ChatMaxWidth = 360;
    float m_WorldDefaultHeight = 30.19f;

protected:
    void OnDestroy() override;

private:
    float TextHeight(const std::string& text) const;
    std::shared_ptr<engine::Sprite> FindChatSprite(const std::string& name) const;
    void ShowText(engine::Image* bubble, engine::Text* label, const std::string& text);
    void ShowStole();
    void OnStoleTick(int tick, int left);
    void ExpireStole();
    void CancelStoleTimer();
    void SaveChat();

    ChatItemData* m_ChatData = nullptr;
    int m_RobotId = 0;
    std::string m_ChatInfo;
    ChatType m_ChatType = ChatType::Word;
    int m_TimerStole = -1;
    mutable int m_WorldLineSum = 0;
    mutable float m_WordWidth = 0;
    OrderGroupPanel* m_Panel = nullptr;
    mutable Morvik::ResLoader* m_Loader = nullptr;
};

}  // namespace Tallowin::Game
