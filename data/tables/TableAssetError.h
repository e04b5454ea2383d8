#pragma once
// A data object's text departs from the form the table generator writes.
#include <stdexcept>
#include <string>

namespace zumzum {

class TableAssetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace zumzum
