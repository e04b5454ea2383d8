#pragma once
// Text to number and flag conversions. None of them fails: a text that does not read gives 0 (false) and,
// for most of them, a failure line. Numbers read the same under every locale.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "foundation/utils/TextValue.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

template <UtilFlavor F>
class TextConversions {
  public:
    /// 32-bit integer; 0 on bad text, quietly for the empty text.
    static int ConvertInt(std::string_view str);
    /// 32-bit unsigned integer; 0 on bad text (the empty text included).
    static uint32_t ConvertUint(std::string_view str);
    /// 64-bit integer; 0 on bad text, with no line.
    static int64_t ConvertLong(std::string_view str);
    /// 8-bit unsigned integer; 0 on bad text, with no line.
    static uint8_t ConvertByte(std::string_view str) requires(F == UtilFlavor::CommonFunction);
    /// 32-bit float; 0 on bad text (the empty text included), with this class's line on the platform error
    /// log.
    static float Convertfloat(std::string_view str);
    /// 64-bit float; 0 on bad text, with a line on the platform error log.
    static double ConvertDouble(std::string_view str);
    /// True exactly for the text "1".
    static bool ConvertBool(std::string_view str);
    /// An int as it is; a text through ConvertInt; any other value through ConvertInt of its standard text.
    static int ConvertInt2(const TextValue& obj);
    /// A float as it is; an int or a text through Convertfloat; any other value gives 0 and a failure line.
    static float Convertfloat2(const TextValue& obj);
    /// The three texts as x, y and z, each through Convertfloat.
    static engine::Vector3 String2Vector3(std::string_view x, std::string_view y, std::string_view z);
    /// Each text through ConvertInt, in order.
    static std::vector<int> ListStringToListInt(const std::vector<std::string>& list);
    /// Each text through Convertfloat, in order.
    static std::vector<float> ListStringToListFloat(const std::vector<std::string>& list) requires(
        F == UtilFlavor::Commonfun);
};

extern template class TextConversions<UtilFlavor::Commonfun>;
extern template class TextConversions<UtilFlavor::CommonFunction>;

}  // namespace zumzum
