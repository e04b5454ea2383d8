#pragma once
// The rows of one sheet by id, iterated in the order in which the ids first appeared.
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zumzum {

template <class Info>
class SheetDic {
  public:
    using Entry = std::pair<int, Info*>;

    bool ContainsKey(int id) const { return m_index.contains(id); }
    /// The row stored under the id; nullptr when there is none.
    Info* Find(int id) const {
        const auto found = m_index.find(id);
        return found == m_index.end() ? nullptr : m_entries[found->second].second;
    }
    /// Stores a row; a row stored earlier under the same id is replaced and its place kept.
    void Set(int id, Info* row) {
        const auto [found, added] = m_index.try_emplace(id, m_entries.size());
        if (added)
            m_entries.emplace_back(id, row);
        else
            m_entries[found->second].second = row;
    }
    std::size_t Count() const { return m_entries.size(); }
    /// The rows in dictionary order.
    std::vector<Info*> Values() const {
        std::vector<Info*> rows;
        rows.reserve(m_entries.size());
        for (const auto& entry : m_entries)
            rows.push_back(entry.second);
        return rows;
    }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

  private:
    std::vector<Entry> m_entries;
    std::unordered_map<int, std::size_t> m_index;
};

}  // namespace zumzum
