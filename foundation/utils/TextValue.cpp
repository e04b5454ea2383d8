/*
 * Gives each type a TextValue can hold its text form, by visiting the variant with one overload
 * per type.
 */
#include "foundation/utils/TextValue.h"

#include "foundation/utils/NumberText.h"

namespace zumzum {
namespace {
struct StandardTextOf {
    std::string operator()(int v) const { return NumberText::IntegerText(v); }
    std::string operator()(int64_t v) const { return NumberText::IntegerText(v); }
    std::string operator()(float v) const { return NumberText::FloatText(v); }
    std::string operator()(double v) const { return NumberText::DoubleText(v); }
    // Without its own overload a bool would promote to int, and true would read "1" instead of
    // "True".
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(const std::string& v) const { return v; }
};
}  // namespace

std::string StandardText(const TextValue& value) {
    return std::visit(StandardTextOf{}, value);
}

}  // namespace zumzum
