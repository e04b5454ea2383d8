#include "data/player/LocalTransaction.h"

#include "data/player/LocalData.h"

namespace zumzum {

LocalTransaction::LocalTransaction() : m_transaction(LocalData::Store()) {}

LocalTransaction::~LocalTransaction() {
    if (!m_committed) LocalData::ClearCaches();
}

void LocalTransaction::Commit() {
    m_transaction.Commit();
    m_committed = true;
}

}  // namespace zumzum
