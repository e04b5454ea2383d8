/*
 * Sends log lines to a replaceable sink. Info, Warning and Error go through Write, which asks
 * Current for the sink on each call, so SetSink takes effect from the next line.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace engine {
namespace {
Log::Sink& CurrentSink() {
    // Built on first use, so logging works during static initialisation too.
    static Log::Sink sink;
    return sink;
}
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void Log::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}
Log::Sink Log::Current() {
    // Returned as a copy, so a sink that replaces itself while running stays alive until it
    // returns.
    if (CurrentSink()) return CurrentSink();
    return [](LogLevel level, const std::string& text) {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    };
}
void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    Current()(level, std::string(message));
}

}  // namespace engine
