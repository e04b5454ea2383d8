/*
 * Each scope opens its own store transaction, and the first one open also becomes `outermost`,
 * whose queues the static methods fill from anywhere. Closing it clears that pointer before
 * anything queued runs.
 */
#include "data/player/LocalTransaction.h"

#include <utility>

#include "data/player/LocalData.h"

namespace zumzum {
namespace {

// The open outermost scope; main thread only.
LocalTransaction* outermost = nullptr;
std::uint64_t lastId = 0;

}  // namespace

LocalTransaction::LocalTransaction() {
    m_transaction.emplace(LocalData::Store());
    if (outermost != nullptr) return;
    outermost = this;
    m_id = ++lastId;
}

LocalTransaction::~LocalTransaction() {
    if (m_committed) return;
    // The store goes back before the caches are emptied and the undos run, so an undo reading
    // LocalData gets restored values.
    m_transaction.reset();
    LocalData::ClearCaches();
    if (outermost != this) return;
    outermost = nullptr;
    m_effects.clear();
    for (auto undo = m_undos.rbegin(); undo != m_undos.rend(); ++undo)
        (*undo)();
}

void LocalTransaction::Commit() {
    // If this throws, m_committed stays false and the destructor rolls back.
    m_transaction->Commit();
    m_committed = true;
    if (outermost != this) return;
    // Closed before the effects, so what they change is a transaction of its own.
    outermost = nullptr;
    m_undos.clear();
    // The list is moved out first, so the loop never walks a vector that is being changed.
    for (const auto& effect : std::exchange(m_effects, {}))
        effect();
}

std::uint64_t LocalTransaction::OpenId() {
    return outermost != nullptr ? outermost->m_id : 0;
}

void LocalTransaction::AfterCommit(std::function<void()> effect) {
    if (outermost == nullptr)
        effect();
    else
        outermost->m_effects.push_back(std::move(effect));
}

void LocalTransaction::OnRollback(std::function<void()> undo) {
    if (outermost != nullptr) outermost->m_undos.push_back(std::move(undo));
}

}  // namespace zumzum
