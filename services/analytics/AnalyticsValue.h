#pragma once
// One field of an analytics record, and a record's fields in the order they were added.
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "engine/core/OrderedMap.h"

namespace zumzum {

using AnalyticsValue = std::variant<std::string, int, bool, float, double>;
using AnalyticsFields = engine::OrderedMap<std::string, AnalyticsValue>;

/// The value as text: numbers in their shortest round-trip decimal form (no locale), booleans "True" and
/// "False".
std::string ToText(const AnalyticsValue& value);
/// The fields as one JSON object in their order: texts as strings, numbers as numbers (a float through
/// its shortest text, so 0.1f is written 0.1), booleans as true/false.
nlohmann::ordered_json ToJson(const AnalyticsFields& fields);

}  // namespace zumzum
