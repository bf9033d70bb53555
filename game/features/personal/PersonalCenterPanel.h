#pragma once
// The personal centre (UIID::PersonalCenterPanel): the WeChat nickname, the
// credit user id and invitation code, the agreements, the logout entry and
// the push switch, over its own advert (placement "MixViewPerson"). The
// account texts follow every user-info answer while the page is open.
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ads/AbstractAdsPanel.h"
#include "game/ui/widgets/ButtonWidgets.h"

namespace Tallowin::Game {

class PersonalCenterPanel : public Morvik::AbstractAdsPanel {
public:
    static constexpr const char* PUSH_KEY = "person_is_open_push";

    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Text> m_TxtName;
    engine::Ref<engine::Text> m_TxtUserId;
    engine::Ref<engine::Text> m_TxtInviteCode;
    engine::Ref<engine::Button> m_BtnLogout;
    engine::Ref<engine::Button> m_BtnUA;
    engine::Ref<engine::Button> m_BtnPA;
    engine::Ref<engine::Button> m_BtnInvite;  // the invitation-code line: opens the invitation panel
    engine::Ref<ButtonToggle> m_ButtonToggle;

    void OnUserInfoUpdate(int key, const Morvik::EventParams& args);
    static bool IsOpenPush();
    void OnClickClose() { CloseSelfPanel(); }
    void OnClickUA();
    void OnClickPA();
    void OnClickLogout();
    void OnClickInvite();
    void OnClickCopy();
    void OnClickJPush() {}
    void OnTogglePush();

    // "微信名：{0}" with every "游客" taken out of the whole text.
    static std::string NameText(const std::string& wxnickname, const std::string& nickname);

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Morvik::EventParams& args) override;
    Morvik::BackKeyCodeResult OnBackKeyDown() override;
};

}  // namespace Tallowin::Game
