#include "foundation/resources/ResolveResourcesFolderTxt.h"

#include "foundation/utils/Commonfun.h"

namespace zumzum {

std::vector<std::string> ResolveResourcesFolderTxt::ItemName() {
    if (!isitemName) {
        isitemName = true;
        if (const std::string* items = info.Find("ItemName"))
            mItemName = Commonfun::SplitFromStringList(*items, ",");
    }
    return mItemName;
}

}  // namespace zumzum
