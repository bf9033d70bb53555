// One game per data folder, and runs that could not keep their records:
// the executable run in-process and in child processes, headless.
#include <chrono>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/App.h"
#include "engine/platform/FolderLock.h"
#include "framework/core/singletons/MonoSingleton.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSkipChild = 77;  // the child could not set up its folder

// Every file under a folder with its bytes and time of change.
using Snapshot = std::map<std::string, std::pair<std::string, fs::file_time_type>>;

// The player's files in the folder. The embedded credit server's store ("credit_server/") is left out:
// it stands in for the remote server and keeps its own database whether or not the game could save.
Snapshot snapshot(const fs::path& folder) {
    Snapshot files;
    for (auto it = fs::recursive_directory_iterator(folder); it != fs::recursive_directory_iterator(); ++it) {
        const fs::directory_entry& entry = *it;
        if (entry.is_directory() && entry.path().filename() == "credit_server") {
            it.disable_recursion_pending();
            continue;
        }
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[fs::relative(entry.path(), folder).string()] = {std::string(std::istreambuf_iterator<char>(in), {}),
                                                              entry.last_write_time()};
    }
    return files;
}

std::string last_line(const std::string& text) {
    const std::size_t end = text.empty() || text.back() != '\n' ? text.size() : text.size() - 1;
    const std::size_t start = text.rfind('\n', end == 0 ? 0 : end - 1);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1));
}

struct ChildRun {
    int code = -1;  // exit code, kSkipChild when set-up failed
    std::string err;
};

class DataFolderTest : public ::testing::Test {
protected:
    fs::path data() const { return m_dir.path() / "data"; }

    std::vector<std::string> with_folder(std::vector<std::string> args) const {
        args.push_back("--data-dir");
        args.push_back(data().string());
        return args;
    }

    int run(std::vector<std::string> args) {
        m_err.str("");
        Morvik::MonoSingleton::set_isApplicationQuit(false);
        std::ostringstream out;
        return Tallowin::App::run_app(with_folder(std::move(args)), out, m_err);
    }

    // The game in a child process; prepare runs there first and answers
    // false when it cannot make the conditions of the test.
    ChildRun run_in_child(std::vector<std::string> args, const std::function<bool()>& prepare) {
        int pipe_fds[2];
        if (::pipe(pipe_fds) != 0) return {};
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipe_fds[0]);
            if (!prepare()) ::_exit(kSkipChild);
            std::ostringstream out, err;
            Morvik::MonoSingleton::set_isApplicationQuit(false);
            const int code = Tallowin::App::run_app(with_folder(args), out, err);
            const std::string text = err.str();
            for (std::size_t done = 0; done < text.size();) {
                const ssize_t n = ::write(pipe_fds[1], text.data() + done, text.size() - done);
                if (n <= 0) break;
                done += static_cast<std::size_t>(n);
            }
            ::_exit(code);
        }
        ::close(pipe_fds[1]);
        ChildRun result;
        char buffer[4096];
        for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) result.err.append(buffer, n);
        ::close(pipe_fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        result.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return result;
    }

    // A first day on the farm, so the folder holds records to protect.
    void play_once() {
        ASSERT_EQ(run({"--headless", "--frames", "400"}), 0) << m_err.str();
        ASSERT_TRUE(fs::exists(data() / "prefs.json"));
        ASSERT_FALSE(fs::is_empty(data() / "cache"));
    }

    testing_support::TempDir m_dir;
    testing_support::LogCapture m_log;
    std::ostringstream m_err;
};

TEST_F(DataFolderTest, ASecondGameOnAFolderInUseTouchesNothingAndExitsWithThree) {
    play_once();
    const Snapshot before = snapshot(data());
    {
        const engine::FolderLock first(data());  // as the first game holds it
        ASSERT_EQ(first.outcome(), engine::FolderLock::Outcome::Held);
        EXPECT_EQ(run({"--headless", "--frames", "400"}), Tallowin::App::kExitFolderInUse);
        EXPECT_EQ(m_err.str(), "tallowin: another tallowin is using " + data().string() + "\n");
        EXPECT_EQ(snapshot(data()), before);
    }
    // Once it is free, a game starts there again.
    EXPECT_EQ(run({"--headless", "--frames", "2"}), 0) << m_err.str();
}

// Two real processes: the second is refused while the first plays on and
// then quits with its records whole.
TEST_F(DataFolderTest, TwoGamesStartedOnOneFolderTheSecondIsRefused) {
    const pid_t first = ::fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        std::ostringstream out, err;
        Morvik::MonoSingleton::set_isApplicationQuit(false);
        ::_exit(Tallowin::App::run_app(with_folder({"--headless"}), out, err));
    }
    // The first is playing once its records are loaded and the privacy policy agreed to.
    bool running = false;
    for (int i = 0; i < 3000 && !running; ++i) {
        running = fs::exists(data() / "policy_consent.txt");
        if (!running) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!running) {
        ::kill(first, SIGKILL);
        ::waitpid(first, nullptr, 0);
        FAIL() << "the first game never started";
    }
    EXPECT_EQ(run({"--headless", "--frames", "400"}), Tallowin::App::kExitFolderInUse);
    EXPECT_EQ(m_err.str(), "tallowin: another tallowin is using " + data().string() + "\n");

    ::kill(first, SIGINT);
    int status = 0;
    ::waitpid(first, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The first game's records are whole and load in the next run.
    EXPECT_TRUE(fs::exists(data() / "prefs.json"));
    EXPECT_FALSE(fs::is_empty(data() / "cache"));
    EXPECT_EQ(run({"--headless", "--frames", "400"}), 0) << m_err.str();
    EXPECT_EQ(m_log.count("could not be read"), 0);
    EXPECT_EQ(m_log.count("damaged"), 0);
}

// A disk that takes no more bytes (the file size limit stands in for a full
// one, and holds for root as well): the run ends with a line saying what was
// not saved and exit code 4, and the saves on disk stay as they were. The
// limit's signal is left as a shell leaves it: the game must not die of it.
TEST_F(DataFolderTest, ARunThatCannotWriteSaysWhatWasNotSavedAndExitsWithFour) {
    play_once();
    const Snapshot before = snapshot(data());
    const ChildRun full = run_in_child({"--headless", "--frames", "400"}, [] {
        ::signal(SIGXFSZ, SIG_DFL);
        const rlimit none{0, 0};
        return ::setrlimit(RLIMIT_FSIZE, &none) == 0;
    });
    ASSERT_NE(full.code, kSkipChild);
    EXPECT_EQ(full.code, Tallowin::App::kExitNotKept) << full.err;
    const std::string line = last_line(full.err);
    EXPECT_EQ(line.rfind("tallowin: not saved in this run: ", 0), 0u) << full.err;
    EXPECT_NE(line.find("Tallowin.Game."), std::string::npos) << line;
    EXPECT_NE(line.find(strerror(EFBIG)), std::string::npos) << line;
    EXPECT_EQ(snapshot(data()), before);
}

// A real full filesystem where a mount namespace of the child's own allows
// one: a tiny tmpfs over the data folder, filled up before the game starts.
TEST_F(DataFolderTest, AFirstRunOnAFullFilesystemSaysWhatWasNotSavedAndExitsWithFour) {
    fs::create_directories(data());
    const fs::path folder = data();
    const ChildRun full = run_in_child({"--headless", "--frames", "400"}, [&folder] {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=256k") != 0)
            return false;
        const int filler = ::open((folder / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        static const char block[4096] = {};
        while (filler >= 0 && ::write(filler, block, sizeof block) > 0) {}
        return filler >= 0 && errno == ENOSPC && ::close(filler) == 0;
    });
    if (full.code == kSkipChild) GTEST_SKIP() << "no mount namespace for a tmpfs";
    EXPECT_EQ(full.code, Tallowin::App::kExitNotKept) << full.err;
    const std::string line = last_line(full.err);
    EXPECT_EQ(line.rfind("tallowin: not saved in this run: ", 0), 0u) << full.err;
    EXPECT_NE(line.find("Tallowin.Game."), std::string::npos) << line;
    EXPECT_NE(line.find("the preferences"), std::string::npos) << line;
    EXPECT_NE(line.find(strerror(ENOSPC)), std::string::npos) << line;
    EXPECT_TRUE(fs::is_empty(data())) << "the tmpfs went with the child";
}

// Read-only: for root (as in CI) a read-only view of the folder in a mount
// namespace of the child's own; for anyone else the folder's permissions.
TEST_F(DataFolderTest, ARunOnAReadOnlyFolderSaysWhatWasNotSavedAndExitsWithFour) {
    play_once();
    const Snapshot before = snapshot(data());
    const fs::path folder = data();
    const ChildRun read_only = run_in_child({"--headless", "--frames", "400"}, [&folder] {
        if (::geteuid() != 0) {
            fs::permissions(folder / "cache", fs::perms::owner_read | fs::perms::owner_exec);
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
            return true;
        }
        return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               ::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
               ::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    });
    if (::geteuid() != 0) {
        fs::permissions(data(), fs::perms::owner_all);
        fs::permissions(data() / "cache", fs::perms::owner_all);
    }
    if (read_only.code == kSkipChild) GTEST_SKIP() << "no mount namespace for a read-only view";
    EXPECT_EQ(read_only.code, Tallowin::App::kExitNotKept) << read_only.err;
    const std::string line = last_line(read_only.err);
    EXPECT_EQ(line.rfind("tallowin: not saved in this run: ", 0), 0u) << read_only.err;
    EXPECT_NE(line.find("Tallowin.Game."), std::string::npos) << line;
    EXPECT_NE(line.find(::geteuid() == 0 ? strerror(EROFS) : strerror(EACCES)), std::string::npos) << line;
    EXPECT_EQ(snapshot(data()), before);
}

TEST_F(DataFolderTest, SettingsThatKeepTheRecordsOffEndTheRunWithFour) {
    fs::create_directories(data());
    std::ofstream(data() / "settings.json") << R"({"save_cipher_key": "secretvalue1",)";
    EXPECT_EQ(run({"--headless", "--frames", "2"}), Tallowin::App::kExitNotKept);
    EXPECT_EQ(last_line(m_err.str()), "tallowin: not saved in this run: the records (Settings: " +
                                          (data() / "settings.json").string() + " is not a JSON object)");
    EXPECT_EQ(m_err.str().find("secretvalue1"), std::string::npos);
}

TEST_F(DataFolderTest, SettingsTyposAreSaidAtStartOnceEach) {
    fs::create_directories(data());
    std::ofstream(data() / "settings.json")
        << R"({"save_cipher_kee": "abcdefghijk", "remote_conf_timeout_seconds": "abc"})";
    EXPECT_EQ(run({"--headless", "--frames", "400"}), 0) << m_err.str();
    EXPECT_EQ(m_log.count(engine::LogKind::Warning, "unknown key \"save_cipher_kee\" in " +
                                                        (data() / "settings.json").string() +
                                                        " (did you mean \"save_cipher_key\"?)"),
              1);
    EXPECT_EQ(
        m_log.count(engine::LogKind::Warning, "remote_conf_timeout_seconds in " + (data() / "settings.json").string() +
                                                  " is not a number; keeping the built-in value"),
        1);
}

TEST_F(DataFolderTest, TheHelpNamesTheExitCodes) {
    std::ostringstream out, err;
    ASSERT_EQ(Tallowin::App::run_app({"--help"}, out, err), 0);
    for (const char* said : {"3 when another tallowin is\nusing the data folder", "4 when the run could not save"})
        EXPECT_NE(out.str().find(said), std::string::npos) << said;
}

}  // namespace
