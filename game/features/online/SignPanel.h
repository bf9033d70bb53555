#pragma once
// The seven-day coin sign-in panel (OnlineUIID::MainPanel): the seven day
// items and the row of online red packets beside them. The player signs
// today plainly or three times over after a video (days 1 and 6 pay cash
// through the server-coin steps), and claims a ready red packet through the
// red-packet pop-up and a video. All lasting state is the online record's.
#include <string>
#include <vector>

#include "engine/render/scene/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fields.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/core/helpers/BigInteger.h"
#include "game/features/online/OnlineRewardRow.h"
#include "game/ui/widgets/AnimPopPanels.h"

namespace Tallowin::Game {

class SignPanel;

// A section of the panel, initialised, opened and closed with it.
class OnlineBase : public engine::Component {
public:
    SignPanel* m_OnlinePanel = nullptr;

    virtual void OnInit(SignPanel* panel) { m_OnlinePanel = panel; }
    virtual void OnOpen() {}
    virtual void OnClose() {}
};

class OnlineReward : public OnlineBase {
public:
    engine::Ref<OnlineRewardRoot> m_OnlineRewardRoot;
    static engine::FieldTable Fields();
};

class OnlineSignInItem : public engine::Component {
public:
    engine::Ref<engine::Text> m_TxtDay;
    engine::Ref<engine::Text> m_TxtReward;
    engine::Ref<engine::GameObject> m_ObjRight;
    engine::Ref<engine::GameObject> m_ObjBg2;  // today's glow
    engine::Ref<engine::Image> m_CoinImage;
    engine::Ref<engine::Image> m_BtnImage;
    // The look of a signed day: a material with "_Progress" (a material asset's path in the template).
    std::shared_ptr<engine::Material> m_Material;

    int m_ItemId = 0;
    int m_Coin = 0;

    void Init(int id);
    void CaculateCoin(bool cash);
    void RefreshUI(int signIndex, bool isSignIn);

    static constexpr float GLOW_DEGREES = -360;
    static constexpr float GLOW_PERIOD = 5;

    static engine::FieldTable Fields();
};

class OnlineSignIn : public OnlineBase {
public:
    std::vector<engine::Ref<OnlineSignInItem>> m_ArrSignInItem;

    void OnInit(SignPanel* panel) override;
    void OnOpen() override;
    void OnClose() override;
    void RefreshUI(int key, const Morvik::EventParams& parm);

    static engine::FieldTable Fields();
};

class SignPanel : public AbstractAnimPopPanel {
public:
    static constexpr const char* PANEL_PATH = "SignPanel/SignPanel";
    static constexpr const char* TASK_ATLAS = "TaskAltas";
    static constexpr const char* CASH_BTN_NORMAL = "TY_anniu002";
    static constexpr const char* CASH_BTN_DONE = "TY_anniu004";
    static constexpr int BOX_COUNT = 4;

    engine::Ref<engine::Button> m_BtnClose;
    engine::Ref<engine::Button> m_BtnGetCoin;
    engine::Ref<engine::Button> m_BtnGetThree;
    engine::Ref<engine::Button> m_BtnGetCash;
    engine::Ref<engine::Text> m_TextCoin;
    engine::Ref<engine::Image> m_CoinImage;
    std::vector<engine::Ref<OnlineBase>> m_ArrOnlineBase;

    int m_CurIndex = 0;
    Morvik::BigInteger m_Coin{0};

    void OnClickClose();
    void OnGetReward() { OnClickSign(false); }
    void OnGetThreeReward() { OnClickSign(true); }
    void OnGetCash();
    void CaculateCoin(bool cash);
    void RefreshSignText();
    void RefreshBtn(int /*key*/, const Morvik::EventParams& /*parm*/) {}
    void LoadAsset() {}

    // The sprite the cash button shows now.
    std::string cashButtonSprite() const;

    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    Morvik::BackKeyCodeResult OnBackKeyDown() override;

private:
    void OnClickSign(bool three);
    void SetCashButton(const char* sprite);
    // Pays the ready box after its video; the box is checked again, so it pays once.
    static void PayBox(int box, engine::Ref<SignPanel> panel);
};

}  // namespace Tallowin::Game
