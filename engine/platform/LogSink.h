#pragma once
// The platform log: where every log record of the program ends up.
// Records go to standard error and to any registered listener; the sink
// accepts records from several threads at once.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogKind { Info, Warning, Error, Exception };

const char* log_kind_name(LogKind kind);

class LogSink {
public:
    using Listener = std::function<void(LogKind, std::string_view)>;

    static void write(LogKind kind, std::string_view text);

    // Listeners are called on the writing thread, under the sink's lock:
    // they must not log themselves.
    static int add_listener(Listener listener);
    static void remove_listener(int id);

    // Standard error echo; tests turn it off to keep their output readable.
    static void set_echo(bool echo);
    static bool echo();
};

}  // namespace engine
