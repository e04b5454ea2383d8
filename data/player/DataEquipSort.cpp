// The sorted views of the equipment page and the combine screen: stable sorts by type, quality and level.
#include <algorithm>
#include <array>
#include <optional>

#include "EquipInfo.gen.h"
#include "data/player/Data.h"

namespace zumzum {
namespace {

using Items = std::vector<std::shared_ptr<EquipInfo>>;

// Each key carries its own direction, so an order is just a list of keys and SortValue does the
// turning.
enum class Key { TypeUp, QualityDown, LevelDown };
using Order = std::array<Key, 3>;

// The first key decides and later ones only break ties: here quality matters only between items of
// the same type, and level only when type and quality are both equal.
constexpr Order kByPosition = {Key::TypeUp, Key::QualityDown, Key::LevelDown};
constexpr Order kByLevel = {Key::LevelDown, Key::QualityDown, Key::TypeUp};
constexpr Order kByQuality = {Key::QualityDown, Key::LevelDown, Key::TypeUp};

std::optional<Order> OrderOf(EquipSort sort) {
    switch (sort) {
        case EquipSort::Position:
            return kByPosition;
        case EquipSort::Level:
            return kByLevel;
        case EquipSort::Quality:
            return kByQuality;
    }
    // Reached only by a value outside the enum. EquipListSort then returns an empty list, not an
    // unsorted one.
    return std::nullopt;
}

std::optional<Order> OrderOf(EquipSort2 sort) {
    switch (sort) {
        case EquipSort2::Position:
            return kByPosition;
        case EquipSort2::Level:
            return kByLevel;
        // Default has no order of its own and shares the one for Quality.
        case EquipSort2::Default:
        case EquipSort2::Quality:
            return kByQuality;
    }
    return std::nullopt;
}

// Smaller sorts first: descending keys are negated.
int SortValue(EquipInfo& item, Key key) {
    switch (key) {
        case Key::TypeUp:
            return item.m_Type();
        case Key::QualityDown:
            // Quality 5 becomes -5 and quality 3 becomes -3, so the ascending sort puts the 5
            // first.
            return -item.m_Quality;
        case Key::LevelDown:
            return -item.m_Lv;
    }
    return 0;
}

// A new list in `order`; items equal in all three keys keep their order. Each item's keys are read once.
Items Sorted(const Items& items, const Order& order) {
    // Arrays compare element by element from the left, which is what gives the first key priority:
    // {1, -5, -10} comes before {1, -3, -20}, although the second has the higher level.
    struct Entry {
        std::array<int, 3> keys;
        std::shared_ptr<EquipInfo> item;
    };
    std::vector<Entry> entries;
    entries.reserve(items.size());
    for (const auto& item : items)
        entries.push_back(
            {{SortValue(*item, order[0]), SortValue(*item, order[1]), SortValue(*item, order[2])}, item});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.keys < b.keys; });
    Items sorted;
    sorted.reserve(entries.size());
    for (auto& entry : entries)
        sorted.push_back(std::move(entry.item));
    return sorted;
}

}  // namespace

// Covers the bag only; worn items appear in the views built on EquipListTatal.
std::vector<std::shared_ptr<EquipInfo>> Data::EquipListSort(EquipSort sort) {
    const std::optional<Order> order = OrderOf(sort);
    return order ? Sorted(EquipList(), *order) : Items{};
}

std::vector<std::shared_ptr<EquipInfo>> Data::EquipListSortTatal(EquipSort2 sort) {
    // With a main item on the combine bar, the list is split by what that item accepts instead of
    // being sorted as a whole.
    if (Combine00) return EquipListSortTatalCombine(sort);
    const std::optional<Order> order = OrderOf(sort);
    return order ? Sorted(EquipListTatal(), *order) : Items{};
}

// Items that Combine00 accepts come first, in the order EquipListTatal gives them, which is bag
// before worn. Only the rest is sorted. EquipListTatal returns a list of its own, so moving
// pointers out of it leaves the cached bag untouched.
std::vector<std::shared_ptr<EquipInfo>> Data::EquipListSortTatalCombine(EquipSort2 sort) {
    if (Combine00 == nullptr) return {};
    Items accepted;
    Items rest;
    for (auto& item : EquipListTatal())
        (Combine00->isCombineOther(*item) ? accepted : rest).push_back(std::move(item));
    // Without a known order the rest stays as it was read, so this view still shows every item.
    if (const std::optional<Order> order = OrderOf(sort)) rest = Sorted(rest, *order);
    accepted.insert(accepted.end(), rest.begin(), rest.end());
    return accepted;
}

}  // namespace zumzum
