#pragma once
// Scope of a change of the player's equipment: the stored keys change in one store transaction, and without
// a commit the bag list and the worn copies in memory go back to what they were, so memory and store agree
// on the old state. Scopes nest; each inner one joins the outermost.
#include <array>
#include <memory>
#include <vector>

#include "data/player/LocalTransaction.h"

namespace zumzum {

class Data;
class EquipInfo;

class EquipmentTransaction {
  public:
    /// Remembers the bag list and worn copies of `data` and opens the store transaction.
    explicit EquipmentTransaction(Data& data);
    /// Without a commit: undoes the stored changes and puts the remembered items back.
    ~EquipmentTransaction();
    EquipmentTransaction(const EquipmentTransaction&) = delete;
    EquipmentTransaction& operator=(const EquipmentTransaction&) = delete;

    /// Agrees to the changes; throws engine::PreferenceError when nothing was stored.
    void Commit();

  private:
    Data& m_data;
    std::vector<std::shared_ptr<EquipInfo>> m_bag;
    bool m_bagBuilt;
    std::array<std::shared_ptr<EquipInfo>, 6> m_worn;
    LocalTransaction m_transaction;
    bool m_committed = false;
};

}  // namespace zumzum
