#pragma once
// Faults the credit server can be told to answer a path with, for tests of
// the client: a delay (after which the request is served as usual), an HTTP
// status, a connection closed mid-answer, a body that is not JSON, "null",
// any result code, or code 0 without data. A fault lasts for a number of
// requests, or until it is cleared.
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace servers {

enum class FaultKind { Delay, Status, CloseConnection, NotJson, Null, Code, NoData };

struct Fault {
    FaultKind kind = FaultKind::Status;
    double delaySeconds = 0;  // Delay
    int status = 502;         // Status
    int code = -1;            // Code
    int times = -1;           // requests it lasts for; -1: until cleared

    static Fault Delay(double seconds, int times = -1) { return {FaultKind::Delay, seconds, 0, 0, times}; }
    static Fault Status(int status, int times = -1) { return {FaultKind::Status, 0, status, 0, times}; }
    static Fault Code(int code, int times = -1) { return {FaultKind::Code, 0, 0, code, times}; }
    static Fault Of(FaultKind kind, int times = -1) { return {kind, 0, 0, 0, times}; }
};

class FaultModes {
public:
    void Set(const std::string& path, Fault fault);
    void Clear(const std::string& path);
    void ClearAll();
    // The fault for a request on that path now, counting it off.
    std::optional<Fault> Take(const std::string& path);

private:
    std::mutex m_Mutex;
    std::map<std::string, Fault> m_Faults;
};

}  // namespace servers
