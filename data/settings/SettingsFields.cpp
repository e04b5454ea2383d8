/*
 * Does the checking behind SettingsFields::Build: Find notes each name it is asked for, and
 * RefuseUnread compares the data object's keys with those notes. It must therefore run after all
 * reads.
 */
#include "data/settings/SettingsFields.h"

#include <stdexcept>

#include "data/settings/CurveJson.h"

namespace zumzum {

void SettingsFields::RefuseUnread() const {
    for (const auto& [name, value] : m_fields.items())
        if (!m_read.contains(name)) Refuse(name, "is not a field of this settings object");
}

bool SettingsFields::ReadValue(const nlohmann::json& value, engine::AnimationCurve& out) {
    return CurveJson::Read(value, out);
}

const nlohmann::json& SettingsFields::Find(std::string_view name) {
    auto found = m_fields.find(name);
    if (found == m_fields.end()) Refuse(name, "is missing");
    m_read.emplace(name);
    return *found;
}

// Throws a text such as "field 'm_fly' is missing".
void SettingsFields::Refuse(std::string_view name, std::string_view problem) {
    std::string reason = "field '";
    reason.append(name).append("' ").append(problem);
    throw std::runtime_error(reason);
}

}  // namespace zumzum
