#pragma once
// WeChat login and share through the Android login and share helper. The
// helper answers through two callback proxies, maybe from its own thread;
// the proxies hand every answer to the main-thread queue, so the login
// events (static) and the share events (on the manager) are always raised
// on the main thread. Subscribe and unsubscribe on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "framework/core/events/EnumNames.h"
#include "framework/core/events/Run.h"
#include "framework/core/singletons/TSingleton.h"
#include "framework/services/ports/TressaHelper.h"

namespace engine {
class Texture;
}

namespace Morvik {

enum class ShareType : int { WeChat = 0, QQ = 1, Weibo = 2 };
enum class LoginType : int { Wechat = 0, QQ = 1, Mobile = 2, Vistor = 3 };
enum class SharePlace : int { Session = 0, Timeline = 1, Favorite = 2 };

inline constexpr EnumMember<ShareType> kShareTypeMembers[] = {
    {ShareType::WeChat, "WeChat"}, {ShareType::QQ, "QQ"}, {ShareType::Weibo, "Weibo"}};
constexpr std::span<const EnumMember<ShareType>> EnumMembers(ShareType) { return kShareTypeMembers; }
inline constexpr EnumMember<LoginType> kLoginTypeMembers[] = {
    {LoginType::Wechat, "Wechat"}, {LoginType::QQ, "QQ"}, {LoginType::Mobile, "Mobile"}, {LoginType::Vistor, "Vistor"}};
constexpr std::span<const EnumMember<LoginType>> EnumMembers(LoginType) { return kLoginTypeMembers; }

struct WeShareDefine {
    static constexpr const char* TressaHelperClaseeName = "com.we.tressa.TressaHelper";
    static constexpr const char* TressaLoginCallbackInteface = "com.we.tressa.callback.LoginCallback";
    static constexpr const char* TressaShareCallbackInteface = "com.we.tressa.callback.ShareCallback";
    static constexpr const char* TressaShareTypeEnum = "com.we.tressa.core.ShareType";
    static constexpr const char* TressaLoginTypeEnum = "com.we.tressa.core.LoginType";
};

// The (empty) arguments of a share event.
struct ShareEventArgs {};
// A share event: the sender and its arguments.
using ShareEvent = Run<const void*, ShareEventArgs>;
using LoginEvent = Run<std::string>;

// Proxy of the helper's login callback.
class WeLoginAndroidAdapter final : public ILoginCallBack, public std::enable_shared_from_this<WeLoginAndroidAdapter> {
public:
    void loginSuccess(const std::string& info) override;
    void loginCancel(const std::string& result) override;
    void loginFailed(const std::string& result) override;

    LoginEvent OnLoginSuccess;
    LoginEvent OnLoginCancle;
    LoginEvent OnLoginFailed;

private:
    void Post(LoginEvent WeLoginAndroidAdapter::*event, const std::string& text);
};

// Proxy of the helper's share callback.
class WeShareAndroidAdapter final : public IShareCallback, public std::enable_shared_from_this<WeShareAndroidAdapter> {
public:
    void shareSuccess() override;
    void shareCancel() override;
    void shareFailed() override;

    ShareEvent OnShareSuccess;
    ShareEvent OnShareCancle;
    ShareEvent OnShareFailed;

private:
    void Post(ShareEvent WeShareAndroidAdapter::*event);
};

class WeShareMgr : public TSingleton<WeShareMgr> {
public:
    void OnSingletonInit() override;

    // Initialises the helper and installs new callback proxies (again on every call).
    void Init();
    void Login(LoginType type);
    void ShareImageByPath(ShareType platform, SharePlace type, const std::string& path);
    void ShareImageBytes(ShareType platform, SharePlace type, const std::vector<std::uint8_t>& bytes);
    void ShareImageByResId(ShareType platform, SharePlace type, int mipmapId);
    void ShareWebPage(ShareType platform, SharePlace place, const std::string& url, const std::string& title,
                      const std::string& description, int mipmapId);
    void ShareMusic(ShareType platform, SharePlace place, const std::string& url, const std::string& title,
                    const std::string& description, const std::string& mipmapId);
    void ShareVideo(ShareType platform, SharePlace place, const std::string& url, const std::string& title,
                    const std::string& description, const std::string& mipmapId);
    void ShareText(ShareType platform, SharePlace place, const std::string& text);
    // -1 without the helper.
    int GetResIdFromName(const std::string& name);

    // The login success text is the WeChat authorisation code: never log it.
    // On the singleton, as the share events are: a lower floor keeps no
    // static callable that a higher one fills.
    LoginEvent OnLoginSuccess;
    LoginEvent OnLoginCancle;
    LoginEvent OnLoginFailed;
    ShareEvent OnShareSuccess;
    ShareEvent OnShareCancle;
    ShareEvent OnShareFailed;

private:
    std::shared_ptr<ITressaHelper> tressaHelper(const char* caller) const;

    std::shared_ptr<WeShareAndroidAdapter> m_AndroidShare;
    std::shared_ptr<WeLoginAndroidAdapter> m_AndroidLogin;
};

class WeShareUtils {
public:
    // The picture as PNG to a WeChat chat; onCached is not called.
    static void SharePicBytesByWXSession(const engine::Texture& pic, const std::function<void()>& onCached);
    // The picture through the file "<persistent data>/shareimg.png", written
    // when missing or when asked; an existing file is shared as it is.
    static void SharePicByWXSession(const engine::Texture& pic, bool needCachePic,
                                    const std::function<void()>& onCached);
};

}  // namespace Morvik
