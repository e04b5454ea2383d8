/*
 * Applies one generic step to each shipped table, either a load or a trial read of a text, and
 * gathers what fails.
 */
#include "data/tables/ShippedTableCheck.h"

#include <exception>
#include <type_traits>

#include "data/tables/ShippedTableList.h"

namespace zumzum {
namespace {
// Has no body because it is named only inside decltype, where overload deduction finds Data from
// the ConfigTable base of Info.
template <class Info, class Data>
Data* DataOf(ConfigTable<Info, Data>*);
template <class Info>
using DataOfInfo = std::remove_pointer_t<decltype(DataOf(static_cast<Info*>(nullptr)))>;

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

std::optional<std::string> TableTextProblem(std::string_view table, std::string_view text) {
    std::optional<std::string> problem;
    ShippedTables::ForEach([&]<class Info>() {
        // This return leaves only the lambda; ForEach still goes on to the next table.
        if (Info::kTableName != table) return;
        try {
            TableAssetReader<Info, DataOfInfo<Info>>::Read(text);
        } catch (const std::exception& error) {
            problem = error.what();
        }
    });
    return problem;
}

}  // namespace zumzum
