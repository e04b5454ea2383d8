#pragma once
// Every call across the Android class interface and every message sent back, appended as one JSON line to
// a file. Texts registered as secrets (app keys, ad unit ids) are written as "<redacted>" wherever they
// appear, inside JSON texts too.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/AndroidValue.h"

namespace engine {

class AndroidCallLog {
  public:
    static constexpr const char* kFileName = "android_calls.jsonl";
    static constexpr const char* kRedacted = "<redacted>";

    /// Lines go to `file` from now on; an empty path writes nothing.
    void SetFile(std::filesystem::path file) { m_file = std::move(file); }
    const std::filesystem::path& File() const { return m_file; }
    /// A text never to be written; empty texts are ignored.
    void AddSecret(std::string secret);
    /// `text` with every secret replaced.
    std::string Redacted(std::string text) const;

    /// {"call": kind, "class": ..., "method": ..., "args": [...]}; kind is "static", "instance", "field" or
    /// "new".
    void Call(std::string_view kind, std::string_view className, std::string_view method,
              const AndroidArgs& args);
    /// {"call": "message", "object": ..., "method": ..., "text": ...}
    void Message(std::string_view object, std::string_view method, std::string_view text);

  private:
    void Append(const std::string& line) const;

    std::filesystem::path m_file;
    std::vector<std::string> m_secrets;
};

}  // namespace engine
