#pragma once
// The credit layer's remote key/value handlers: the invitation needs
// ("invite_need"), the apprentice network ("tong_params"), the notice lines
// ("notice") and the winning tips (a key given to the handler). Each starts
// from its defaults and replaces its whole state on each accepted answer.
#include <optional>
#include <string>
#include <vector>

#include "framework/credit/core/remote/CreditRCHandler.h"

namespace Morvik {

// The credit events these handlers raise. CreditEventID sits above this
// folder; the numbers are the same (a test holds them together).
enum class CreditRCEvent : int {
    OnCreditRemoteConfFetched_InviteNeed = 4000029,
    OnCreditRemoteConfFetched_Notice = 4000032,
    OnCreditRemoteConfFetched_Tong = 4000050,
};

// "invite_need": "count|coin", further cells ignored; a cell that is not an
// integer reads as 0. Fewer than two cells change nothing.
class CreditRCInvitationHandler final : public CreditRCHandler {
public:
    CreditRCInvitationHandler() : CreditRCHandler("invite_need") {}
    void Init(const std::string& channelId) override;
    std::string ClassName() const override { return "CreditRCInvitationHandler"; }

    int inviteCountNeed() const { return m_InviteCountNeed; }
    // Hundredths of a yuan each invited friend must have earned.
    int inviteCoinNeed() const { return m_InviteCoinNeed; }

protected:
    std::optional<std::string> OnAccepted(const RemoteConfResponse& answer) override;

private:
    int m_InviteCountNeed = 5;
    int m_InviteCoinNeed = 50000;
};

// "tong_params": the apprentice network's switch, share address and steps.
class CreditRCTongHandler final : public CreditRCHandler {
public:
    struct RCTongConf {
        std::string shareUrl;
        bool isOpen = false;
        std::string drawTaskId = "tong_draw_";
        std::vector<std::string> rewardSteps;  // yuan as decimal text, step 1 first

        // Step index (from 0), or "0" outside the steps.
        std::string GetReward(int index) const;
        // None, with why in error, for a text that is not such an object.
        static std::optional<RCTongConf> FromJson(const std::string& text, std::string& error);
    };

    CreditRCTongHandler() : CreditRCHandler("tong_params") {}
    void Init(const std::string& channelId) override;
    std::string ClassName() const override { return "CreditRCTongHandler"; }

    // Null until an answer is taken.
    const std::optional<RCTongConf>& conf() const { return m_Conf; }
    std::string tongShareUrl() const { return m_Conf ? m_Conf->shareUrl : std::string(); }
    bool IsOpen() const { return m_Conf && m_Conf->isOpen; }

protected:
    std::optional<std::string> OnAccepted(const RemoteConfResponse& answer) override;

private:
    std::optional<RCTongConf> m_Conf;
};

// "notice": {"content": "line|line|..."}. Nothing registers it at start.
class CreditRCNoticeHandler final : public CreditRCHandler {
public:
    struct NoticeParamsResponse {
        std::string content;
    };

    CreditRCNoticeHandler() : CreditRCHandler("notice") {}
    void Init(const std::string& channelId) override;
    std::string ClassName() const override { return "CreditRCNoticeHandler"; }

    const std::vector<std::string>& noticeStrArr() const { return m_NoticeStrArr; }
    const std::optional<NoticeParamsResponse>& data() const { return m_Data; }
    // The lines of the held notice; an empty content leaves them as they were.
    void SetNoticeStrings();

protected:
    std::optional<std::string> OnAccepted(const RemoteConfResponse& answer) override;

private:
    std::optional<NoticeParamsResponse> m_Data;
    std::vector<std::string> m_NoticeStrArr;
};

// The winning marquee's lines under a key of the caller's choice, always on
// channel "all". Nothing registers it at start.
class WinningTipsRCHandler final : public CreditRCHandler {
public:
    struct WinningTipsItemData {
        int m_Id = 0;
        std::string m_Desc;  // a format text with {0}, {1}, ...
    };
    struct WinningTipsRCData {
        std::string m_Content;  // "id,arg,arg|id,arg,arg|..."
        std::vector<WinningTipsItemData> lstRcTipsDesc;
        std::string m_EnterTemplate = "{0}元已被抢到";
        std::string m_EnterContent;  // "|"-separated yuan amounts

        static WinningTipsRCData Defaults();
        static std::optional<WinningTipsRCData> FromJson(const std::string& text, std::string& error);
    };

    explicit WinningTipsRCHandler(std::string key);
    void Init(const std::string& channelId) override;
    std::string ClassName() const override { return "WinningTipsRCHandler"; }

    // The data in use; while none has arrived a read asks again (one
    // request at a time).
    const WinningTipsRCData& winningTipsRCData();
    bool hasData() const { return m_IsHasData; }
    // One random winner line; "" for an entry of more than seven fields or
    // whose id has no description.
    std::string GetRandomTipsShow();
    // "已打款{0}元" with one random amount.
    std::string GetDividendTipsShow();

protected:
    std::optional<std::string> OnAccepted(const RemoteConfResponse& answer) override;

private:
    WinningTipsRCData m_WinningTips;
    bool m_IsHasData = false;
    // Split on first use; later answers do not refresh them.
    std::optional<std::vector<std::string>> m_ArrItem;
    std::optional<std::vector<std::string>> m_ArrEnterItem;
};

}  // namespace Morvik
