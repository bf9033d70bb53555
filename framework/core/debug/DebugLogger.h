#pragma once
// A developer's log copy: every platform log record goes to "outLog.txt"
// (one line each, appended once per frame), and the latest errors and
// warnings are kept as screen lines (at most 21): the message, then the
// frames of the call stack that wrote it, and drawn in red by the engine's
// immediate text pass. Not for release builds: InitDebuggerLog does nothing
// when the application configuration is in release mode.
//
// The platform log calls its listeners on the writing thread under its own
// lock, so records (with the raw stack addresses of warnings and errors) are
// only queued there and handled in the next Update on the main thread; the
// two lists are then touched by the main thread only.
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/LogSink.h"
#include "framework/core/log/TextFormat.h"
#include "framework/core/singletons/MonoSingleton.h"

namespace Morvik {

class DebugLogger : public TMonoSingleton<DebugLogger> {
public:
    static constexpr int MAX_DUMP_STACK_LINE = 6;
    // A line that cannot be written for this many frames turns file output off.
    static constexpr int kMaxWriteFailures = 3;

    ~DebugLogger() override;

    void InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen);
    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogKind type);

    // Joins the texts with ", " as one screen line.
    template <typename... Args>
    static void SaveLog(const Args&... objs) {
        std::string line;
        ((line += (line.empty() ? "" : ", ") + FormatArg(objs).text()), ...);
        AddScreenLine(std::move(line));
    }
    static void DumpStack();
    // "file: method() :[offset]" for each frame, nearest first, at most count.
    static std::vector<std::string> StackFrames(void* const* frames, int size, int count);

    const std::string& outPath() const { return m_Outpath; }
    bool dump2File() const { return m_Dump2File; }
    bool dump2Screen() const { return m_Dump2Screen; }
    bool isListening() const { return m_Listener != 0; }
    bool isDrawing() const { return m_ScreenPass != 0; }
    static const std::vector<std::string>& Lines() { return m_Lines; }
    static const std::vector<std::string>& WaitingLines() { return m_WriteTxt; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    struct Record {
        engine::LogKind kind;
        std::string text;
        std::vector<void*> stack;  // warnings and errors only
    };
    static void AddScreenLine(std::string line);
    void DrainRecords();
    void WriteWaitingLines();
    void StopListening();
    void StopDrawing();

    std::string m_DumpPath;
    std::string m_Outpath;
    bool m_Dump2File = true;
    bool m_Dump2Screen = true;
    int m_Listener = 0;
    int m_ScreenPass = 0;
    int m_WriteFailures = 0;
    std::mutex m_RecordLock;
    std::vector<Record> m_Records;  // queued by the listener, any thread

    static inline std::vector<std::string> m_Lines;
    static inline std::vector<std::string> m_WriteTxt;
};

}  // namespace Morvik
