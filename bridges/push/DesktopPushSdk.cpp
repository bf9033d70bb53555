/*
 * Logs push SDK calls as text and carries simulated service messages to the game. Most calls only
 * add a line such as "SetAlias(3,bob)"; a few also change the state that the queries report.
 * Deliver takes the other direction: from the SDK's thread through a shared inbox to the main
 * thread, where the JPushMgr on the object named in Init receives the message. Init must therefore
 * take effect before a delivery is processed. One mutex guards the state and the log, a second one
 * the inbox.
 */
#include "bridges/push/DesktopPushSdk.h"

#include <cctype>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "framework/core/log/Log.h"
#include "framework/core/threads/ThreadMgr.h"
#include "framework/services/startup/JPushMgr.h"

namespace bridges {
namespace {

// Puts "|" between tags, so a list stays apart from the commas that Args puts between arguments.
std::string Join(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : "|") + item;
    return text;
}

std::string Args(std::initializer_list<std::string> args) {
    std::string text;
    for (const std::string& arg : args) text += (text.empty() ? "" : ",") + arg;
    return text;
}

using std::to_string;

}  // namespace

DesktopPushSdk::DesktopPushSdk() = default;

// Locks m_Mutex, which is not recursive. Callers that also touch state therefore lock in a
// separate scope, before or after this call, never around it.
void DesktopPushSdk::Record(std::string call) {
    std::lock_guard lock(m_Mutex);
    m_Calls.push_back(std::move(call));
}

void DesktopPushSdk::Init(const std::string& callbackObjectName) {
    {
        std::lock_guard lock(m_Mutex);
        // A later Init redirects messages to the new object, including queued deliveries whose job
        // has not run yet.
        m_CallbackObject = callbackObjectName;
        m_Started = true;
    }
    Record("Init(" + callbackObjectName + ")");
}

void DesktopPushSdk::SetDebugMode(bool enable) {
    {
        std::lock_guard lock(m_Mutex);
        m_Debug = enable;
    }
    Record(std::string("SetDebugMode(") + (enable ? "true" : "false") + ")");
}

std::string DesktopPushSdk::GetRegistrationId() {
    Record("GetRegistrationId()");
    std::lock_guard lock(m_Mutex);
    return m_RegistrationId;
}

void DesktopPushSdk::StopPush() {
    Record("StopPush()");
    std::lock_guard lock(m_Mutex);
    m_Stopped = true;
}

void DesktopPushSdk::ResumePush() {
    Record("ResumePush()");
    std::lock_guard lock(m_Mutex);
    m_Stopped = false;
}

// Queries are logged like commands, so polling this adds a line to Calls() each time.
bool DesktopPushSdk::IsPushStopped() {
    Record("IsPushStopped()");
    std::lock_guard lock(m_Mutex);
    return m_Stopped;
}

bool DesktopPushSdk::GetConnectionState() {
    Record("GetConnectionState()");
    std::lock_guard lock(m_Mutex);
    // True only between Init and StopPush, or again after ResumePush; resuming without Init is not
    // enough.
    return m_Started && !m_Stopped;
}

// The tag and alias calls only write to the log; no reply follows by itself, so a reply has to be
// sent through Deliver. Sequence 3 with tags vip and new is logged as "SetTags(3,vip|new)".
void DesktopPushSdk::SetTags(int sequence, const std::vector<std::string>& tags) {
    Record("SetTags(" + Args({to_string(sequence), Join(tags)}) + ")");
}
void DesktopPushSdk::AddTags(int sequence, const std::vector<std::string>& tags) {
    Record("AddTags(" + Args({to_string(sequence), Join(tags)}) + ")");
}
void DesktopPushSdk::DeleteTags(int sequence, const std::vector<std::string>& tags) {
    Record("DeleteTags(" + Args({to_string(sequence), Join(tags)}) + ")");
}
void DesktopPushSdk::CleanTags(int sequence) { Record("CleanTags(" + to_string(sequence) + ")"); }
void DesktopPushSdk::GetAllTags(int sequence) { Record("GetAllTags(" + to_string(sequence) + ")"); }
void DesktopPushSdk::CheckTagBindState(int sequence, const std::string& tag) {
    Record("CheckTagBindState(" + Args({to_string(sequence), tag}) + ")");
}
void DesktopPushSdk::SetAlias(int sequence, const std::string& alias) {
    Record("SetAlias(" + Args({to_string(sequence), alias}) + ")");
}
void DesktopPushSdk::DeleteAlias(int sequence) { Record("DeleteAlias(" + to_string(sequence) + ")"); }
void DesktopPushSdk::GetAlias(int sequence) { Record("GetAlias(" + to_string(sequence) + ")"); }

// Returns the accepted tags in their given order, duplicates included. "vip_1" passes, while "a b"
// is dropped for its space.
std::vector<std::string> DesktopPushSdk::FilterValidTags(const std::vector<std::string>& jsonTags) {
    Record("FilterValidTags(" + Join(jsonTags) + ")");
    // The service takes letters, digits, "_", "@", "!", "#", "$", "&", "*", "+", "=", ".", "|", up to 40 bytes.
    std::vector<std::string> valid;
    for (const std::string& tag : jsonTags) {
        // size() counts bytes, not characters, so multi-byte text reaches the limit sooner.
        bool ok = !tag.empty() && tag.size() <= 40;
        // The unsigned type matters: isalnum is undefined for negative values, which a plain char
        // can hold for bytes above 127.
        for (unsigned char c : tag)
            ok = ok && (std::isalnum(c) ||
                        std::string_view("_@!#$&*+=.|").find(static_cast<char>(c)) != std::string_view::npos);
        if (ok) valid.push_back(tag);
    }
    return valid;
}

void DesktopPushSdk::SetMobileNumber(int sequence, const std::string& mobileNumber) {
    Record("SetMobileNumber(" + Args({to_string(sequence), mobileNumber}) + ")");
}
void DesktopPushSdk::SetChannel(const std::string& channel) { Record("SetChannel(" + channel + ")"); }
void DesktopPushSdk::ReportNotificationOpened(const std::string& msgId) {
    Record("ReportNotificationOpened(" + msgId + ")");
}
void DesktopPushSdk::SetPowerSaveMode(bool enable) {
    Record(std::string("SetPowerSaveMode(") + (enable ? "true" : "false") + ")");
}
void DesktopPushSdk::SetPushTime(const std::string& days, int startHour, int endHour) {
    Record("SetPushTime(" + Args({days, to_string(startHour), to_string(endHour)}) + ")");
}
void DesktopPushSdk::SetSilenceTime(int startHour, int startMinute, int endHour, int endMinute) {
    Record("SetSilenceTime(" +
           Args({to_string(startHour), to_string(startMinute), to_string(endHour), to_string(endMinute)}) + ")");
}
void DesktopPushSdk::SetLatestNotificationNumber(int num) {
    Record("SetLatestNotificationNumber(" + to_string(num) + ")");
}
void DesktopPushSdk::AddLocalNotification(int builderId, const std::string& content, const std::string& title, int nId,
                                          int broadcastTime, const std::string& extrasStr) {
    Record("AddLocalNotification(" +
           Args({to_string(builderId), content, title, to_string(nId), to_string(broadcastTime), extrasStr}) + ")");
}
// The date fields are logged as passed, without a range check or conversion, and nothing is
// scheduled.
void DesktopPushSdk::AddLocalNotificationByDate(int builderId, const std::string& content, const std::string& title,
                                                int nId, int year, int month, int day, int hour, int minute, int second,
                                                const std::string& extrasStr) {
    Record("AddLocalNotificationByDate(" +
           Args({to_string(builderId), content, title, to_string(nId), to_string(year), to_string(month),
                 to_string(day), to_string(hour), to_string(minute), to_string(second), extrasStr}) +
           ")");
}
void DesktopPushSdk::RemoveLocalNotification(int notificationId) {
    Record("RemoveLocalNotification(" + to_string(notificationId) + ")");
}
void DesktopPushSdk::ClearLocalNotifications() { Record("ClearLocalNotifications()"); }
void DesktopPushSdk::ClearAllNotifications() { Record("ClearAllNotifications()"); }
void DesktopPushSdk::ClearNotificationById(int notificationId) {
    Record("ClearNotificationById(" + to_string(notificationId) + ")");
}
void DesktopPushSdk::RequestPermission() { Record("RequestPermission()"); }
void DesktopPushSdk::SetBasicPushNotificationBuilder() { Record("SetBasicPushNotificationBuilder()"); }
void DesktopPushSdk::InitCrashHandler() { Record("InitCrashHandler()"); }
void DesktopPushSdk::StopCrashHandler() { Record("StopCrashHandler()"); }

// Can be called from any thread, as it only posts a job. Method and text are copied into the job,
// so the caller's strings need not outlive the call.
void DesktopPushSdk::Deliver(const std::string& method, const std::string& text) {
    m_Thread.Post([this, method, text] {
        std::string target;
        {
            std::lock_guard lock(m_Mutex);
            // Copied out so that m_Mutex is free before the inbox mutex is taken; the two are
            // never held together here.
            target = m_CallbackObject;
        }
        if (target.empty()) return;  // not started: the service has nobody to tell
        {
            std::lock_guard lock(*m_InboxMutex);
            // The target is fixed at this point, so a later Init does not redirect a message
            // already in the inbox.
            m_Inbox->push_back({target, method, text});
        }
        Morvik::IThreadHandler* main = Morvik::ThreadMgr::S()->mainThread();
        // The message is already in the inbox, so without a main-thread handler it waits there
        // until a later delivery's action collects it.
        if (!main) return;
        // The engine hands messages over in the order they came; the queue
        // only wakes the main thread, which takes what has arrived.
        main->PostAction([inbox = m_Inbox, mutex = m_InboxMutex] {
            std::deque<Message> arrived;
            {
                std::lock_guard lock(*mutex);
                // Swapping empties the inbox in one step and lets receivers run without the lock.
                // If A and B arrive before the first action runs, that action handles both and the
                // second finds nothing. A message added meanwhile is left for a later action.
                arrived.swap(*inbox);
            }
            for (const Message& message : arrived) {
                // Looked up for each message on the main thread, since handling one message may
                // remove the object or create it for the next. A missing object or component costs
                // that message alone.
                engine::GameObject* object = engine::GameObject::find(message.target);
                Morvik::JPushMgr* receiver = object ? object->get_component<Morvik::JPushMgr>() : nullptr;
                if (!receiver) {
                    Morvik::Log::w("Push message for a missing object: " + message.target);
                    continue;
                }
                receiver->ReceiveSdkMessage(message.method, message.text);
            }
        });
    });
}

// Changes only what GetRegistrationId returns; no message is sent to the game about it.
void DesktopPushSdk::SetRegistrationId(std::string id) {
    std::lock_guard lock(m_Mutex);
    m_RegistrationId = std::move(id);
}

std::vector<std::string> DesktopPushSdk::Calls() const {
    std::lock_guard lock(m_Mutex);
    return m_Calls;
}

bool DesktopPushSdk::started() const {
    std::lock_guard lock(m_Mutex);
    return m_Started;
}

// Clears the log alone; the started and stopped state, the callback object and the registration id
// stay.
void DesktopPushSdk::ClearCalls() {
    std::lock_guard lock(m_Mutex);
    m_Calls.clear();
}

}  // namespace bridges
