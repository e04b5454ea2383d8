/*
 * While it lives, the object collects log lines in memory, each tagged with the subject set at
 * that moment.
 */
#include "startup/LoadProblems.h"

namespace zumzum {

LoadProblems::LoadProblems() {
    engine::Log::SetSink([this](engine::LogLevel level, const std::string& text) {
        m_lines.push_back({level, m_subject, text});
    });
}

LoadProblems::~LoadProblems() {
    // The sink is released first; otherwise the lines replayed below could be appended to the
    // vector being walked.
    engine::Log::SetSink({});
    for (const Line& line : m_lines)
        if (line.level != engine::LogLevel::Error) engine::Log::Write(line.level, line.text);
}

std::optional<std::string> LoadProblems::FirstError(std::string_view subject) const {
    for (const Line& line : m_lines)
        if (line.level == engine::LogLevel::Error && line.subject == subject) return line.text;
    return std::nullopt;
}

}  // namespace zumzum
