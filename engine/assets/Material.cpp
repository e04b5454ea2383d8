/*
 * Builds an immutable material from JSON text, checking the whole shape before converting
 * anything, so a material is made from a complete description or not at all. Flags stay in the
 * order listed and are searched linearly.
 */
#include "engine/assets/Material.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<const Material> Material::Parse(std::string_view text, std::string name,
                                                std::string_view origin) {
    // With exceptions switched off, broken text gives a discarded value, which is not an object
    // and so fails the check below.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    auto flags = document.is_object() ? document.find("flags") : document.end();
    // The order matters: the iterator is dereferenced only once it is known to point at a member.
    // An empty list passes, giving a material without flags.
    bool wellFormed = document.is_object() && flags != document.end() && flags->is_array() &&
                      std::all_of(flags->begin(), flags->end(), [](const nlohmann::json& flag) {
                          return flag.is_string() && !flag.get_ref<const std::string&>().empty();
                      });
    if (!wellFormed) {
        std::string line = "material '";
        line.append(origin).append("' not loaded: expected {\"flags\": [texts]}");
        Log::Error(line);
        return nullptr;
    }
    return std::make_shared<const Material>(std::move(name), flags->get<std::vector<std::string>>());
}

Material::Material(std::string name, std::vector<std::string> flags)
    : m_name(std::move(name)), m_flags(std::move(flags)) {}

bool Material::HasFlag(std::string_view flag) const {
    return std::find(m_flags.begin(), m_flags.end(), flag) != m_flags.end();
}

}  // namespace engine
