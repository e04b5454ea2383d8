#pragma once
// A value of any of the plain types that the utility operations take where the caller may pass "any value".
#include <cstdint>
#include <string>
#include <variant>

namespace zumzum {

/// A text literal becomes a std::string (never a bool); a long literal becomes the int64_t.
using TextValue = std::variant<int, int64_t, float, double, bool, std::string>;

/// The value's standard text: decimal integers, shortest round-trip floats ("." point), "True"/"False",
/// texts unchanged.
std::string StandardText(const TextValue& value);

}  // namespace zumzum
