#pragma once
// A workbook or an input the table generator refuses; the message says which and why.
#include <stdexcept>

namespace zumzum {

class TableGenError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace zumzum
