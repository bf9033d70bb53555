#include "framework/core/debug/DebugLogger.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/scene/Runtime.h"
#include "framework/core/app/AppConfig.h"
#include "framework/core/log/Log.h"

namespace Morvik {

DebugLogger::~DebugLogger() { StopListening(); }

void DebugLogger::StopListening() {
    if (m_Listener == 0) return;
    engine::LogSink::remove_listener(m_Listener);
    m_Listener = 0;
}

void DebugLogger::OnDestroy() { StopListening(); }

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
        std::error_code ec;
        std::filesystem::remove(m_Outpath, ec);
    }
    if (!m_Dump2File && !m_Dump2Screen) return;
    StopListening();
    m_WriteFailures = 0;
    m_Listener = engine::LogSink::add_listener([this](engine::LogKind kind, std::string_view text) {
        std::lock_guard lock(m_RecordLock);
        m_Records.push_back(Record{kind, std::string(text)});
    });
}

void DebugLogger::HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogKind type) {
    m_WriteTxt.push_back(logString);
    if (type == engine::LogKind::Error || type == engine::LogKind::Warning || type == engine::LogKind::Exception)
        SaveLog(logString, stackTrace);
}

void DebugLogger::AddScreenLine(std::string line) {
    if (m_Lines.size() > 20) m_Lines.erase(m_Lines.begin());
    m_Lines.push_back(std::move(line));
}

void DebugLogger::DrainRecords() {
    std::vector<Record> records;
    {
        std::lock_guard lock(m_RecordLock);
        records.swap(m_Records);
    }
    for (const Record& record : records) HandleLog(record.text, std::string(), record.kind);
}

void DebugLogger::Update() {
    DrainRecords();
    if (m_Dump2File && !m_WriteTxt.empty()) WriteWaitingLines();
}

void DebugLogger::WriteWaitingLines() {
    const std::vector<std::string> waiting = m_WriteTxt;
    for (const std::string& line : waiting) {
        std::ofstream file(m_Outpath, std::ios::app | std::ios::binary);
        if (file) file << line << '\n';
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

void DebugLogger::DumpStack() {
    void* frames[MAX_DUMP_STACK_LINE];
    const int count = backtrace(frames, MAX_DUMP_STACK_LINE);
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    for (int i = 1; symbols && i < count; ++i) {
        // "module(function+offset) [address]"
        std::string entry = symbols[i];
        std::string file = entry, method, line;
        const auto open = entry.find('('), plus = entry.find('+', open), close = entry.find(')', open);
        if (open != std::string::npos && close != std::string::npos) {
            file = entry.substr(0, open);
            const auto end = plus != std::string::npos && plus < close ? plus : close;
            method = entry.substr(open + 1, end - open - 1);
            if (end < close) line = entry.substr(end + 1, close - end - 1);
            int status = 0;
            if (char* readable = abi::__cxa_demangle(method.c_str(), nullptr, nullptr, &status)) {
                if (status == 0) method = readable;
                std::free(readable);
            }
        }
        text += Format("{0}: {1}() :[{2}]\n", std::filesystem::path(file).filename().string(), method, line);
    }
    std::free(symbols);
    if (text.empty()) return;
    Log::w("********** BEGIN STACK **********");
    Log::w(text);
    Log::w("**********  END STACK **********");
}

}  // namespace Morvik
