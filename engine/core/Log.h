#pragma once
// The platform log: always written, to a replaceable sink (stderr by default).
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, const std::string&)>;
    /// Replaces the sink; an empty sink restores the default (stderr).
    static void SetSink(Sink sink);
    /// What writes a line now: the sink set, or the default writer to stderr; a new sink may pass lines on
    /// to it.
    static Sink Current();
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
};

}  // namespace engine
