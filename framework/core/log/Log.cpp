/*
 * Passes log text on to the engine's sink, translating the kind, and gives exceptions their own
 * threshold and prefix. The exception overloads check the level themselves, as they do not pass
 * through the templates that do.
 */
#include "framework/core/log/Log.h"

#include "engine/platform/LogSink.h"

namespace Morvik {

void Log::Emit(Kind kind, std::string_view text) {
    engine::LogKind sink_kind = kind == Kind::Info      ? engine::LogKind::Info
                                : kind == Kind::Warning ? engine::LogKind::Warning
                                                        : engine::LogKind::Error;
    engine::LogSink::write(sink_kind, text);
}

void Log::e(const std::exception& exception) {
    if (Level() < LogLevel::Exception) return;
    engine::LogSink::write(engine::LogKind::Exception, std::string("Exception: ") + exception.what());
}

void Log::e(std::exception_ptr exception) {
    if (Level() < LogLevel::Exception || !exception) return;
    try {
        // The type behind an exception_ptr is only reachable by throwing it again; anything not
        // derived from std::exception is logged as unknown.
        std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        e(caught);
    } catch (...) {
        engine::LogSink::write(engine::LogKind::Exception, "Exception: unknown");
    }
}

void LogHelper::LogArray(const std::vector<std::string>* value) {
    // A null list logs nothing.
    if (!value) return;
    for (const std::string& line : *value) Log::i(line);
}

}  // namespace Morvik
