#pragma once
// The root of the credit layer, driven by the game's start-up: it loads the
// account, hooks the WeChat login, starts the credit managers in their
// order, registers the credit panels, routes task rewards to mission
// submission, holds the share text, and saves the account when the game
// loses focus or quits.
//
// A save of an older game whose account was a local guest ("guest", never
// registered) keeps its balance: the next start registers a real guest
// whose account starts from that balance (the server takes a starting
// balance only when it creates an account, so it is carried over once).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/events/EventSystem.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "framework/resources/tables/TDTableMetaData.h"

namespace Morvik {

class CreditCouponInfoMgr;

class CreditLocalInfoMgr;

class CreditMgr : public TMonoSingleton<CreditMgr> {
public:
    CreditMgr();
    ~CreditMgr() override;
    enum class CreditStyleType { Red = 0, Blue = 1 };

    // The id and the preference keys of the older local guest.
    static constexpr const char* LOCAL_GUEST_ID = "guest";
    static constexpr const char* LOCAL_GUEST_ID_KEY = "local_credit_user_id";
    static constexpr const char* LOCAL_GUEST_NAME_KEY = "local_credit_nickname";
    // The balance still to carry into a new registration (hundredths of a yuan).
    static constexpr const char* CARRIED_COIN_KEY = "credit_carried_guest_coin";

    void OnSingletonInit() override;

    // Once, before the login decision: the account and the login hooks.
    void InitInfo();
    // Once per start, with the login panel's WeChat code or none.
    void Init(const std::optional<std::string>& wechatId);
    // A user id is stored (or an older guest waits to be registered).
    bool HasStoredUserId() const;

    void RegisterPanels();

    void SetShareSlogan(const std::string& title, const std::string& desc, const std::string& url);
    void DoShare();
    void ShowEntryUI();
    void ResetAsNew();

    CreditStyleType styleType() const { return m_StyleType; }
    CreditLocalInfoMgr* localInfo() const { return m_LocalInfo; }
    bool inited() const { return m_Inited; }

    void OnTaskRewardGet(int key, const EventParams& args);
    void OnUserInfoFetched(int key, const EventParams& args);
    void OnWechatLoginSuccess(std::string code);

protected:
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void TakeOverLocalGuest();
    void RemoveLoginHandlers();

    CreditLocalInfoMgr* m_LocalInfo = nullptr;
    CreditStyleType m_StyleType = CreditStyleType::Blue;
    std::string m_ShareTitle;
    std::string m_ShareDesc;
    std::string m_ShareUrl;
    bool m_Inited = false;
    std::unique_ptr<CreditCouponInfoMgr> m_CouponInfo;
    bool m_CouponLoginChecked = false;
    bool m_LoginHooked = false;
    bool m_EntryShown = false;
};

}  // namespace Morvik
