#pragma once
// One row of the older folder text index: the row's pair-list text read into a dictionary, and the folder's
// item ids derived from its "ItemName" value on first use.
#include <string>
#include <vector>

#include "foundation/utils/StringDictionary.h"

namespace zumzum {

class ResolveResourcesFolderTxt {
  public:
    StringDictionary info;
    /// Whether mItemName has been derived.
    bool isitemName = false;
    /// The folder's item ids; empty at first.
    std::vector<std::string> mItemName;

    explicit ResolveResourcesFolderTxt(StringDictionary row) : info(std::move(row)) {}

    /// A new list of the folder's item ids: the "ItemName" value split at "," (empty items kept), read on
    /// the first call; empty without that key.
    std::vector<std::string> ItemName();
};

}  // namespace zumzum
