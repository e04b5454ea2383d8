#pragma once
// A material as data: a name and the looks it switches on, from a JSON description
//   {"flags": ["grey"]}
// A flag names a look for the renderer to apply, such as "grey" (drawn in grey tones).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Material {
  public:
    /// Reads a description; `name` names the material, `origin` the description in log lines. Null (logged
    /// with the origin and reason) for text that is not an object whose "flags" is a list of non-empty texts.
    static std::shared_ptr<const Material> Parse(std::string_view text, std::string name,
                                                 std::string_view origin);

    Material(std::string name, std::vector<std::string> flags);

    const std::string& name() const { return m_name; }
    const std::vector<std::string>& flags() const { return m_flags; }
    /// Whether the description lists the flag (exact text).
    bool HasFlag(std::string_view flag) const;

  private:
    std::string m_name;
    std::vector<std::string> m_flags;
};

}  // namespace engine
