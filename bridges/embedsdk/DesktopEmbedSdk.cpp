/*
 * Logs the calls it receives and copies into a second log the events that pass both lists.
 */
#include "bridges/embedsdk/DesktopEmbedSdk.h"

#include <algorithm>

namespace bridges {

void DesktopEmbedSdk::Start(bool debug, bool attribution) {
    // The three other platforms the client could name never run here.
    log.Add("Start", {debug ? "true" : "false", attribution ? "true" : "false"});
}

void DesktopEmbedSdk::SetWhitelist(const std::vector<std::string>& eventIDs) {
    log.Add("SetWhitelist", eventIDs);
    std::lock_guard lock(m_Mutex);
    m_White = eventIDs;
}

void DesktopEmbedSdk::SetBlacklist(const std::vector<std::string>& eventIDs) {
    log.Add("SetBlacklist", eventIDs);
    std::lock_guard lock(m_Mutex);
    m_Black = eventIDs;
}

void DesktopEmbedSdk::ReportCustomEvent(const std::string& eventName, const Morvik::AnalyticsTextMap& params) {
    log.Add("ReportCustomEvent", {eventName}, params);
    std::lock_guard lock(m_Mutex);
    auto has = [&](const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), eventName) != list.end();
    };
    // An empty white list lets any name through, and the black list wins over the white. With
    // white {a, b} and black {b}, a is reported, while b and c are not. Names must match exactly.
    if ((!m_White.empty() && !has(m_White)) || has(m_Black)) return;
    reported.Add("report", {eventName}, params);
}

}  // namespace bridges
