/*
 * Snapshots the bag list and six worn slots in memory, and puts them back unless Commit succeeded.
 * The snapshot copies pointers, not items, so a change made inside an EquipInfo stays.
 */
#include "data/player/EquipmentTransaction.h"

#include "EquipInfo.gen.h"
#include "data/player/Data.h"

namespace zumzum {
namespace {

std::array<std::shared_ptr<EquipInfo>*, 6> WornCaches(Data& data) {
    return {&data.EquipCache1, &data.EquipCache2, &data.EquipCache3,
            &data.EquipCache4, &data.EquipCache5, &data.EquipCache6};
}

}  // namespace

EquipmentTransaction::EquipmentTransaction(Data& data)
    : m_data(data), m_bag(data.EquipListCache), m_bagBuilt(data.isEquipListCache) {
    const auto caches = WornCaches(data);
    for (std::size_t slot = 0; slot < caches.size(); ++slot)
        m_worn[slot] = *caches[slot];
}

// The body restores memory first; m_transaction is destroyed after it.
EquipmentTransaction::~EquipmentTransaction() {
    if (m_committed) return;
    m_data.EquipListCache = std::move(m_bag);
    m_data.isEquipListCache = m_bagBuilt;
    const auto caches = WornCaches(m_data);
    for (std::size_t slot = 0; slot < caches.size(); ++slot)
        *caches[slot] = std::move(m_worn[slot]);
}

void EquipmentTransaction::Commit() {
    // If this throws, m_committed stays false and the destructor still restores memory.
    m_transaction.Commit();
    m_committed = true;
}

}  // namespace zumzum
