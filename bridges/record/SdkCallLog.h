#pragma once
// The calls a recording SDK stand-in received, with their arguments as text
// and their map (if any), in order. Safe from any thread.
#include <mutex>
#include <string>
#include <vector>

#include "framework/services/analytics/IDataAnalysisAdapter.h"

namespace bridges {

struct SdkCall {
    std::string name;
    std::vector<std::string> args;
    Morvik::AnalyticsParams params;
};

class SdkCallLog {
public:
    // Past this many calls the older half is dropped.
    static constexpr std::size_t kMaxCalls = 10000;

    void Add(std::string name, std::vector<std::string> args = {}, Morvik::AnalyticsParams params = {});
    void Add(std::string name, std::vector<std::string> args, const Morvik::AnalyticsTextMap& params);
    std::vector<SdkCall> Calls() const;
    // The calls of that name, in order.
    std::vector<SdkCall> Calls(const std::string& name) const;
    int Count(const std::string& name) const;
    void Clear();

private:
    mutable std::mutex m_Mutex;
    std::vector<SdkCall> m_Calls;
};

}  // namespace bridges
