#pragma once
// Collects platform log lines for the life of the object, then restores the default sink.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace zumzum::test {

struct LoggedLine {
    engine::LogLevel level;
    std::string text;
};

class LogCapture {
  public:
    LogCapture() {
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& text) {
            lines.push_back({level, text});
        });
    }
    ~LogCapture() { engine::Log::SetSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Whether any line contains the given text.
    bool Contains(const std::string& part) const {
        for (const auto& line : lines)
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<LoggedLine> lines;
};

}  // namespace zumzum::test
