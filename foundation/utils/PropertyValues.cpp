/*
 * Copies text values into an object's typed members by matching names, the type of each target
 * pointer choosing the conversion.
 */
#include "foundation/utils/PropertyValues.h"

#include <algorithm>

#include "foundation/utils/TextConversions.h"

namespace zumzum {

template <UtilFlavor F>
void PropertyValues<F>::ReSolveValue(std::span<const NamedProperty> properties, const StringDictionary& dic) {
    using Convert = TextConversions<F>;
    for (const auto& [key, value] : dic) {
        // The first match wins, so a second property listed under the same name is not set.
        auto property = std::find_if(properties.begin(), properties.end(),
                                     [&key = key](const NamedProperty& p) { return p.name == key; });
        if (property == properties.end()) continue;
        std::visit(
            [&value = value](auto* target) {
                using T = std::remove_pointer_t<decltype(target)>;
                // The branches must be constexpr: otherwise the text assignment would have to
                // compile for an int target too.
                if constexpr (std::is_same_v<T, int>) *target = Convert::ConvertInt(value);
                if constexpr (std::is_same_v<T, std::string>) *target = value;
                if constexpr (std::is_same_v<T, bool>) *target = Convert::ConvertBool(value);
                if constexpr (std::is_same_v<T, float>) *target = Convert::Convertfloat(value);
            },
            property->target);
    }
}

// The header declares these instantiations extern, so a flavour needs its line here to link.
template class PropertyValues<UtilFlavor::Commonfun>;
template class PropertyValues<UtilFlavor::CommonFunction>;

}  // namespace zumzum
