#pragma once
// The way into the credit layer from the main screen: the top-layer entry
// button, the credit hub with the balance, the nickname and the buttons of
// the credit features, and the player's account card.
#include <string>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/ads/AdViews.h"
#include "framework/core/events/EventSystem.h"
#include "framework/credit/core/CreditUI.h"
#include "framework/resources/downloads/NetImageView.h"
#include "framework/ui/panels/AbstractAnimPanel.h"
#include "framework/ui/panels/AbstractPanel.h"

namespace Morvik {

// Opens a credit panel on the top layer; an id without a panel in this build
// is logged and refused.
bool OpenCreditPanel(CreditUI id, const char* from);
// A nickname as the credit panels show it: every "游客" reads "用户".
std::string CreditDisplayName(const std::string& nickname);

// The way into the hub over the main screen. It stays open on the top layer
// and shows its button only while the game says it may (CreditEntryPort.h),
// so that it never lies over another panel, a tip or a tutorial step.
class CreditTopEntryPanel : public AbstractPanel {
public:
    void OnClickEnter();
    static engine::FieldTable Fields();

protected:
    void OnUIInit() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Button> m_BtnEnter;
};

class CreditMainPanel : public AbstractPanel {
public:
    // The bonus videos a day, when the credit constants do not say.
    static constexpr int DEFAULT_BONUS_DAILY_COUNT = 5;
    static constexpr const char* BONUS_DAILY_COUNT_KEY = "BonusDailyCount";
    // The day (days since the epoch, local time) the floating coins last opened.
    static constexpr const char* POP_PRIZE_DAY_KEY = "credit_hub_pop_prize_day";
    static int BonusDailyLimit();

    void OnClickMoreAd();
    void OnCreditPtUpdate(int key, const EventParams& args);
    void OnUserInfoFetched(int key, const EventParams& args);
    engine::Text* txtTokens() const { return m_TxtTokens.get(); }
    engine::Text* txtName() const { return m_TxtName.get(); }
    static engine::FieldTable Fields();

    engine::Ref<engine::Button> m_BtnWithdraw, m_BtnWheel, m_BtnMoreAd, m_BtnShare, m_BtnAchieve, m_BtnReport,
        m_BtnBack, m_BtnTask, m_BtnWork, m_BtnLadder, m_BtnInfo, m_BtnJackpot, m_BtnCoupon;

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void OpenPopPrizeOncePerDay();
    engine::Ref<engine::Text> m_TxtTokens, m_TxtName;
};

class CreditInfoPanel : public AbstractAnimPanel {
public:
    static constexpr const char* MIX_VIEW_NAME = "InfoMixView";

    void FillCard();
    void OnClickClose();
    void OnClickCopy();
    void OnClickUA();
    void OnClickPA();
    void OnClickService();
    void OnClickLogout();
    void HideAdView(int key, const EventParams& args);
    void OnInfoFetched(int key, const EventParams& args);
    BackKeyCodeResult OnBackKeyDown() override;
    static engine::FieldTable Fields();

    engine::Ref<engine::Button> m_BtnClose, m_BtnCopy, m_BtnUA, m_BtnPA, m_BtnService, m_BtnLogout;
    engine::Ref<engine::Toggle> m_ToggleSound, m_ToggleMusic;
    engine::Ref<NetImageView> m_ImgPortrait;
    engine::Ref<engine::GameObject> m_ImgPortraitDefualt;
    engine::Ref<engine::Text> m_TxtName, m_TxtUserId, m_TxtInviteCode;
    engine::Ref<AdMixViewView> m_AdView;
    std::string m_MixViewName = MIX_VIEW_NAME;

protected:
    void OnUIInit() override;
    void OnOpen() override;
    void OnPanelHideComplete() override;
};

void RegisterCreditHubComponents();

}  // namespace Morvik
