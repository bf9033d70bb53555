#include "framework/services/social/WeShareMgr.h"

#include <filesystem>
#include <fstream>

#include "engine/render/image/ImageEncode.h"
#include "engine/scene/Preferences.h"
#include "framework/core/log/Log.h"
#include "framework/core/ports/AnalyticsHub.h"
#include "framework/core/threads/ThreadMgr.h"
#include "framework/resources/files/FilePath.h"
#include "framework/services/analytics/DataAnalysisMgr.h"

namespace Morvik {
namespace {

template <typename E>
ITressaHelper::JavaEnum JavaField(E value) {
    std::string_view name = EnumName(value);
    if (name.empty()) return std::nullopt;
    return std::string(name);
}

// The helper may answer on a thread of its own; the answer is handed to the
// main-thread queue. The proxy is kept alive until it has run.
void ToMainThread(std::function<void()> work) {
    IThreadHandler* main = ThreadMgr::S()->mainThread();
    if (!main) {
        Log::e("WeShare callback without a main-thread queue");
        return;
    }
    main->PostAction(std::move(work));
}

}  // namespace

void WeLoginAndroidAdapter::Post(LoginEvent WeLoginAndroidAdapter::*event, const std::string& text) {
    ToMainThread([self = shared_from_this(), event, text] { (self.get()->*event)(text); });
}

void WeLoginAndroidAdapter::loginSuccess(const std::string& info) {
    Post(&WeLoginAndroidAdapter::OnLoginSuccess, info);
}
void WeLoginAndroidAdapter::loginCancel(const std::string& result) {
    Post(&WeLoginAndroidAdapter::OnLoginCancle, result);
}
void WeLoginAndroidAdapter::loginFailed(const std::string& result) {
    Post(&WeLoginAndroidAdapter::OnLoginFailed, result);
}

void WeShareAndroidAdapter::Post(ShareEvent WeShareAndroidAdapter::*event) {
    ToMainThread([self = shared_from_this(), event] { (self.get()->*event)(self.get(), ShareEventArgs{}); });
}

void WeShareAndroidAdapter::shareSuccess() { Post(&WeShareAndroidAdapter::OnShareSuccess); }
void WeShareAndroidAdapter::shareCancel() { Post(&WeShareAndroidAdapter::OnShareCancle); }
void WeShareAndroidAdapter::shareFailed() { Post(&WeShareAndroidAdapter::OnShareFailed); }

void WeShareMgr::OnSingletonInit() { Log::i("WsshareMgr init"); }

std::shared_ptr<ITressaHelper> WeShareMgr::tressaHelper(const char* caller) const {
    auto helper = TressaHelperSlot::Get();
    if (!helper) Log::w(std::string("WeShareMgr.") + caller + ": no login and share helper");
    return helper;
}

void WeShareMgr::Init() {
    auto helper = tressaHelper("Init");
    if (!helper) return;
    ThreadMgr::S()->Init();  // the proxies post to the main-thread queue
    helper->init();
    m_AndroidLogin = std::make_shared<WeLoginAndroidAdapter>();
    m_AndroidShare = std::make_shared<WeShareAndroidAdapter>();
    helper->setLoginCallback(m_AndroidLogin);
    helper->registerShareCallback(m_AndroidShare);

    m_AndroidShare->OnShareSuccess += ShareEvent([this](const void*, ShareEventArgs e) { OnShareSuccess(this, e); });
    m_AndroidShare->OnShareCancle += ShareEvent([this](const void*, ShareEventArgs e) { OnShareCancle(this, e); });
    m_AndroidShare->OnShareFailed += ShareEvent([this](const void*, ShareEventArgs e) { OnShareFailed(this, e); });
    m_AndroidLogin->OnLoginSuccess += LoginEvent([this](std::string code) { OnLoginSuccess(code); });
    m_AndroidLogin->OnLoginCancle += LoginEvent([this](std::string result) { OnLoginCancle(result); });
    m_AndroidLogin->OnLoginFailed += LoginEvent([this](std::string result) { OnLoginFailed(result); });
}

void WeShareMgr::Login(LoginType type) {
    if (auto helper = tressaHelper("Login")) helper->login(JavaField(type));
    if (DataAnalysisMgr* hub = DataAnalysisMgr::S()) hub->CustomEventLifeCircleSingle("evt_wx_click_to_bind");
}

void WeShareMgr::ShareImageByPath(ShareType platform, SharePlace type, const std::string& path) {
    if (auto helper = tressaHelper("ShareImageByPath"))
        helper->shareImageByPath(JavaField(platform), static_cast<int>(type), path);
}

void WeShareMgr::ShareImageBytes(ShareType platform, SharePlace type, const std::vector<std::uint8_t>& bytes) {
    if (auto helper = tressaHelper("ShareImageBytes"))
        helper->shareImageBytes(JavaField(platform), static_cast<int>(type), bytes);
}

void WeShareMgr::ShareImageByResId(ShareType platform, SharePlace type, int mipmapId) {
    if (auto helper = tressaHelper("ShareImageByResId"))
        helper->shareImageResId(JavaField(platform), static_cast<int>(type), mipmapId);
}

void WeShareMgr::ShareWebPage(ShareType platform, SharePlace place, const std::string& url, const std::string& title,
                              const std::string& description, int mipmapId) {
    if (auto helper = tressaHelper("ShareWebPage"))
        helper->shareWebpage(JavaField(platform), static_cast<int>(place), url, title, description, mipmapId);
}

void WeShareMgr::ShareMusic(ShareType platform, SharePlace place, const std::string& url, const std::string& title,
                            const std::string& description, const std::string& mipmapId) {
    if (auto helper = tressaHelper("ShareMusic"))
        helper->shareMusic(JavaField(platform), static_cast<int>(place), url, title, description, mipmapId);
}

void WeShareMgr::ShareVideo(ShareType platform, SharePlace place, const std::string& url, const std::string& title,
                            const std::string& description, const std::string& mipmapId) {
    if (auto helper = tressaHelper("ShareVideo"))
        helper->shareVideo(JavaField(platform), static_cast<int>(place), url, title, description, mipmapId);
}

void WeShareMgr::ShareText(ShareType platform, SharePlace place, const std::string& text) {
    if (auto helper = tressaHelper("ShareText")) helper->shareText(JavaField(platform), static_cast<int>(place), text);
}

int WeShareMgr::GetResIdFromName(const std::string& name) {
    auto helper = tressaHelper("GetResIdFromName");
    return helper ? helper->getDefaultIconRes(name) : -1;
}

void WeShareUtils::SharePicBytesByWXSession(const engine::Texture& pic, const std::function<void()>& /*onCached*/) {
    std::vector<std::uint8_t> bytes = engine::encode_image(pic, engine::ImageFormat::Png);
    if (bytes.empty()) {
        Log::e("SharePicBytesByWXSession: the picture could not be encoded");
        return;
    }
    WeShareMgr::S()->ShareImageBytes(ShareType::WeChat, SharePlace::Session, bytes);
}

void WeShareUtils::SharePicByWXSession(const engine::Texture& pic, bool needCachePic,
                                       const std::function<void()>& onCached) {
    std::filesystem::path file = std::filesystem::path(FilePath::persistentDataPath()) / "shareimg.png";
    std::error_code error;
    if (!std::filesystem::exists(file, error) || needCachePic) {
        if (engine::write_image(file, pic, engine::ImageFormat::Png)) {
            if (onCached) onCached();
        } else {
            Log::e("SharePicByWXSession: cannot write " + file.string());
        }
    }
    WeShareMgr::S()->ShareImageByPath(ShareType::WeChat, SharePlace::Session, file.string());
}

}  // namespace Morvik
