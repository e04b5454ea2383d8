/*
 * Turns text, or a TextValue, into numbers and flags, with 0 or false standing in for anything
 * unreadable. NumberText does the parsing and returns an optional; the functions here choose the
 * fallback and whether a failure is logged. The TextValue and list forms build on the single-text
 * ones, so they share their fallbacks and log lines. A result of 0 alone therefore does not tell a
 * caller that parsing failed.
 */
#include "foundation/utils/TextConversions.h"

#include "engine/core/Log.h"
#include "foundation/core/MyDebug.h"
#include "foundation/utils/NumberText.h"
#include "foundation/utils/TextMessages.h"

namespace zumzum {
namespace {
// The flavor selects the wording: CommonFunction logs a fixed line, the other flavor also quotes
// the text that failed.
void LogFloatFailed(UtilFlavor flavor, std::string_view str) {
    if (flavor == UtilFlavor::CommonFunction) {
        engine::Log::Error(TextMessages::kFloatFailed);
        return;
    }
    std::string line(TextMessages::kTryFloatPrefix);
    line.append("\"").append(str).append("\"").append(TextMessages::kTryFloatSuffix);
    engine::Log::Error(line);
}
}  // namespace

template <UtilFlavor F>
int TextConversions<F>::ConvertInt(std::string_view str) {
    if (auto value = NumberText::ParseInteger<int32_t>(str)) return *value;
    if (!str.empty()) MyDebug::LogError(std::string(TextMessages::kIntFailed).append(str));
    return 0;
}

template <UtilFlavor F>
uint32_t TextConversions<F>::ConvertUint(std::string_view str) {
    if (auto value = NumberText::ParseInteger<uint32_t>(str)) return *value;
    MyDebug::LogError(TextMessages::kUintFailed);
    return 0;
}

template <UtilFlavor F>
int64_t TextConversions<F>::ConvertLong(std::string_view str) {
    return NumberText::ParseInteger<int64_t>(str).value_or(0);
}

template <UtilFlavor F>
uint8_t TextConversions<F>::ConvertByte(std::string_view str) requires(F == UtilFlavor::CommonFunction) {
    return NumberText::ParseInteger<uint8_t>(str).value_or(0);
}

template <UtilFlavor F>
float TextConversions<F>::Convertfloat(std::string_view str) {
    if (auto value = NumberText::ParseFloat(str)) return *value;
    LogFloatFailed(F, str);
    return 0;
}

template <UtilFlavor F>
double TextConversions<F>::ConvertDouble(std::string_view str) {
    if (auto value = NumberText::ParseDouble(str)) return *value;
    engine::Log::Error(TextMessages::kDoubleFailed);
    return 0;
}

template <UtilFlavor F>
bool TextConversions<F>::ConvertBool(std::string_view str) {
    // No parsing takes place, so "true", "01" and " 1" are all false, as is "True", the standard
    // text of a true TextValue.
    return str == "1";
}

template <UtilFlavor F>
int TextConversions<F>::ConvertInt2(const TextValue& obj) {
    if (auto value = std::get_if<int>(&obj)) return *value;
    // A bool true arrives here as "True", which is no integer, so it gives 0 and a failure line
    // rather than 1.
    return ConvertInt(StandardText(obj));
}

template <UtilFlavor F>
float TextConversions<F>::Convertfloat2(const TextValue& obj) {
    if (auto value = std::get_if<float>(&obj)) return *value;
    // Only int and text are converted. A double, int64_t or bool is refused, not narrowed: the
    // double 1.5 gives 0 and a failure line.
    if (std::holds_alternative<int>(obj) || std::holds_alternative<std::string>(obj))
        return Convertfloat(StandardText(obj));
    engine::Log::Error(TextMessages::kObjectFloatFailed);
    return 0;
}

template <UtilFlavor F>
engine::Vector3 TextConversions<F>::String2Vector3(std::string_view x, std::string_view y,
                                                   std::string_view z) {
    // Braces evaluate left to right, so failure lines appear in x, y, z order, and one bad part
    // leaves the other two intact.
    return {Convertfloat(x), Convertfloat(y), Convertfloat(z)};
}

template <UtilFlavor F>
std::vector<int> TextConversions<F>::ListStringToListInt(const std::vector<std::string>& list) {
    std::vector<int> result;
    result.reserve(list.size());
    // A bad item still takes its slot, keeping indexes aligned with the input: "1", "", "3" gives
    // 1, 0, 3.
    for (const auto& item : list)
        result.push_back(ConvertInt(item));
    return result;
}

template <UtilFlavor F>
std::vector<float> TextConversions<F>::ListStringToListFloat(const std::vector<std::string>& list) requires(
    F == UtilFlavor::Commonfun) {
    std::vector<float> result;
    result.reserve(list.size());
    for (const auto& item : list)
        result.push_back(Convertfloat(item));
    return result;
}

// The member bodies live in this file and the header declares these instantiations extern, so
// another flavor would need its own line here to link. Members whose requires clause excludes a
// flavor are left out of its instantiation.
template class TextConversions<UtilFlavor::Commonfun>;
template class TextConversions<UtilFlavor::CommonFunction>;

}  // namespace zumzum
