#include "foundation/events/EventArgument.h"

#include <cxxabi.h>

namespace zumzum::Utils {

// Walks the class type information of the Itanium C++ ABI (g++ and clang): single public bases and the
// flagged base lists of classes with several or virtual bases.
bool IsPublicBaseOf(const std::type_info& base, const std::type_info& derived) {
    if (base == derived) return true;
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&derived))
        return IsPublicBaseOf(base, *single->__base_type);
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&derived)) {
        for (unsigned i = 0; i < several->__base_count; ++i) {
            const abi::__base_class_type_info& info = several->__base_info[i];
            if (info.__is_public_p() && IsPublicBaseOf(base, *info.__base_type)) return true;
        }
    }
    return false;
}

}  // namespace zumzum::Utils
