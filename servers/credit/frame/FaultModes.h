#pragma once
// Faults the credit server can be told to answer a path with, for tests of
// the client: a delay (after which the request is served as usual), an HTTP
// status, a connection closed mid-answer, a body that is not JSON, "null",
// any result code, or code 0 without data, a body of the test's own, or a hold (the request waits
// until a test releases it, then is served as usual), or a write whose commit
// fails (with the writes that share it, each then served again). A fault lasts for a
// number of requests, or until it is cleared.
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace servers {

enum class FaultKind { Delay, Status, CloseConnection, NotJson, Null, Code, NoData, Hold, Body, FailCommit };

struct Fault {
    FaultKind kind = FaultKind::Status;
    double delaySeconds = 0;  // Delay
    int status = 502;         // Status
    int code = -1;            // Code
    int times = -1;           // requests it lasts for; -1: until cleared
    std::string body;         // Body: the answer's text as it goes out

    static Fault Delay(double seconds, int times = -1) { return {FaultKind::Delay, seconds, 0, 0, times, {}}; }
    static Fault Status(int status, int times = -1) { return {FaultKind::Status, 0, status, 0, times, {}}; }
    static Fault Code(int code, int times = -1) { return {FaultKind::Code, 0, 0, code, times, {}}; }
    static Fault Of(FaultKind kind, int times = -1) { return {kind, 0, 0, 0, times, {}}; }
    static Fault Body(std::string body, int times = -1) { return {FaultKind::Body, 0, 0, 0, times, std::move(body)}; }
};

class FaultModes {
public:
    void Set(const std::string& path, Fault fault);
    void Clear(const std::string& path);
    void ClearAll();
    // The fault for a request on that path now, counting it off.
    std::optional<Fault> Take(const std::string& path);

    // A held request of the path waits here (on its serving thread) until
    // released, oldest first, or until ReleaseAll.
    void WaitUntilReleased(const std::string& path);
    // Lets the oldest held request of the path go; false when none waits.
    bool Release(const std::string& path);
    // Held requests of the path still waiting.
    int Held(const std::string& path);
    // Lets every held request go, now and from now on (the server stops).
    void ReleaseAll();

private:
    std::mutex m_Mutex;
    std::map<std::string, Fault> m_Faults;
    std::condition_variable m_Released;
    std::map<std::string, long> m_HoldTickets;     // held requests so far
    std::map<std::string, long> m_ReleaseTickets;  // of them released
    bool m_ReleaseAll = false;
};

}  // namespace servers
