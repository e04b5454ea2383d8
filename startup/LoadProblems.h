#pragma once
// The log lines written while a start-up step loads things, kept by subject (the thing being loaded), so
// that each failure is told in one line with its cause instead of the loader's chain of lines.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace zumzum {

class LoadProblems {
  public:
    /// Takes over the platform log.
    LoadProblems();
    /// Gives the log back to its default sink and writes there the lines that were not errors.
    ~LoadProblems();
    LoadProblems(const LoadProblems&) = delete;
    LoadProblems& operator=(const LoadProblems&) = delete;

    /// The lines from now on belong to `subject`.
    void Subject(std::string_view subject) { m_subject = subject; }
    /// The first error line written for `subject`: the loader writes the cause (a file that cannot be read,
    /// a text that does not parse) before its consequences. Nullopt when it wrote none.
    std::optional<std::string> FirstError(std::string_view subject) const;

  private:
    struct Line {
        engine::LogLevel level;
        std::string subject;
        std::string text;
    };
    std::vector<Line> m_lines;
    std::string m_subject;
};

}  // namespace zumzum
