/*
 * Shows the privacy dialog and passes the player's choice to a listener on the helper's own
 * thread. Calls made through the Android-side interface are logged by method name, and both the
 * preset answer and the dialog buttons go through Reply. The class factory at the end creates the
 * helper and keeps the latest one.
 */
#include "bridges/privacy/DesktopPrivacyHelper.h"

#include "framework/ui/dialogs/MsgBox.h"

namespace bridges {

// Takes m_Mutex, which is not recursive, so callers must not hold it already.
void DesktopPrivacyHelper::Record(const char* method) {
    std::lock_guard lock(m_Mutex);
    m_Calls.emplace_back(method);
}

void DesktopPrivacyHelper::setListener(std::shared_ptr<Morvik::IPrivacyAnswerListener> listener) {
    Record(Morvik::PrivacyDefine::METHOD_SET_LISTENER);
    std::lock_guard lock(m_Mutex);
    m_Listener = std::move(listener);
}

void DesktopPrivacyHelper::showDialog() {
    Record(Morvik::PrivacyDefine::METHOD_SHOW_PRIVACY);
    Answer answer;
    {
        std::lock_guard lock(m_Mutex);
        answer = m_Answer;
    }
    if (answer != Answer::Ask) {
        Reply(answer == Answer::Agree);
        return;
    }
    // The buttons hold a weak reference, so a press after the helper is gone does nothing. This
    // needs a helper owned by a shared_ptr, as New creates it; otherwise the weak reference is
    // empty.
    std::weak_ptr<DesktopPrivacyHelper> self = weak_from_this();
    auto reply = [self](bool agree) {
        if (auto helper = self.lock()) helper->Reply(agree);
    };
    Morvik::MsgBox::S()->Show(
        DIALOG_TITLE, DIALOG_TEXT, true, Morvik::MsgBoxUIStyle::Default, [reply] { reply(true); },
        [reply] { reply(false); }, "同意", "不同意");
}

void DesktopPrivacyHelper::Reply(bool agree) {
    m_Thread.Post([this, agree] {
        std::shared_ptr<Morvik::IPrivacyAnswerListener> listener;
        {
            std::lock_guard lock(m_Mutex);
            listener = m_Listener;
        }
        // Without a listener the answer is dropped, not kept for one set later.
        if (!listener) return;
        if (agree)
            listener->onAgree();
        else
            listener->onDisagree();
    });
}

void DesktopPrivacyHelper::SetAnswer(Answer answer) {
    std::lock_guard lock(m_Mutex);
    m_Answer = answer;
}

std::vector<std::string> DesktopPrivacyHelper::calls() const {
    std::lock_guard lock(m_Mutex);
    return m_Calls;
}

std::string DesktopPrivacyHelper::listenerInterface() const {
    std::lock_guard lock(m_Mutex);
    return m_Listener ? m_Listener->javaInterface() : std::string();
}

std::shared_ptr<Morvik::IPrivacyHelper> DesktopPrivacyHelperClasses::New(const std::string& className) {
    static constexpr std::string_view kSuffix = ".PrivacyHelper";
    // Accepts any package prefix but needs at least one character before the suffix:
    // "a.PrivacyHelper" is accepted, ".PrivacyHelper" alone gives null. A rejected name leaves the
    // last helper in place.
    if (className.size() <= kSuffix.size() || !className.ends_with(kSuffix)) return nullptr;
    m_Helper = std::make_shared<DesktopPrivacyHelper>();
    return m_Helper;
}

}  // namespace bridges
