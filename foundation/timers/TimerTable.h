#pragma once
// A timer collection: records keyed by their callback, visited in registration order. A replaced key keeps
// its place; erasing leaves a hole that is squeezed out later, so erasing during a pass is cheap.
#include <cstddef>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zumzum {

template <class Key, class Record>
class TimerTable {
  public:
    /// Stores the record under key, replacing (in place) the record the key already has.
    void Set(const Key& key, Record record) {
        auto it = index_.find(key);
        if (it != index_.end()) {
            slots_[it->second].record = std::move(record);
            return;
        }
        index_.emplace(key, slots_.size());
        slots_.push_back(Slot{key, std::move(record)});
    }
    /// The record of key, or null. Valid until the table next changes.
    Record* Find(const Key& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &*slots_[it->second].record;
    }
    bool Contains(const Key& key) const { return index_.count(key) != 0; }
    /// Removes key's record; false when it had none.
    bool Erase(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return false;
        slots_[it->second].record.reset();
        index_.erase(it);
        if (++holes_ > kMinHolesToCompact && holes_ * 2 > slots_.size()) Compact();
        return true;
    }
    void Clear() {
        slots_.clear();
        index_.clear();
        holes_ = 0;
    }
    size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }
    /// Replaces out with the keys in registration order.
    void CopyKeys(std::vector<Key>& out) const {
        out.clear();
        out.reserve(index_.size());
        for (const Slot& slot : slots_)
            if (slot.record) out.push_back(slot.key);
    }

  private:
    static constexpr size_t kMinHolesToCompact = 16;
    struct Slot {
        Key key;
        std::optional<Record> record;
    };
    void Compact() {
        size_t kept = 0;
        for (size_t i = 0; i < slots_.size(); ++i) {
            if (!slots_[i].record) continue;
            if (kept != i) slots_[kept] = std::move(slots_[i]);
            index_[slots_[kept].key] = kept;
            ++kept;
        }
        slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(kept), slots_.end());
        holes_ = 0;
    }

    std::vector<Slot> slots_;
    std::unordered_map<Key, size_t> index_;
    size_t holes_ = 0;
};

}  // namespace zumzum
