#pragma once
// The Android login and share helper ("com.we.tressa.TressaHelper": WeChat,
// QQ and Weibo) as the WeChat bridge calls it, and the two callback
// interfaces it answers through, possibly from a thread of its own. Enum
// arguments travel as the names of the helper's Java enumeration fields;
// none stands for an undefined value (Java null). A bridge fills the slot;
// with it empty the calls are logged and dropped.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/ports/ServiceSlot.h"

namespace Morvik {

// Game side; the callback proxies implement them. The login success text is
// the WeChat authorisation code: it is a secret and is never logged.
class ILoginCallBack {
public:
    virtual ~ILoginCallBack() = default;
    virtual void loginSuccess(const std::string& info) = 0;
    virtual void loginCancel(const std::string& result) = 0;
    virtual void loginFailed(const std::string& result) = 0;
};

class IShareCallback {
public:
    virtual ~IShareCallback() = default;
    virtual void shareSuccess() = 0;
    virtual void shareCancel() = 0;
    virtual void shareFailed() = 0;
};

class ITressaHelper {
public:
    using JavaEnum = std::optional<std::string>;

    virtual ~ITressaHelper() = default;
    virtual void init() = 0;  // with the host activity
    virtual void setLoginCallback(std::shared_ptr<ILoginCallBack> callback) = 0;
    virtual void registerShareCallback(std::shared_ptr<IShareCallback> callback) = 0;
    virtual void login(const JavaEnum& loginType) = 0;
    virtual void shareImageByPath(const JavaEnum& shareType, int place, const std::string& path) = 0;
    virtual void shareImageBytes(const JavaEnum& shareType, int place, const std::vector<std::uint8_t>& bytes) = 0;
    virtual void shareImageResId(const JavaEnum& shareType, int place, int mipmapId) = 0;
    virtual void shareWebpage(const JavaEnum& shareType, int place, const std::string& url, const std::string& title,
                              const std::string& description, int mipmapId) = 0;
    virtual void shareMusic(const JavaEnum& shareType, int place, const std::string& url, const std::string& title,
                            const std::string& description, const std::string& mipmapId) = 0;
    virtual void shareVideo(const JavaEnum& shareType, int place, const std::string& url, const std::string& title,
                            const std::string& description, const std::string& mipmapId) = 0;
    virtual void shareText(const JavaEnum& shareType, int place, const std::string& text) = 0;
    virtual int getDefaultIconRes(const std::string& name) = 0;
};

using TressaHelperSlot = ServiceSlot<ITressaHelper>;

}  // namespace Morvik
