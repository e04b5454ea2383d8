#pragma once
// One comma-separated line of the table generator's workbook texts: a field that opens with a double quote
// runs to the next double quote and may hold commas; there is no escaped quote.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

template <UtilFlavor F>
class CsvText {
  public:
    /// The line's fields in order; a trailing "," gives an empty last field.
    static std::vector<std::string> ResolveCSV(std::string_view str);
};

extern template class CsvText<UtilFlavor::Commonfun>;
extern template class CsvText<UtilFlavor::CommonFunction>;

}  // namespace zumzum
