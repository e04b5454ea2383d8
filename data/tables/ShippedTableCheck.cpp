#include "data/tables/ShippedTableCheck.h"

#include "data/tables/ShippedTableList.h"

namespace zumzum {
namespace {
template <class Info>
void CheckOne(std::vector<std::string>& out) {
    Info::GetAllInfo(0);  // the placeholder sheet: loads the table without touching any row
    if (!Info::isReslove()) out.emplace_back(Info::kTableName);
}
}  // namespace

std::vector<std::string> UnloadableTables() {
    std::vector<std::string> missing;
    ShippedTables::ForEach([&]<class Info>() { CheckOne<Info>(missing); });
    return missing;
}

}  // namespace zumzum
