// The equipment bag, the six worn slots, and wearing and taking off.
#include <algorithm>

#include "EquipInfo.gen.h"
#include "data/player/Data.h"
#include "data/player/EquipmentDataCheck.h"
#include "data/player/EquipmentTexts.h"
#include "data/player/LocalData.h"
#include "data/player/LocalKeyTable.h"
#include "data/player/LocalTransaction.h"
#include "data/player/UnreadableValue.h"
#include "foundation/utils/Commonfun.h"
#include "foundation/utils/NumberText.h"
#include "services/analytics/LogEventGold.h"

namespace zumzum {
namespace {

constexpr int kSlots = 6;

// The slot must be 1 to 6, and slot 1 sits at index 0. Nothing is checked here, so a slot that
// comes from outside has to pass IsSlot, or an equal test, first; 0 would index far past the
// array.
const LocalEntry<int>& SlotEntry(int slot) {
    static const std::array<const LocalEntry<int>*, kSlots> kEntries = {
        &LocalKeyTable::Equip1, &LocalKeyTable::Equip2, &LocalKeyTable::Equip3,
        &LocalKeyTable::Equip4, &LocalKeyTable::Equip5, &LocalKeyTable::Equip6,
    };
    return *kEntries[static_cast<std::size_t>(slot - 1)];
}

bool IsSlot(int slot) {
    return slot >= 1 && slot <= kSlots;
}

// The game writes the bag text itself, so a text that does not read back the same was damaged outside it:
// it is kept aside, and the bag goes on from empty instead of taking the pieces the reader could make out.
StringDictionary StoredBag() {
    const std::string text = LocalData::EquipList();
    StringDictionary bag = Commonfun::StringToDictionary(text);
    if (Commonfun::DictionaryToString(bag) == text) return bag;
    UnreadableValue::Keep(LocalKeyTable::EquipList.key, text);
    return {};
}

// Writes through the same function that StoredBag compares against. A change to the text format
// has to keep writer and reader in step, or a good bag would be set aside as damaged.
void StoreBag(const StringDictionary& bag) {
    LocalData::SetEquipList(Commonfun::DictionaryToString(bag));
}

}  // namespace

void Data::PostStatsChanged() {
    Post(EquipmentTexts::kHPUpdata);
    Post(EquipmentTexts::kATKUpdata);
    Post(EquipmentTexts::kHomeMoveBarFlag);
}

// Makes the memory caches follow a rollback of the stored values. It has to run before a cache is
// changed, since it copies the state it finds. Only the first call in a transaction copies; a
// later copy would already contain part of the change. Outside a transaction, id 0, there is
// nothing to undo.
void Data::KeepMemory() {
    const std::uint64_t transaction = LocalTransaction::OpenId();
    if (transaction == 0 || transaction == m_keptFor) return;
    m_keptFor = transaction;
    // The lists are copied but the items in them are shared, so a rollback restores which items
    // are held and worn, not fields that were changed on an item meanwhile.
    LocalTransaction::OnRollback([this, bag = EquipListCache, built = isEquipListCache,
                                  worn = std::array{EquipCache1, EquipCache2, EquipCache3, EquipCache4,
                                                    EquipCache5, EquipCache6}]() mutable {
        EquipListCache = std::move(bag);
        isEquipListCache = built;
        for (int slot = 1; slot <= kSlots; ++slot)
            WornCache(slot) = std::move(worn[static_cast<std::size_t>(slot - 1)]);
    });
}

// Built from the stored text on the first call and handed out by reference afterwards, so AddEquip
// and RemoveEquip change the very list a caller may be holding. Each copy becomes an object of its
// own: id 12 with count 3 gives three items.
std::vector<std::shared_ptr<EquipInfo>>& Data::EquipList() {
    if (isEquipListCache) return EquipListCache;
    KeepMemory();
    // Set before the check and the fill, so that a call coming back in here meanwhile gets the
    // list as it stands instead of filling it twice.
    isEquipListCache = true;
    EquipmentDataCheck::LogProblemsOnce();
    for (const auto& [key, value] : StoredBag()) {
        const int count = Commonfun::ConvertInt(value);
        if (count <= 0) continue;
        const EquipInfo* row = EquipInfo::GetInfoByIdCustom(Commonfun::ConvertInt(key));
        // An id without a table row is left out of the list, but its entry stays in the stored
        // text.
        if (row == nullptr) continue;
        for (int i = 0; i < count; ++i)
            EquipListCache.push_back(std::make_shared<EquipInfo>(EquipInfo::Clone(*row)));
    }
    return EquipListCache;
}

// 0 stands for an empty slot.
int Data::WornId(int slot) {
    return LocalData::Get(SlotEntry(slot));
}

std::shared_ptr<EquipInfo>& Data::WornCache(int slot) {
    const std::array<std::shared_ptr<EquipInfo>*, kSlots> caches = {
        &EquipCache1, &EquipCache2, &EquipCache3, &EquipCache4, &EquipCache5, &EquipCache6,
    };
    return *caches[static_cast<std::size_t>(slot - 1)];
}

// The stored id decides whether something is worn; the object is made on the first request and
// then reused. A filled cache is not compared with the id, so code that changes a slot's id must
// also empty its cache, as UnEquip does.
std::shared_ptr<EquipInfo> Data::WornItem(int slot) {
    const int id = WornId(slot);
    if (id == 0) return nullptr;
    std::shared_ptr<EquipInfo>& cache = WornCache(slot);
    if (cache == nullptr) {
        KeepMemory();
        cache = EquipInfo::NewItem(id);
    }
    // NewItem may yield nothing. The slot then counts as empty for callers although an id is
    // stored, and the next call tries again.
    if (cache) cache->isEquip = true;
    return cache;
}

std::shared_ptr<EquipInfo> Data::Equip1() {
    return WornItem(1);
}
std::shared_ptr<EquipInfo> Data::Equip2() {
    return WornItem(2);
}
std::shared_ptr<EquipInfo> Data::Equip3() {
    return WornItem(3);
}
std::shared_ptr<EquipInfo> Data::Equip4() {
    return WornItem(4);
}
std::shared_ptr<EquipInfo> Data::Equip5() {
    return WornItem(5);
}
std::shared_ptr<EquipInfo> Data::Equip6() {
    return WornItem(6);
}

bool Data::isEquip1() {
    return WornItem(1) != nullptr;
}
bool Data::isEquip2() {
    return WornItem(2) != nullptr;
}
bool Data::isEquip3() {
    return WornItem(3) != nullptr;
}
bool Data::isEquip4() {
    return WornItem(4) != nullptr;
}
bool Data::isEquip5() {
    return WornItem(5) != nullptr;
}
bool Data::isEquip6() {
    return WornItem(6) != nullptr;
}

std::shared_ptr<EquipInfo> Data::GetBodyEquip(EquitType type) {
    const int slot = static_cast<int>(type);
    // A type outside the six slots gives null instead of reaching the unchecked tables.
    return IsSlot(slot) ? WornItem(slot) : nullptr;
}

bool Data::isEquipCell(EquitType type) {
    return GetBodyEquip(type) != nullptr;
}

// Goes in slot order and leaves out empty slots, so a position in the result is not a slot number:
// with only slots 2 and 5 filled, they are entries 0 and 1.
std::vector<std::shared_ptr<EquipInfo>> Data::BodyEquip() {
    std::vector<std::shared_ptr<EquipInfo>> worn;
    for (int slot = 1; slot <= kSlots; ++slot)
        if (auto item = WornItem(slot)) worn.push_back(std::move(item));
    return worn;
}

std::vector<std::shared_ptr<EquipInfo>> Data::EquipListTatal() {
    // A copy of the list, so that appending the worn items does not put them into the cached bag.
    // The items themselves are shared with it.
    std::vector<std::shared_ptr<EquipInfo>> all = EquipList();
    for (auto& item : BodyEquip())
        all.push_back(std::move(item));
    return all;
}

// Reads the stored text and not the cached list, so the count is right before the list was ever
// built.
int Data::BagCount(int id) {
    const StringDictionary bag = StoredBag();
    const std::string* count = bag.Find(NumberText::IntegerText(id));
    return count ? Commonfun::ConvertInt(*count) : 0;
}

// Changes the stored text and, when it is built, the cached list, which must stay in step. An id
// without a table row adds nothing, yet the combine flag is still posted.
void Data::AddEquip(int Equip) {
    StringDictionary bag = StoredBag();
    if (const EquipInfo* row = EquipInfo::GetInfoByIdCustom(Equip)) {
        const std::string id = NumberText::IntegerText(Equip);
        const std::string* count = bag.Find(id);
        bag.Set(id, NumberText::IntegerText(count ? Commonfun::ConvertInt(*count) + 1 : 1));
        StoreBag(bag);
        Report([id] { LogEventGold::Item_Get(id, 1); });
        KeepMemory();
        // A list not built yet must not be appended to: its later build reads the text, which
        // already includes this copy, and the item would show up twice.
        if (isEquipListCache) EquipListCache.push_back(std::make_shared<EquipInfo>(EquipInfo::Clone(*row)));
    }
    Post(EquipmentTexts::kCombineFlag);
}

void Data::AddEquipList(const std::vector<std::shared_ptr<EquipInfo>>& list) {
    // One transaction around the whole list, so the items are added together or not at all. Null
    // entries are passed over.
    LocalTransaction change;
    for (const auto& entry : list)
        if (entry) AddEquip(entry->m_Id);
    change.Commit();
}

// Takes one copy away: a count of 3 becomes 2, and a count of 1 removes the entry, so no zero
// counts stay in the text. For an id the bag does not hold, nothing is taken and no use is
// reported.
void Data::RemoveEquip(int Equip) {
    StringDictionary bag = StoredBag();
    const std::string id = NumberText::IntegerText(Equip);
    const std::string* count = bag.Find(id);
    const bool held = count != nullptr;
    if (held) {
        const int left = Commonfun::ConvertInt(*count) - 1;
        if (left <= 0)
            bag.Erase(id);
        else
            bag.Set(id, NumberText::IntegerText(left));
    }
    StoreBag(bag);
    if (held) Report([id] { LogEventGold::Item_Use(id, 1); });
    KeepMemory();
    // Copies with the same id are interchangeable here, so the first match goes. A list not built
    // yet is empty and simply has no match.
    const auto item = std::find_if(EquipListCache.begin(), EquipListCache.end(),
                                   [&](const auto& each) { return each->m_Id == Equip; });
    if (item != EquipListCache.end()) EquipListCache.erase(item);
}

void Data::UnEquip(EquitType type) {
    // From the first broadcast on, so that nothing is broadcast for a change that is not stored.
    LocalTransaction change;
    Post(EquipmentTexts::kUneuqip, type);
    ChangeTypeItem = ChangeType::UnEquip;
    const int slot = static_cast<int>(type);
    // An empty slot skips the move, but the broadcasts and the change type above and below still
    // happen.
    if (IsSlot(slot) && WornId(slot) != 0) {
        // The id is read from the slot, so the item has to go into the bag before the slot is set
        // to 0.
        AddEquip(WornId(slot));
        LocalData::Set(SlotEntry(slot), 0);
        KeepMemory();
        // WornItem trusts a filled cache, so the old item would otherwise be returned for the next
        // id stored here.
        WornCache(slot) = nullptr;
    }
    PostStatsChanged();
    change.Commit();
}

// Moves one copy from the bag into the slot of its type, and whatever was worn there goes back.
// With id 5 worn and one id 7 in the bag, UnEquip leaves 5 and 7 in the bag, then the slot gets 7
// and the bag keeps 5. Without a bag copy nothing changes and the result is false.
bool Data::Equip(const std::shared_ptr<EquipInfo>& info) {
    if (info == nullptr || !IsSlot(info->m_Type()) || BagCount(info->m_Id) <= 0) return false;
    LocalTransaction change;
    UnEquip(info->equitType());
    LocalData::Set(SlotEntry(info->m_Type()), info->m_Id);
    // Set again because UnEquip has just left its own change type behind.
    ChangeTypeItem = ChangeType::Equip;
    RemoveEquip(info->m_Id);
    Post(EquipmentTexts::kEuqip, info);
    PostStatsChanged();
    change.Commit();
    return true;
}

}  // namespace zumzum
