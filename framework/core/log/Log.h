#pragma once
// The one logging entry of the program. A call below the threshold returns
// after one comparison, before any formatting.
#include <atomic>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/log/TextFormat.h"

namespace Morvik {

enum class LogLevel : int { None = 0, Exception = 1, Error = 2, Warning = 3, Normal = 4, Max = 5 };

class Log {
public:
    static LogLevel Level() { return s_LogLevel.load(std::memory_order_relaxed); }
    static void set_Level(LogLevel level) { s_LogLevel.store(level, std::memory_order_relaxed); }

    // With arguments the text is a format ("{0}"); without, it is written unchanged.
    template <typename... Args>
    static void i(std::string_view msg, const Args&... args) {
        if (Level() < LogLevel::Normal) return;
        Write(Kind::Info, msg, args...);
    }
    template <typename... Args>
    static void w(std::string_view msg, const Args&... args) {
        if (Level() < LogLevel::Warning) return;
        Write(Kind::Warning, msg, args...);
    }
    template <typename... Args>
    static void e(std::string_view msg, const Args&... args) {
        if (Level() < LogLevel::Error) return;
        Write(Kind::Error, msg, args...);
    }
    static void e(const std::exception& exception);
    // An exception caught as std::exception_ptr (from catch (...)).
    static void e(std::exception_ptr exception);

private:
    enum class Kind { Info, Warning, Error };

    template <typename... Args>
    static void Write(Kind kind, std::string_view msg, const Args&... args) {
        if constexpr (sizeof...(Args) == 0) {
            Emit(kind, msg);
        } else {
            Emit(kind, Format(msg, args...));
        }
    }
    static void Emit(Kind kind, std::string_view text);

    static inline std::atomic<LogLevel> s_LogLevel{LogLevel::Normal};
};

class LogHelper {
public:
    static void LogArray(const std::vector<std::string>* value);
    static void LogArray(const std::vector<std::string>& value) { LogArray(&value); }
};

}  // namespace Morvik
