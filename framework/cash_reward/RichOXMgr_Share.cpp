// The module start-ups of RichOXMgr after the user is known (H5, share,
// apprentice network, chat), and the share, network and chat operations.
#include "framework/cash_reward/RichOXMgr.h"

#include "framework/cash_reward/H5ShareCallback.h"
#include "framework/cash_reward/OXSceneHandlers.h"
#include "framework/cash_reward/ports/OxSceneRows.h"
#include "framework/core/log/Log.h"
#include "framework/services/config/SDKConfig.h"

namespace Morvik {
namespace {

template <typename T>
std::shared_ptr<RichOXCallback<T>> Ask(std::string operation, OXCb<T> cb, OXCb<T> hook = {}) {
    return RichOXCallback<T>::Make(std::move(operation), std::move(cb), std::move(hook), OXHookOrder::HookFirst);
}

// Answers the H5 page's link request with what the share SDK generated.
class H5LinkAnswer final : public IOXAnswer<std::string> {
public:
    explicit H5LinkAnswer(std::string url) : m_Url(std::move(url)) {}
    void OnSuccess(std::string link) override { Answer(0, link); }
    void OnFailed(int code, std::string msg) override { Answer(code == 0 ? -1 : code, msg); }

private:
    void Answer(int code, const std::string& text) {
        Log::i("ox_h5_gen_callback:" + text);
        auto sdk = CashRewardSdkSlot::Get();
        if (!sdk) return;
        if (code == 0)
            sdk->H5ShareResult(text, 0, "success");
        else
            sdk->H5ShareResult(m_Url, -1, "failed");
    }
    std::string m_Url;
};

}  // namespace

// start-ups

void RichOXMgr::InitH5() {
    if (roxH5Inited_ || !Config().roxH5Config.enable) return;
    auto sdk = Sdk();
    if (!sdk) return;
    roxH5Inited_ = true;
    sdk->StartH5();
    if (auto rows = OxSceneRowsSlot::Get())
        for (const OxSceneRow& row : rows->Rows())
            AddSceneHandler(row.Key, row.IDAndroid, row.OXSceneType, row.Width, row.Height);
    else
        Log::w("ox_scene: no scene table installed");
    m_H5ShareCallBack = std::make_shared<H5ShareCallback>();
    m_H5ShareCallBack->RegisterGenShareUrlCallback(
        [this](const std::string& url, const OXParams& params) { GenH5ShareLink(url, params); });
    m_H5ShareCallBack->RegisterShareContentAction(
        [](const std::string&, const std::string&, const std::vector<std::uint8_t>&) {});
    sdk->SetH5ShareCallback(m_H5ShareCallBack);
    EventSystem::S()->Send(OXEventID::OnRichOXH5Inited);
}

void RichOXMgr::GenH5ShareLink(const std::string& url, const OXParams& params) {
    Log::i("ox_h5_gen_url:" + url);
    // The page asks for the link itself: no share start-up check.
    if (auto sdk = Sdk()) sdk->GenShareUrl(url, params, std::make_shared<H5LinkAnswer>(url));
}

void RichOXMgr::InitShare() {
    if (roxShareInited_ || !Config().roxShareConfig.enable) return;
    auto sdk = Sdk();
    if (!sdk) return;
    roxShareInited_ = true;
    sdk->StartShare();
    auto hook = [this](const OXRespond<OXParams>& r) {
        if (!r.success) return;
        m_RestoreParam = r.result;
        for (const auto& [key, value] : r.result) Log::i("ox_share:" + key + "/" + value);
        EventSystem::S()->Send(OXEventID::OnROXShareRestoreParam);
    };
    sdk->GetInstallParams(Ask<OXParams>("GetInstallParams", nullptr, hook));
}

void RichOXMgr::InitSect() {
    if (!Config().roxSectConfig.enable) return;
    if (m_RestoreParam) {
        BindMaster();
    } else if (!m_WaitingForRestoreParam) {
        m_WaitingForRestoreParam = true;
        EventSystem::S()->Register(OXEventID::OnROXShareRestoreParam, OnEvent(this, &RichOXMgr::OnShareRestoreParam));
    }
    GetSectSettings(nullptr);
    GetSectInfo([](const OXRespond<OXSectInfo>& r) {
        if (r.success) Log::i("ox_sect_info_fetched");
    });
}

void RichOXMgr::OnShareRestoreParam(int, const EventParams&) {
    EventSystem::S()->UnRegister(OXEventID::OnROXShareRestoreParam, OnEvent(this, &RichOXMgr::OnShareRestoreParam));
    m_WaitingForRestoreParam = false;
    BindMaster();
}

void RichOXMgr::BindMaster() {
    // Every InitModule reaches here; an inviter is bound once per run.
    if (m_MasterBound) return;
    const std::optional<std::string> uid = GetRestoreParamValue("uid");
    if (!uid || uid->empty()) return;
    m_MasterBound = true;
    const std::string id = *uid;
    BindInviter(id, [this, id](const OXRespond<bool>& r) {
        if (!r.success) return;
        ReportBindEvent();
        Log::i("ox_sect bind master success:id " + id);
    });
}

void RichOXMgr::InitChat() {
    if (!Config().roxChatConfig.enable) return;
    auto sdk = Sdk();
    if (!sdk) return;
    sdk->SetChatInterval(Config().roxChatConfig.interval);
    Log::i("ox_chat interval " + std::to_string(Config().roxChatConfig.interval));
}

bool RichOXMgr::ShareReady(const char* function) const {
    if (roxShareInited_ && Sdk()) return true;
    Log::e(std::string("ROXShare has Not initialized before using Function ") + function);
    return false;
}

void RichOXMgr::GetInstallParams(OXCb<OXParams> cb) {
    if (ShareReady("GetInstallParams")) Sdk()->GetInstallParams(Ask<OXParams>("GetInstallParams", std::move(cb)));
}

std::optional<std::string> RichOXMgr::GetRestoreParamValue(const std::string& key) const {
    if (!m_RestoreParam) return std::nullopt;
    auto it = m_RestoreParam->find(key);
    if (it == m_RestoreParam->end()) return std::nullopt;
    return it->second;
}

void RichOXMgr::GenShareUrl(const std::string& shareUrl, const OXParams& urlParams, OXCb<std::string> cb) {
    if (ShareReady("GenShareUrl"))
        Sdk()->GenShareUrl(shareUrl, urlParams, Ask<std::string>("GenShareUrl", std::move(cb)));
}

std::optional<std::vector<std::uint8_t>> RichOXMgr::GetQRCodeBytes(const std::string& shareUrl, int width, int height) {
    if (!ShareReady("GetQRCodeBytes")) return std::nullopt;
    return Sdk()->GetQRCodeBytes(shareUrl, width, height);
}

void RichOXMgr::ReportBindEvent() {
    if (ShareReady("ReportBindEvent")) Sdk()->ReportShareStep("bind");
}
void RichOXMgr::ReportShowShare() {
    if (ShareReady("ReportShowShare")) Sdk()->ReportShareStep("show");
}
void RichOXMgr::ReportOpenShare() {
    if (ShareReady("ReportOpenShare")) Sdk()->ReportShareStep("open");
}
void RichOXMgr::ReportStartShare() {
    if (ShareReady("ReportStartShare")) Sdk()->ReportShareStep("start");
}
void RichOXMgr::ReportShareSuccess() {
    if (ShareReady("ReportShareSuccess")) Sdk()->ReportShareStep("success");
}

// apprentice network

void RichOXMgr::GetSectSettings(OXCb<OXSectSettings> cb) {
    auto sdk = Sdk();
    if (!sdk) return;
    auto hook = [this](const OXRespond<OXSectSettings>& r) {
        if (!r.success) return;
        m_SectSetting = r.result;
        Log::i("ox_sect_setting_fetched");
    };
    sdk->GetSectSettings(Ask<OXSectSettings>("GetSettings", std::move(cb), hook));
}

void RichOXMgr::GetSectInfo(OXCb<OXSectInfo> cb) {
    auto sdk = Sdk();
    if (!sdk) return;
    auto hook = [this](const OXRespond<OXSectInfo>& r) {
        if (!r.success) return;
        m_SectInfo = r.result;
        EventSystem::S()->Send(OXEventID::OnROXSectInfoRefresh);
    };
    sdk->GetSectInfo(Ask<OXSectInfo>("GetSectInfo", std::move(cb), hook));
}

void RichOXMgr::BindInviter(const std::string& inviterUid, OXCb<bool> cb) {
    if (auto sdk = Sdk()) sdk->BindInviter(inviterUid, Ask<bool>("BindInviter", std::move(cb)));
}

void RichOXMgr::GetUserSectStatus(OXCb<int> cb) {
    if (auto sdk = Sdk()) sdk->GetUserSectStatus(Ask<int>("GetUserSectStatus", std::move(cb)));
}

void RichOXMgr::GetApprenticeList(int level, OXCb<std::vector<OXApprentice>> cb) {
    auto sdk = Sdk();
    if (!sdk) return;
    auto hook = [this, level](const OXRespond<std::vector<OXApprentice>>& r) {
        if (!r.success || !m_SectInfo) return;
        auto it = m_SectInfo->students.find(level);
        if (it != m_SectInfo->students.end()) it->second = r.result;
    };
    sdk->GetApprenticeList(level, 0, 0, Ask<std::vector<OXApprentice>>("GetApprenticeListAll", std::move(cb), hook));
}

void RichOXMgr::GetApprenticeList(int level, int pageSize, int currentPage, OXCb<std::vector<OXApprentice>> cb) {
    if (auto sdk = Sdk())
        sdk->GetApprenticeList(level, pageSize, currentPage,
                               Ask<std::vector<OXApprentice>>("GetApprenticeListPage", std::move(cb)));
}

void RichOXMgr::GetApprenticeInfo(const std::string& apprenticeId, OXCb<OXApprentice> cb) {
    if (auto sdk = Sdk()) sdk->GetApprenticeInfo(apprenticeId, Ask<OXApprentice>("GetApprenticeInfo", std::move(cb)));
}

void RichOXMgr::GenContribution(int action, OXCb<OXContribution> cb) {
    if (auto sdk = Sdk()) sdk->GenContribution(action, Ask<OXContribution>("GenContribution", std::move(cb)));
}

void RichOXMgr::GetContribution(const std::string& studentUid, OXCb<OXContribution> cb) {
    auto sdk = Sdk();
    if (!sdk) return;
    auto hook = [this](const OXRespond<OXContribution>& r) {
        if (r.success) RefreshSectInfoReward(r.result.total);
    };
    sdk->GetContribution(studentUid, Ask<OXContribution>("GetContribution", std::move(cb), hook));
}

void RichOXMgr::GetAllContribution(OXCb<OXContribution> cb) {
    auto sdk = Sdk();
    if (!sdk) return;
    auto hook = [this](const OXRespond<OXContribution>& r) {
        if (r.success) RefreshSectInfoReward(r.result.total);
    };
    sdk->GetContribution({}, Ask<OXContribution>("GetAllContribution", std::move(cb), hook));
}

void RichOXMgr::GetInviteAward(int count, OXCb<OXInviteAward> cb) {
    auto sdk = Sdk();
    if (!sdk) return;
    auto hook = [this](const OXRespond<OXInviteAward>& r) {
        if (!r.success) return;
        if (r.result.awardType == 0)
            RefreshSectInfoReward(r.result.contribution.total);
        else if (r.result.awardType == 1)
            EventSystem::S()->Send(OXEventID::OnUserAssetInfoUpdate);
    };
    sdk->GetInviteAward(count, Ask<OXInviteAward>("GetInviteAward", std::move(cb), hook));
}

void RichOXMgr::GetInviteAwardList(OXCb<std::vector<OXInviteAwardSetting>> cb) {
    if (auto sdk = Sdk())
        sdk->GetInviteAwardList(Ask<std::vector<OXInviteAwardSetting>>("GetInviteAwardList", std::move(cb)));
}

void RichOXMgr::GetContributionRecordByDay(int year, int month, OXCb<OXParams> cb) {
    if (auto sdk = Sdk())
        sdk->GetContributionRecordByDay(year, month, Ask<OXParams>("GetContributionRecordByDay", std::move(cb)));
}

void RichOXMgr::GetSectRedPacketRecord(OXCb<nlohmann::json> cb) {
    if (auto sdk = Sdk()) sdk->GetSectRedPacketRecord(0, 0, Ask<nlohmann::json>("GetRedPacketRecord", std::move(cb)));
}

void RichOXMgr::GetSectRedPacketRecord(int pageSize, int currentPage, OXCb<nlohmann::json> cb) {
    if (auto sdk = Sdk())
        sdk->GetSectRedPacketRecord(pageSize, currentPage,
                                    Ask<nlohmann::json>("GetRedPacketRecordPage", std::move(cb)));
}

void RichOXMgr::SectTransform(OXCb<OXContribution> cb) {
    auto sdk = Sdk();
    if (!sdk) return;
    auto hook = [this](const OXRespond<OXContribution>& r) {
        if (r.success) RefreshSectInfoReward(r.result.current);
    };
    sdk->SectTransform(Ask<OXContribution>("Transform", std::move(cb), hook));
}

void RichOXMgr::RefreshSectInfoReward(int contribution) {
    if (!m_SectInfo) return;
    m_SectInfo->chief.currentReward = contribution;
    EventSystem::S()->Send(OXEventID::OnROXSectInfoRefresh);
}

OXSectChief RichOXMgr::chiefInfo() const { return m_SectInfo ? m_SectInfo->chief : OXSectChief{}; }

OXSectSettings RichOXMgr::sectSettings() const { return m_SectSetting ? *m_SectSetting : OXSectSettings{}; }

std::vector<OXInviteAwardSetting> RichOXMgr::GetInviteValidAwardsSetting() const {
    return m_SectSetting ? m_SectSetting->inviteAwards : std::vector<OXInviteAwardSetting>{};
}

std::vector<OXApprentice> RichOXMgr::GetSectApprenticeList(int level) const {
    if (!m_SectInfo) return {};
    auto it = m_SectInfo->students.find(level);
    if (it == m_SectInfo->students.end()) {
        Log::e("ox_sect_apprentice level out of range");
        return {};
    }
    return it->second;
}

void RichOXMgr::GetGroupInfo(OXCb<std::vector<OXChatGroup>> cb) {
    if (auto sdk = Sdk()) sdk->GetGroupInfo(Ask<std::vector<OXChatGroup>>("GetGroupInfo", std::move(cb)));
}

void RichOXMgr::GetMessageList(const std::string& groupId, int size, OXCb<std::vector<OXChatMessage>> cb) {
    if (auto sdk = Sdk())
        sdk->GetMessageList(groupId, size, Ask<std::vector<OXChatMessage>>("GetMessageList", std::move(cb)));
}

void RichOXMgr::PostChatMessage(const std::string& groupId, const std::string& nickName, const std::string& avatar,
                                int type, const std::string& content, OXCb<bool> cb) {
    if (auto sdk = Sdk())
        sdk->PostChatMessage({groupId, nickName, avatar, type, content, 0},
                             Ask<bool>("PostChatMessage", std::move(cb)));
}

}  // namespace Morvik
