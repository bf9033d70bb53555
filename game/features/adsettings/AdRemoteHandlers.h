#pragma once
// The game's ad settings from the remote key/value service: interstitial
// pacing after game actions ("ads_inter"), the switch of the ad tip
// pictures ("inter_picture_mgr") and the version switch of one mobile
// platform ("ios_rc_ctrl"). Each starts from its defaults; a failed fetch
// keeps them.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/credit/core/remote/CreditRCHandler.h"

namespace Tallowin::Game {

// Interstitial rate by cash balance: applies while balance / 100 <= cashSum.
struct RateStepSata {
    int cashSum = 0;
    int rate = 0;  // percent
};

// Tap counts between tap interstitials ("4|8"), by order level.
struct InterLevelData {
    int orderLevel = 0;
    std::string clickCount;
};

struct AdsInterData {
    int show_rate_addboost = 100;
    int show_rate_radpacket = 100;
    std::vector<RateStepSata> lstRateStep{{20, 0}, {90, 30}, {500, 70}, {10000, 100}};
    std::vector<InterLevelData> interLevelStep{{4, "0"}, {11, "8"}, {15, "4|8"}, {50, "4"}};
    bool seven_activity = false;
    bool phone_activity = false;

    // None, with why in error, for a text that is not such an object.
    static std::optional<AdsInterData> FromJson(const std::string& text, std::string& error);
};

class AdsInterHandler final : public Morvik::CreditRCHandler {
public:
    AdsInterHandler() : CreditRCHandler("ads_inter") {}
    void Init(const std::string& channelId) override;
    std::string ClassName() const override { return "AdsInterHandler"; }

    const AdsInterData& Data() const { return m_Data; }
    void PlayBoostCloseInter();
    void PlayPackCloseInter();
    // An interstitial with the chance of the balance's step.
    void PlayRateInter(const std::string& tag);
    // The percent chance of the balance's step; 0 past every step.
    int RateOfBalance(int serverCoin) const;
    // The tap rule of the current order level; "0" past every step.
    std::string GetClickCount() const;
    std::string ClickCountOfLevel(int orderLevel) const;
    bool GetSevenActivity() const { return m_Data.seven_activity; }
    bool GetPhoneActivity() const { return m_Data.phone_activity; }

    // The handler the remote client holds, or null.
    static std::shared_ptr<AdsInterHandler> Current();

protected:
    std::optional<std::string> OnAccepted(const Morvik::RemoteConfResponse& answer) override;

private:
    AdsInterData m_Data;
};

struct ShowAdTipData {
    bool isShow = true;
};

class ShowInterPictureHandler final : public Morvik::CreditRCHandler {
public:
    ShowInterPictureHandler() : CreditRCHandler("inter_picture_mgr") {}
    void Init(const std::string& channelId) override;
    std::string ClassName() const override { return "ShowInterPictureHandler"; }
    const ShowAdTipData& Data() const { return m_Data; }

protected:
    std::optional<std::string> OnAccepted(const Morvik::RemoteConfResponse& answer) override;

private:
    ShowAdTipData m_Data;
};

struct IOSCtrlData {
    std::vector<std::string> versionInfo{"1.03", "1.01", "1.02"};
};

// Registered without a fetch: nothing asks for its value in this build.
class IOSRcHandler final : public Morvik::CreditRCHandler {
public:
    IOSRcHandler() : CreditRCHandler("ios_rc_ctrl") {}
    void Init(const std::string& channelId) override;
    std::string ClassName() const override { return "IOSRcHandler"; }
    void FetchParams(const std::string& channelId) { CreditRCHandler::FetchParams(channelId); }

    const IOSCtrlData& Data() const { return m_Data; }
    // Whether the value's versions hold this build's.
    bool isOpen() const { return m_IsOpen; }
    bool IsOpen() const { return true; }

protected:
    std::optional<std::string> OnAccepted(const Morvik::RemoteConfResponse& answer) override;

private:
    IOSCtrlData m_Data;
    bool m_IsOpen = false;
};

}  // namespace Tallowin::Game
