#pragma once
// Jobs handed to threads other than the main one (table loads, the work
// thread, web requests, the bridges' answers) that have not finished yet.
// A headless run of a fixed number of frames steps its clock without
// waiting for real time; it waits for these instead, so a worker's answer
// arrives after about the frames it would take in a real run, and a run
// with nothing pending never waits at all.
#include <chrono>

namespace engine::worker_jobs {

void begin();
void end();
int pending();
// Waits until nothing is pending or the time is up; at once when nothing is.
// True when nothing is pending.
bool wait_idle(std::chrono::microseconds most);

// begin() on construction, end() on destruction.
class Pending {
public:
    Pending() { begin(); }
    ~Pending() { end(); }
    Pending(const Pending&) = delete;
    Pending& operator=(const Pending&) = delete;
};

}  // namespace engine::worker_jobs
