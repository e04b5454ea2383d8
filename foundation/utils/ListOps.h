#pragma once
// List, dictionary-of-lists and flag-list helpers of the common utility library. Element equality is
// SameItem (ItemPresence.h); results are new lists unless an operation names its argument as changed. Where
// a missing list is told apart from an empty one, it is a null pointer, or a std::nullopt where it is
// created.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/utils/ItemPresence.h"
#include "foundation/utils/MapAccess.h"
#include "foundation/utils/UtilFlavor.h"

namespace zumzum {

// The work behind the facade members below; their comments give the contracts.
namespace list_ops {
std::vector<int> ListOrderbyDescending(const std::vector<int>& list);
std::vector<std::string> GetElementByList(const std::vector<std::string>& list, int index);
std::string CombineList(const std::vector<std::string>& list);
std::string ChangeNumber(int num);

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
    return std::any_of(list.begin(), list.end(), [&](const T& e) { return SameItem(e, item); });
}
}  // namespace list_ops

template <UtilFlavor F>
class ListOps {
  public:
    /// Appends a present item that the list does not hold yet.
    template <class T>
    static void AddList(std::vector<T>& list, const T& item) {
        if (IsPresent(item) && !list_ops::Contains(list, item)) list.push_back(item);
    }
    /// As above; a missing (null) list stays missing.
    template <class T>
    static void AddList(std::vector<T>* list, const T& item) {
        if (list != nullptr) AddList(*list, item);
    }
    /// Replaces list2 by a copy of itself with every element of list1 added through AddList.
    template <class T>
    static void MergeList(const std::vector<T>& list1, std::vector<T>& list2) {
        std::vector<T> merged = list2;
        for (const T& item : list1)
            AddList(merged, item);
        list2 = std::move(merged);
    }
    /// The elements of list1 that list2 does not hold, in order, duplicates kept.
    template <class T>
    static std::vector<T> RemoveList(const std::vector<T>& list1, const std::vector<T>& list2) {
        std::vector<T> result;
        for (const T& item : list1)
            if (!list_ops::Contains(list2, item)) result.push_back(item);
        return result;
    }
    /// The elements that differ from item (an absent element equals an absent item).
    template <class T>
    static std::vector<T> RemoveListTiem(const std::vector<T>& list, const T& item) {
        std::vector<T> result;
        for (const T& e : list)
            if (!SameItem(e, item)) result.push_back(e);
        return result;
    }
    /// Appends t to the list under k (made when missing) unless that list holds it already.
    template <class K, class T, class Map>
    static void AddDicList(const K& k, const T& t, Map& dic) {
        auto* list = map_access::FindValue(dic, k);
        if (list != nullptr && list_ops::Contains(*list, t)) return;
        dic[k].push_back(t);
    }
    /// Removes the first t from the list under k; an emptied list stays, a missing key adds nothing.
    template <class K, class T, class Map>
    static void RemoveDicList(const K& k, const T& t, Map& dic) {
        auto* list = map_access::FindValue(dic, k);
        if (list == nullptr) return;
        auto first = std::find_if(list->begin(), list->end(), [&](const T& e) { return SameItem(e, t); });
        if (first != list->end()) list->erase(first);
    }
    /// Whether some element of list1 is held by list2.
    template <class T>
    static bool IsContainsListList(const std::vector<T>& list1, const std::vector<T>& list2) {
        return std::any_of(list1.begin(), list1.end(),
                           [&](const T& e) { return list_ops::Contains(list2, e); });
    }
    /// Whether every element of list2 is held by list1 (true for an empty list2).
    template <class T>
    static bool IsContainsListList2(const std::vector<T>& list1, const std::vector<T>& list2) {
        return std::all_of(list2.begin(), list2.end(),
                           [&](const T& e) { return list_ops::Contains(list1, e); });
    }
    /// The numbers sorted largest first; equal values keep their order.
    static std::vector<int> ListOrderbyDescending(const std::vector<int>& list) {
        return list_ops::ListOrderbyDescending(list);
    }
    /// The texts at positions that are whole multiples of index (index 0: position 0 only).
    static std::vector<std::string> GetElementByList(const std::vector<std::string>& list,
                                                     int index) requires(F == UtilFlavor::Commonfun) {
        return list_ops::GetElementByList(list, index);
    }
    /// The texts joined as path parts; an absolute part restarts the result.
    static std::string CombineList(const std::vector<std::string>& list) requires(F ==
                                                                                  UtilFlavor::Commonfun) {
        return list_ops::CombineList(list);
    }
    /// The decimal text of num.
    static std::string ChangeNumber(int num) requires(F == UtilFlavor::CommonFunction) {
        return list_ops::ChangeNumber(num);
    }
    /// Whether the flag list holds flag.
    static bool IsListFlag(std::string_view flag, const std::vector<std::string>& list) {
        return std::find(list.begin(), list.end(), flag) != list.end();
    }
    /// Adds flag to the list unless it is there.
    static void SetListFlag(std::string_view flag, std::vector<std::string>& list) {
        IsSetListFlag(flag, list);
    }
    /// A first-time test: true when flag was already there, else adds it and gives false.
    static bool IsSetListFlag(std::string_view flag, std::vector<std::string>& list) {
        if (IsListFlag(flag, list)) return true;
        list.emplace_back(flag);
        return false;
    }
    /// Whether the list is there and holds flag.
    static bool IsListFlag(std::string_view flag, const std::optional<std::vector<std::string>>& list) {
        return list && IsListFlag(flag, *list);
    }
    /// SetListFlag on a list created first when it is missing.
    static void SetListFlag(std::string_view flag, std::optional<std::vector<std::string>>& list) {
        IsSetListFlag(flag, list);
    }
    /// IsSetListFlag on a list created first when it is missing.
    static bool IsSetListFlag(std::string_view flag, std::optional<std::vector<std::string>>& list) {
        return IsSetListFlag(flag, list ? *list : list.emplace());
    }
};

}  // namespace zumzum
