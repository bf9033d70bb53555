/*
 * Ties a new player to the friend who invited them, lets a player share an invitation, and holds
 * the transform steps and invite awards. Init registers the listeners and requests the settings.
 * Binding waits for the restored scene and the user info, which may come in either order; both
 * handlers end in TryToBindMaster. DoMobShare depends on the mob id that OnCreditUserInfoFetched
 * requests. The fission level stored for a new player later goes into the share link and the post
 * body.
 */
#include "framework/credit/rewards/tong/CreditTongMgr.h"

#include <any>

#include <nlohmann/json.hpp>

#include "engine/net/UrlEncode.h"
#include "engine/net/WebClient.h"
#include "engine/render/image/Texture.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Runtime.h"
#include "engine/text/Numbers.h"
#include "framework/core/app/Settings.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/ports/ToastService.h"
#include "framework/credit/core/CreditEventID.h"
#include "framework/credit/core/CreditLocalInfoMgr.h"
#include "framework/credit/core/CreditServerMgr.h"
#include "framework/credit/core/ports/CreditCommonPopPort.h"
#include "framework/credit/core/remote/CreditRemoteConfMgr.h"
#include "framework/services/config/SDKConfig.h"
#include "framework/services/deeplink/MobSDKInstance.h"
#include "framework/services/device/QRCodeHelper.h"
#include "framework/services/events/SDKEventID.h"
#include "framework/services/ports/OpenUdidClient.h"

namespace Morvik {
namespace {

// The cast gives the null argument a definite pointer type for choosing the CustomEvent overload.
void Analytics(const std::string& id) { AnalyticsHub::CustomEvent(id, static_cast<const char*>(nullptr)); }

// Null stands for both a missing manager and missing data, so callers need a single test.
CreditLocalData* Account() {
    CreditLocalInfoMgr* mgr = CreditLocalInfoMgr::S();
    return mgr ? mgr->data() : nullptr;
}

std::int64_t LocalNowMs() {
    engine::Runtime* runtime = engine::Runtime::current();
    return runtime ? runtime->clock().utc_now_ms() : 0;
}

// A restored parameter that is a non-empty text, else empty.
std::string RestoredText(const std::string& key) {
    MobSDKInstance* mob = MobSDKInstance::S();
    if (!mob) return {};
    const std::any value = mob->GetRestoreParamValue(key);
    // The pointer form of any_cast yields null for an empty value or another type, where the
    // reference form would throw.
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    return {};
}

}  // namespace

void CreditTongMgr::Init() {
    if (m_Initialised) return;  // the registrations last for the run
    m_Initialised = true;
    WeShareMgr* share = WeShareMgr::S();
    share->OnShareSuccess += ShareEvent(this, &CreditTongMgr::OnShareSuccess);
    share->OnShareCancle += ShareEvent(this, &CreditTongMgr::OnShareCancle);
    share->OnShareFailed += ShareEvent(this, &CreditTongMgr::OnShareFailed);

    // Stays at -1 until RefreshStarStep finds the step that follows the current count.
    m_TransformNeedStar = -1;
    FetchTongSettings();

    // If the scene was restored before Init, the handler is called at once instead of waiting for
    // the event. That call cannot bind yet when the user info is still to come; it only records
    // that its half is done.
    MobSDKInstance* mob = MobSDKInstance::S();
    if (mob && mob->sceneRestored())
        OnMoblinkRestore(0, {});
    else
        EventSystem::S()->Register(SDKEventID::OnMoblinkRestore, OnEvent(this, &CreditTongMgr::OnMoblinkRestore));
    EventSystem::S()->Register(CreditEventID::OnCreditUserInfoFetched,
                               OnEvent(this, &CreditTongMgr::OnCreditUserInfoFetched));
}

// The listeners are taken off before the object is overwritten, while m_Initialised still tells
// that they exist. Otherwise the next Init would add the share handlers a second time.
void CreditTongMgr::ResetForTests() {
    if (m_Initialised) {
        WeShareMgr* share = WeShareMgr::S();
        share->OnShareSuccess -= ShareEvent(this, &CreditTongMgr::OnShareSuccess);
        share->OnShareCancle -= ShareEvent(this, &CreditTongMgr::OnShareCancle);
        share->OnShareFailed -= ShareEvent(this, &CreditTongMgr::OnShareFailed);
        EventSystem::S()->UnRegister(SDKEventID::OnMoblinkRestore, OnEvent(this, &CreditTongMgr::OnMoblinkRestore));
        EventSystem::S()->UnRegister(CreditEventID::OnCreditUserInfoFetched,
                                     OnEvent(this, &CreditTongMgr::OnCreditUserInfoFetched));
    }
    *this = CreditTongMgr();
}

void CreditTongMgr::FetchTongSettings() {
    // Emptied when the request goes out, so lstAwards() has nothing to offer until the answer
    // arrives.
    m_LstAwards.clear();
    CreditServerMgr::S()->GetTongSettings(Run<const CreditHttpPortData::Get_Tong_Settings::SubData&>(
                                              [this](const CreditHttpPortData::Get_Tong_Settings::SubData& data) {
                                                  m_StarStepList = data.transform_star_steps;
                                                  // The tong info may have come first: its count waited for the steps.
                                                  RefreshStarStep();
                                                  for (const auto& [id, award] : data.invite_awards) {
                                                      CreditTongAward item;
                                                      item.id = id;
                                                      item.value = award.value;
                                                      item.award_type = award.award_type;
                                                      m_LstAwards.push_back(item);
                                                  }
                                                  // Sent last, so a listener finds both the steps and
                                                  // the awards already stored.
                                                  EventSystem::S()->Send(CreditEventID::OnCreditTongSettingFetched);
                                              }),
                                          Run<>());
}

// The need shown is that of the next transform: after 2 transforms, the entry with step 3 supplies
// m_TransformNeedStar. With no such entry the former value stays.
void CreditTongMgr::RefreshStarStep() {
    if (!m_StarStepList) return;
    for (const TransformStarStep& step : *m_StarStepList) {
        if (step.step == m_TransfromCount + 1) {
            m_TransformNeedStar = step.transform_star;
            break;
        }
    }
    if (static_cast<int>(m_StarStepList->size()) < m_TransfromCount)
        Log::e("tong tranform count out of range :" + std::to_string(m_TransfromCount));
}

// Settings and count can arrive in either order. A count that comes first is kept here, and
// RefreshStarStep returns early until the steps are there.
void CreditTongMgr::RefreshTransformCount(int count) {
    m_TransfromCount = count;
    RefreshStarStep();
}

// The arguments are ignored, which lets Init call this directly with 0 and an empty set.
void CreditTongMgr::OnMoblinkRestore(int, const EventParams&) {
    m_MobSceneInfoFetched = true;
    Analytics("moblink_scene_restored");
    TryToBindMaster();
}

void CreditTongMgr::OnCreditUserInfoFetched(int, const EventParams&) {
    m_UserInfoFetched = true;
    TryToBindMaster();
    MobSDKInstance* mob = MobSDKInstance::S();
    CreditLocalData* account = Account();
    // The id is requested only while there is none, so repeated user info events do not ask again.
    // The player's id is attached under "uid", the same key TryToBindMaster reads from a restored
    // scene.
    if (mob && (!mob->mobId() || mob->mobId()->empty()) && account && !account->userId.empty())
        mob->FetchMobId(MobSceneParams{{"uid", std::any(account->userId)}}, "share");
}

void CreditTongMgr::TryToBindMaster() {
    Log::i(std::string("MobSdk try to bind master mob scene fetch ") + (m_MobSceneInfoFetched ? "True" : "False") +
           " ,user info fetch " + (m_UserInfoFetched ? "True" : "False"));
    if (!m_MobSceneInfoFetched || !m_UserInfoFetched || m_HasToBindMaster) return;
    // Set before the account is examined, so the decision is taken once per run, even when it
    // turns out that the player is not new.
    m_HasToBindMaster = true;

    CreditLocalData* account = Account();
    // Read into a local before BindMaster, which marks the player as old; the level code further
    // down still has to run for this player.
    const bool isNew = account && account->m_IsNew;
    Log::i(std::string("MobSdk user is new ") + (isNew ? "True" : "False"));
    Analytics(isNew ? "moblink_new_user" : "moblink_old_user");
    if (!account || account->userId.empty() || !isNew) return;

    const std::string master = RestoredText("uid");
    if (!master.empty()) BindMaster(master);

    // The stored key outlasts the run, so the level is written once and a later start leaves it
    // alone. This part does not depend on a master having been found.
    if (engine::Preferences::get_int(POST_CORVANE_KEY, -1) >= 0) return;
    // The stored level is one more than the inviter's: "2" gives 3. A missing level becomes "-1"
    // and gives 0, while text that is not a number counts as 0 and gives 1.
    std::string levelText = RestoredText("fission_level");
    if (levelText.empty()) levelText = "-1";
    int level = 0;
    if (!engine::parse_number(levelText, level)) level = 0;
    engine::Preferences::set_int(FISSION_LEVEL_KEY, level + 1);
    engine::Preferences::set_int(POST_CORVANE_KEY, 1);
}

void CreditTongMgr::BindMaster(const std::string& masterUId) {
    Log::i("MobSdk do bind id:" + masterUId);
    CreditLocalData* account = Account();
    if (!account) return;
    // A player who opens their own invitation leaves here, before being marked as old, and no
    // request is sent.
    if (masterUId == account->userId) {
        Log::i("不能绑定自己为师");
        return;
    }
    // The player is marked as old as soon as the request is about to go out, whatever the answer;
    // the master's id is saved only on success.
    account->SetUserOld();
    CreditServerMgr::S()->BindTongInviter(
        masterUId, Run<>([masterUId] {
            Log::i("MobSdk bind master success");
            // The account is looked up again because it may no longer be there when the answer
            // arrives.
            if (CreditLocalData* data = Account()) data->SetMasterId(masterUId);
        }),
        Run<std::string>([](std::string) { ToastService::ShowToast("邀请绑定失败"); }));
}

// The ids are escaped so that a character such as "&" cannot split the query: "a&b" travels as
// "a%26b". The sender's own level goes out unchanged, and the increase by one happens in
// TryToBindMaster.
std::string CreditTongMgr::BuildShareLink(const std::string& baseUrl, const std::string& mobId) const {
    CreditLocalData* account = Account();
    const std::string userId = account ? account->userId : std::string();
    const int level = engine::Preferences::get_int(FISSION_LEVEL_KEY, 0);
    using engine::percent_encode;
    return baseUrl + "?uid=" + percent_encode(userId) + "&mobid=" + percent_encode(mobId) +
           "&fission_id=" + percent_encode(GetOpenUId()) + "&fission_level=" + std::to_string(level) +
           "&fission_share_channel_id=default&fission_activity_name=default";
}

std::shared_ptr<engine::Texture> CreditTongMgr::BuildSharePicture(const std::string& link) {
    // The code is set into the share picture when that loads with a texture; otherwise a plain
    // code of the same size stands in.
    auto image = engine::Resources::load<engine::ImageAsset>(SHARE_PICTURE);
    if (image && image->texture())
        return QRCodeHelper::GenNestedQRCodeTexture(image->texture().get(), link,
                                                    QRCodeHelper::QRCodeNestPosEnum::RightBottom, QR_OFFSET_RIGHT,
                                                    QR_OFFSET_BOTTOM, QR_SIZE, QR_SIZE);
    return QRCodeHelper::GenQRCodeTexture(link, QR_SIZE, QR_SIZE);
}

void CreditTongMgr::DoMobShare() {
    CreditLocalData* account = Account();
    if (!account) return;
    // Without a WeChat id this tap only starts the login. Nothing resumes the share here
    // afterwards, so it takes another call.
    if (account->wechatId.empty()) {
        WeShareMgr::S()->Login(LoginType::Wechat);
        return;
    }
    m_ShareTime = LocalNowMs();
    Analytics("moblink_share_do");
    MobSDKInstance* mob = MobSDKInstance::S();
    // Both a missing manager and an id that has not been fetched yet end up as empty text, and the
    // share stops before a link is built.
    const std::string mobId = mob && mob->mobId() ? *mob->mobId() : std::string();
    if (mobId.empty()) {
        Analytics("moblink_share_failed");
        ToastService::ShowToast("服务器尚未准备好，请稍后再试");
        return;
    }
    std::string baseUrl;
    // The remote setting comes first, and the built-in page address is used only when that is
    // missing or empty.
    if (CreditRemoteConfMgr* remote = CreditRemoteConfMgr::S(); remote && remote->tongHandler)
        baseUrl = remote->tongHandler->tongShareUrl();
    if (baseUrl.empty())
        if (SDKConfig* config = SDKConfig::S()) baseUrl = config->sharePageUrl;

    const std::string link = BuildShareLink(baseUrl, mobId);
    if (auto picture = BuildSharePicture(link))
        WeShareUtils::SharePicBytesByWXSession(*picture, nullptr);
    else
        Log::e("tong share picture could not be made");
    // Saves the bare page address without the query, so neither the player's ids nor the level are
    // part of it.
    if (account->tongData) account->tongData->SetShareUrl(baseUrl);
    account->SetDataDirty();
}

std::string CreditTongMgr::GetOpenUId() {
    auto client = OpenUdidClientSlot::Get();
    return client ? client->getOpenUDID() : std::string();
}

void CreditTongMgr::OnFail(int code) {
    const std::string text = "错误代码: " + std::to_string(code) + ", 请联系客服";
    // The popup is used when one is registered, and a toast carries the same text otherwise.
    if (auto pop = CreditCommonPopSlot::Get())
        pop->Open(text);
    else
        ToastService::ShowToast(text);
}

void CreditTongMgr::OnShareSuccess(const void*, ShareEventArgs) {
    const std::int64_t spanMs = LocalNowMs() - m_ShareTime;
    const std::int64_t secondsPart = (spanMs / 1000) % 60;
    Analytics(secondsPart <= 3 ? "wechat_share_fake" : "wechat_share_success");
}

void CreditTongMgr::OnShareCancle(const void*, ShareEventArgs) { Analytics("wechat_share_success"); }

void CreditTongMgr::OnShareFailed(const void*, ShareEventArgs) { Analytics("wechat_share_failed"); }

std::string CreditTongMgr::FissionBody() {
    // Fills in "default" for a missing channel or activity. master_id does not go through it and
    // stays empty when no inviter was restored.
    const auto orDefault = [](const std::string& key) {
        std::string value = RestoredText(key);
        return value.empty() ? std::string("default") : value;
    };
    // The ordered variant keeps the fields in the order they are added here; the plain json type
    // would sort them by name.
    nlohmann::ordered_json body;
    body["id"] = GetOpenUId();
    body["master_id"] = RestoredText("fission_id");
    body["level"] = engine::Preferences::get_int(FISSION_LEVEL_KEY, 0);
    body["share_channel_id"] = orDefault("fission_share_channel_id");
    body["activity_name"] = orDefault("fission_activity_name");
    SDKConfig* config = SDKConfig::S();
    body["app_id"] = (config ? config->bundleID() : std::string()) + "-bytedance";
    body["appsflyer_device_id"] = "";
    return body.dump();
}

void CreditTongMgr::PostToCorvane() {
    const std::string base = Settings::Get("fission_post_url", "");
    const std::string token = Settings::Get("fission_post_token", "");
    // Both settings are required, so leaving either one empty turns the post off.
    if (base.empty() || token.empty()) {
        Log::i("fission post is off: no address or token set");
        return;
    }
    const std::string body = FissionBody();
    // The device ids stay out of the log.
    nlohmann::ordered_json shown = nlohmann::ordered_json::parse(body);
    shown.erase("id");
    shown.erase("appsflyer_device_id");
    Log::i("fission post " + shown.dump());

    engine::WebRequest request;
    request.method = "POST";
    request.url = base + FISSION_PATH;
    request.content_type = "application/json";
    request.headers.emplace_back("Auth", token);
    request.body = body;
    request.timeout_seconds = 15;
    request.secure_only = true;
    engine::WebClient::get().send(std::move(request), [](const engine::WebResponse& response) {
        // Only 204 with no error text counts as done; even a 200 is logged as a failure. Nothing
        // is sent again after a failure.
        if (response.status == 204 && response.error.empty())
            Log::i("fission post done");
        else
            Log::e("fission post failed: " + std::to_string(response.status) + " " + response.error);
    });
}

}  // namespace Morvik
