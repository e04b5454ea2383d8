#pragma once
// A preference store operation that could not be carried out (disk, database or misuse of a transaction).
// The message is one line: the database's own texts (an integrity check's findings) may hold line breaks.
#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

class PreferenceError : public std::runtime_error {
  public:
    explicit PreferenceError(const std::string& what) : std::runtime_error(OneLine(what)) {}

  private:
    static std::string OneLine(std::string text) {
        std::replace_if(
            text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
        return text;
    }
};

}  // namespace engine
