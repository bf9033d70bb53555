#pragma once
// An advisory lock on a folder for as long as the object lives: an exclusive
// flock on a file in it. The kernel drops the lock when the process ends, so
// a crash never leaves the folder locked. Two processes (or two locks in one
// process) cannot hold the same folder at once.
#include <filesystem>
#include <string>

namespace engine {

class FolderLock {
public:
    static constexpr const char* kFileName = "tallowin.lock";

    enum class Outcome {
        Held,       // this object holds the lock
        InUse,      // someone else holds it
        Unlockable  // the lock file cannot be made or opened (problem says why); nothing holds it
    };

    // Tries once, without waiting. Touches nothing but the lock file, which
    // it creates when missing.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Outcome outcome() const { return m_outcome; }
    const std::string& problem() const { return m_problem; }

private:
    int m_fd = -1;
    Outcome m_outcome = Outcome::Unlockable;
    std::string m_problem;
};

}  // namespace engine
