#pragma once
// Sets an object's named properties from a text dictionary. C++ has no reflection, so the object lists its
// settable properties itself.
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "foundation/utils/StringDictionary.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

/// One public property of an object, by name, that ReSolveValue may set; the pointer must outlive the call.
struct NamedProperty {
    std::string_view name;
    std::variant<int*, std::string*, bool*, float*> target;
};

template <UtilFlavor F>
class PropertyValues {
  public:
    /// For every entry in order, the property named exactly by the key takes the value: an int through
    /// ConvertInt, a text unchanged, a bool through ConvertBool, a float through this class's Convertfloat.
    /// Keys naming no listed property are passed over.
    static void ReSolveValue(std::span<const NamedProperty> properties, const StringDictionary& dic);
};

extern template class PropertyValues<UtilFlavor::Commonfun>;
extern template class PropertyValues<UtilFlavor::CommonFunction>;

}  // namespace zumzum
