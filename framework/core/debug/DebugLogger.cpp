/*
 * Copies log records to a text file and to screen lines, in two stages. The listener added by
 * InitDebuggerLog runs on the writing thread and only queues a record in m_Records under
 * m_RecordLock. Update then drains that queue on the main thread, turns stack addresses into
 * names, and lets HandleLog fill m_WriteTxt for the file and m_Lines for the screen. The listener
 * and the screen source are held by ids where 0 means not registered, so stopping either one twice
 * does nothing.
 */
#include "framework/core/debug/DebugLogger.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <cxxabi.h>
#include <execinfo.h>

#include "engine/render/scene/ImmediateText.h"
#include "engine/scene/Runtime.h"
#include "framework/core/app/AppConfig.h"
#include "framework/core/log/Log.h"

namespace Morvik {

namespace {

// Larger than the number of frames shown, because the logging path's own frames come first and
// DrainRecords drops them before it takes at most five.
constexpr int kCapturedFrames = 24;

// "ns::Type<args>::method(params) const" as "ns::Type<>::method": the frame's
// place, short enough for a line on the screen.
std::string ShortMethodName(const std::string& name) {
    std::string out;
    int angle = 0;
    // Only text outside angle brackets is copied, with angle as the nesting depth:
    // "a::B<c<d>>::f(int)" gives "a::B<>::f". The first parenthesis after some output ends the
    // name, while a leading one, as in "(anonymous namespace)::f()", is kept.
    for (char c : name) {
        if (c == '(' && angle == 0 && !out.empty()) break;
        if (c == '<') {
            if (angle++ == 0) out += '<';
            continue;
        }
        if (c == '>' && angle > 0) {
            if (--angle == 0) out += '>';
            continue;
        }
        if (angle == 0) out += c;
    }
    return out;
}

// Frames of the logging path itself, above the code that wrote the record.
bool IsLoggingFrame(const std::string& frame) {
    // The frame is searched as text, so these prefixes must match names as ShortMethodName leaves
    // them, with template arguments removed.
    for (const char* inside :
         {"engine::LogSink", "Morvik::Log::", "Morvik::DebugLogger", "std::_Function_handler", "std::function"})
        if (frame.find(inside) != std::string::npos) return true;
    return false;
}

}  // namespace

// The listener captures this, so it has to be removed before the members it writes to are
// destroyed.
DebugLogger::~DebugLogger() {
    StopListening();
    StopDrawing();
}

void DebugLogger::StopDrawing() {
    if (m_ScreenPass == 0) return;
    // The pass is looked up again instead of being stored, since the runtime or the service may
    // already be gone at shutdown; then only the id is dropped.
    if (engine::Runtime* runtime = engine::Runtime::current())
        if (auto* pass = runtime->find_service<engine::ImmediateText>()) pass->remove_source(m_ScreenPass);
    m_ScreenPass = 0;
}

void DebugLogger::StopListening() {
    if (m_Listener == 0) return;
    engine::LogSink::remove_listener(m_Listener);
    m_Listener = 0;
}

void DebugLogger::OnDestroy() {
    StopListening();
    StopDrawing();
}

void DebugLogger::InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen) {
    Log::i("Init[DebugLogger]");
    if (AppConfig* config = AppConfig::S(); config && config->appMode() == APP_MODE::ReleaseMode) {
        Log::i("DebugLogger Is Off In Release Mode.");
        return;
    }
    m_DumpPath = dumpPath;
    m_Dump2File = dump2File;
    m_Dump2Screen = dump2Screen;
    if (m_DumpPath.empty()) m_DumpPath = engine::Runtime::get().application().persistent_data_path().string();
    m_Outpath = m_DumpPath + "/outLog.txt";
    Log::i("日志记录文件：" + m_Outpath);
    if (m_Dump2File) {
        // The error code overload keeps a failed removal from throwing. Removing the file starts a
        // new log, as later writes only append.
        std::error_code ec;
        std::filesystem::remove(m_Outpath, ec);
    }
    if (!m_Dump2File && !m_Dump2Screen) return;
    // A repeated call replaces the earlier registrations; otherwise each record would be queued
    // twice.
    StopListening();
    StopDrawing();
    m_WriteFailures = 0;
    // Copied into the listener, which may run on any thread, so it does not read a member the main
    // thread can change.
    const bool screen = m_Dump2Screen;
    m_Listener = engine::LogSink::add_listener([this, screen](engine::LogKind kind, std::string_view text) {
        Record record{kind, std::string(text), {}};
        // Only the addresses here, under the sink's lock; names are looked up on the main thread.
        if (screen && kind != engine::LogKind::Info) {
            // Room for the largest stack first, then cut to the number of addresses backtrace
            // filled in.
            record.stack.resize(kCapturedFrames);
            record.stack.resize(static_cast<std::size_t>(std::max(0, backtrace(record.stack.data(), kCapturedFrames))));
        }
        std::lock_guard lock(m_RecordLock);
        m_Records.push_back(std::move(record));
    });
    if (m_Dump2Screen)
        if (engine::ImmediateText* pass = engine::ImmediateText::current())
            m_ScreenPass = pass->add_source([](std::vector<engine::ImmediateText::Label>& labels) {
                for (const std::string& line : m_Lines) labels.push_back({line, engine::Color(1, 0.25f, 0.2f, 1)});
            });
}

void DebugLogger::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogKind type) {
    // Every kind goes to the file list, but only as its message; the stack text goes to the screen
    // alone.
    m_WriteTxt.push_back(logString);
    if (type != engine::LogKind::Error && type != engine::LogKind::Warning && type != engine::LogKind::Exception)
        return;
    SaveLog(logString);
    if (!stackTrace.empty()) SaveLog(stackTrace);
}

void DebugLogger::AddScreenLine(std::string line) {
    // With 21 entries the oldest goes before the new one is added, so the list stays at 21. A
    // message and its joined frames are two entries.
    if (m_Lines.size() > 20) m_Lines.erase(m_Lines.begin());
    m_Lines.push_back(std::move(line));
}

void DebugLogger::DrainRecords() {
    std::vector<Record> records;
    {
        // The swap keeps the lock short: symbol lookup and HandleLog run after it is released, so
        // writing threads do not wait for them.
        std::lock_guard lock(m_RecordLock);
        records.swap(m_Records);
    }
    for (const Record& record : records) {
        std::vector<std::string> frames =
            StackFrames(record.stack.data(), static_cast<int>(record.stack.size()), kCapturedFrames);
        // Frame 0 is the listener. When it has no name (symbols not exported) the
        // logging path cannot be told by name: its three frames (listener, call, sink) go.
        std::size_t skip = 0;
        if (!frames.empty() && IsLoggingFrame(frames.front()))
            while (skip < frames.size() && IsLoggingFrame(frames[skip])) ++skip;
        else
            skip = std::min<std::size_t>(3, frames.size());
        std::string stack;
        // With MAX_DUMP_STACK_LINE at 6 this takes up to five frames: a skip of 4 shows frames 4
        // to 8.
        for (std::size_t i = skip; i < frames.size() && i < skip + MAX_DUMP_STACK_LINE - 1; ++i)
            stack += (stack.empty() ? "" : "\n") + frames[i];
        HandleLog(record.text, stack, record.kind);
    }
}

void DebugLogger::Update() {
    // Draining comes first so that records queued since the last frame can reach the file in this
    // one.
    DrainRecords();
    if (m_Dump2File && !m_WriteTxt.empty()) WriteWaitingLines();
}

void DebugLogger::WriteWaitingLines() {
    // A copy, because the loop erases the front of m_WriteTxt as it goes.
    const std::vector<std::string> waiting = m_WriteTxt;
    for (const std::string& line : waiting) {
        std::ofstream file(m_Outpath, std::ios::app | std::ios::binary);
        if (file) file << line << '\n';
        // Returning at the first failure keeps the remaining lines in order and counts at most one
        // failure per frame; a success sets the count back to 0.
        if (!file) {
            // The line stays for the next frame; a file that keeps failing stops the copy.
            if (++m_WriteFailures >= kMaxWriteFailures) {
                m_Dump2File = false;
                m_WriteTxt.clear();
                Log::e("DebugLogger Cannot Write " + m_Outpath + ", File Output Off.");
            }
            return;
        }
        m_WriteFailures = 0;
        m_WriteTxt.erase(m_WriteTxt.begin());
    }
}

std::vector<std::string> DebugLogger::StackFrames(void* const* frames, int size, int count) {
    std::vector<std::string> out;
    if (!frames || size <= 0) return out;
    // One allocated block holds the array and its strings, so a single free releases all of it. A
    // null result skips the loop and gives an empty list.
    char** symbols = backtrace_symbols(frames, size);
    for (int i = 0; symbols && i < size && static_cast<int>(out.size()) < count; ++i) {
        // "module(function+offset) [address]"
        std::string entry = symbols[i];
        std::string file = entry, method, line;
        const auto open = entry.find('('), plus = entry.find('+', open), close = entry.find(')', open);
        // "app(_ZN1a1fEv+0x1c) [0x5500]" splits into file "app", method "_ZN1a1fEv" and line
        // "0x1c", and ends as "app: a::f() :[0x1c]". An entry without parentheses is used whole as
        // the file.
        if (open != std::string::npos && close != std::string::npos) {
            file = entry.substr(0, open);
            const auto end = plus != std::string::npos && plus < close ? plus : close;
            method = entry.substr(open + 1, end - open - 1);
            if (end < close) line = entry.substr(end + 1, close - end - 1);
            int status = 0;
            // A name that cannot be demangled stays as it is; a demangled one is allocated with
            // malloc and must be freed here.
            if (char* readable = abi::__cxa_demangle(method.c_str(), nullptr, nullptr, &status)) {
                if (status == 0) method = ShortMethodName(readable);
                std::free(readable);
            }
        }
        out.push_back(Format("{0}: {1}() :[{2}]", std::filesystem::path(file).filename().string(), method, line));
    }
    std::free(symbols);
    return out;
}

void DebugLogger::DumpStack() {
    void* frames[MAX_DUMP_STACK_LINE];
    const int count = backtrace(frames, MAX_DUMP_STACK_LINE);
    std::string text;
    // Frame 0 is this function.
    if (count > 1)
        for (const std::string& frame : StackFrames(frames + 1, count - 1, MAX_DUMP_STACK_LINE - 1))
            text += frame + "\n";
    if (text.empty()) return;
    Log::w("********** BEGIN STACK **********");
    Log::w(text);
    Log::w("**********  END STACK **********");
}

}  // namespace Morvik
