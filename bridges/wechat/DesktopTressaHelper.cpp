/*
 * Logs each call to the helper, then answers logins and shares through the registered callbacks
 * with an outcome set beforehand. A request passes through Record, takes a snapshot of callback
 * and outcome under the mutex, and posts the answer to the helper's thread, so the caller returns
 * without waiting for it. The mutex guards the log, callbacks, outcomes and last picture, and it
 * is released before anything is posted. Callbacks have to be registered before the request they
 * should answer.
 */
#include "bridges/wechat/DesktopTressaHelper.h"

namespace bridges {

DesktopTressaHelper::DesktopTressaHelper() = default;

void DesktopTressaHelper::Record(Call call) {
    std::lock_guard lock(m_Mutex);
    m_Calls.push_back(std::move(call));
}

void DesktopTressaHelper::init() {
    {
        // The lock ends with this block because Record takes the same mutex, which one thread
        // cannot lock twice.
        std::lock_guard lock(m_Mutex);
        ++m_Inits;
    }
    Record({"init", std::nullopt, -1, {}});
}

void DesktopTressaHelper::setLoginCallback(std::shared_ptr<Morvik::ILoginCallBack> callback) {
    // Has to come before the lock below: Record locks m_Mutex itself and would deadlock under it.
    Record({"setLoginCallback", std::nullopt, -1, {}});
    std::lock_guard lock(m_Mutex);
    m_Login = std::move(callback);
}

void DesktopTressaHelper::registerShareCallback(std::shared_ptr<Morvik::IShareCallback> callback) {
    Record({"registerShareCallback", std::nullopt, -1, {}});
    std::lock_guard lock(m_Mutex);
    m_Share = std::move(callback);
}

void DesktopTressaHelper::login(const JavaEnum& loginType) {
    Record({"login", loginType, -1, {}});
    std::shared_ptr<Morvik::ILoginCallBack> callback;
    Outcome outcome;
    std::string text;
    {
        std::lock_guard lock(m_Mutex);
        callback = m_Login;
        outcome = m_LoginOutcome;
        text = m_LoginText;
    }
    // With no callback, or with Outcome::None, the login stays in the log but is never answered.
    if (!callback || outcome == Outcome::None) return;
    // The task owns copies: the callback stays alive until it has run, and a later SetLoginAnswer
    // or setLoginCallback does not alter an answer already queued. No lock is held during the
    // callback, so it may call this helper again.
    m_Thread.Post([callback, outcome, text] {
        if (outcome == Outcome::Success)
            callback->loginSuccess(text);
        else if (outcome == Outcome::Cancel)
            callback->loginCancel(text);
        else
            callback->loginFailed(text);
    });
}

// Common last step of the share methods, run after the call is logged. It works like login, but
// the share callbacks carry no text.
void DesktopTressaHelper::AnswerShare() {
    std::shared_ptr<Morvik::IShareCallback> callback;
    Outcome outcome;
    {
        std::lock_guard lock(m_Mutex);
        callback = m_Share;
        outcome = m_ShareOutcome;
    }
    if (!callback || outcome == Outcome::None) return;
    m_Thread.Post([callback, outcome] {
        if (outcome == Outcome::Success)
            callback->shareSuccess();
        else if (outcome == Outcome::Cancel)
            callback->shareCancel();
        else
            callback->shareFailed();
    });
}

void DesktopTressaHelper::shareImageByPath(const JavaEnum& shareType, int place, const std::string& path) {
    Record({"shareImageByPath", shareType, place, {path}});
    AnswerShare();
}

void DesktopTressaHelper::shareImageBytes(const JavaEnum& shareType, int place,
                                          const std::vector<std::uint8_t>& bytes) {
    // Logs the size alone, so three bytes appear as "3"; the content goes to m_LastBytes, which
    // the next such call overwrites.
    Record({"shareImageBytes", shareType, place, {std::to_string(bytes.size())}});
    {
        // Stored before AnswerShare, so a share callback that reads LastBytes finds this picture.
        std::lock_guard lock(m_Mutex);
        m_LastBytes = bytes;
    }
    AnswerShare();
}

void DesktopTressaHelper::shareImageResId(const JavaEnum& shareType, int place, int mipmapId) {
    Record({"shareImageResId", shareType, place, {std::to_string(mipmapId)}});
    AnswerShare();
}

void DesktopTressaHelper::shareWebpage(const JavaEnum& shareType, int place, const std::string& url,
                                       const std::string& title, const std::string& description, int mipmapId) {
    Record({"shareWebpage", shareType, place, {url, title, description, std::to_string(mipmapId)}});
    AnswerShare();
}

void DesktopTressaHelper::shareMusic(const JavaEnum& shareType, int place, const std::string& url,
                                     const std::string& title, const std::string& description,
                                     const std::string& mipmapId) {
    Record({"shareMusic", shareType, place, {url, title, description, mipmapId}});
    AnswerShare();
}

void DesktopTressaHelper::shareVideo(const JavaEnum& shareType, int place, const std::string& url,
                                     const std::string& title, const std::string& description,
                                     const std::string& mipmapId) {
    Record({"shareVideo", shareType, place, {url, title, description, mipmapId}});
    AnswerShare();
}

void DesktopTressaHelper::shareText(const JavaEnum& shareType, int place, const std::string& text) {
    Record({"shareText", shareType, place, {text}});
    AnswerShare();
}

int DesktopTressaHelper::getDefaultIconRes(const std::string& name) {
    Record({"getDefaultIconRes", std::nullopt, -1, {name}});
    // A made-up id that depends on the name's length: "icon" gives 0x7f0d0004, and so does any
    // other four-letter name. An empty name gives 0.
    return name.empty() ? 0 : 0x7f0d0000 + static_cast<int>(name.size());
}

void DesktopTressaHelper::SetLoginAnswer(Outcome outcome, std::string text) {
    std::lock_guard lock(m_Mutex);
    m_LoginOutcome = outcome;
    m_LoginText = std::move(text);
}

void DesktopTressaHelper::SetShareAnswer(Outcome outcome) {
    std::lock_guard lock(m_Mutex);
    m_ShareOutcome = outcome;
}

std::vector<DesktopTressaHelper::Call> DesktopTressaHelper::Calls() const {
    std::lock_guard lock(m_Mutex);
    return m_Calls;
}

std::vector<std::uint8_t> DesktopTressaHelper::LastBytes() const {
    std::lock_guard lock(m_Mutex);
    return m_LastBytes;
}

int DesktopTressaHelper::InitCount() const {
    std::lock_guard lock(m_Mutex);
    return m_Inits;
}

}  // namespace bridges
