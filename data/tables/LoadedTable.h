#pragma once
// One configuration table's rows, loaded from its data object on first use and shared from then on. The
// members are defined outside the class so that a generated table can instantiate them once.
#include <charconv>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/tables/SheetDic.h"
#include "data/tables/TableAssetReader.h"
#include "data/tables/TableLayoutOf.h"
#include "data/tables/TableTexts.h"
#include "engine/core/Log.h"
#include "foundation/core/MyDebug.h"

namespace zumzum {

template <class Info, class Data>
class LoadedTable {
  public:
    using Fetch = std::function<std::optional<std::string>(std::string_view resourceId)>;

    /// The table fetches its data-object text through `fetch` with the table's name as resource id.
    explicit LoadedTable(Fetch fetch) : m_fetch(std::move(fetch)) {}
    LoadedTable(const LoadedTable&) = delete;
    LoadedTable& operator=(const LoadedTable&) = delete;

    /// Loads the table once. A failure is logged once, keeps nothing and is not retried.
    void Reslove();
    /// The row with that id from the first sheet holding it; nullptr and the miss line when none does. A
    /// single-sheet table looks in its one sheet and writes no line.
    Info* GetInfoById(int id);
    /// The row with that id in that sheet only; nullptr without a line when it holds none.
    Info* GetInfoBySheetId(int sheet, int id);
    /// A new list of the sheet's rows in dictionary order; sheet 0 gives an empty list.
    std::vector<Info*> GetAllInfo(int index);
    /// The sheet's live dictionary; sheet 0 is the empty placeholder.
    const SheetDic<Info>& GetDic(int index);

    /// The placeholder and one dictionary per sheet once loaded; empty before.
    const std::vector<SheetDic<Info>>& ListDic() const { return m_listDic; }
    bool isReslove() const { return m_isReslove; }

  private:
    static void AddSheet(std::vector<SheetDic<Info>>& listDic, std::vector<Info>& rows);
    void Fail(const std::string& reason);
    // Sheets run from 0 to the sheet count; another number is the caller's mistake.
    bool HasSheet(int sheet) const;

    Fetch m_fetch;
    std::unique_ptr<Data> m_data;
    std::vector<SheetDic<Info>> m_listDic;
    bool m_isReslove = false;
    bool m_failed = false;
};

template <class Info, class Data>
void LoadedTable<Info, Data>::Reslove() {
    if (m_isReslove || m_failed) return;
    const std::optional<std::string> text = m_fetch(Info::kTableName);
    if (!text) return Fail("there is no data object " + std::string(Info::kTableName));
    std::unique_ptr<Data> data;
    try {
        data = TableAssetReader<Info, Data>::Read(*text);
    } catch (const std::exception& error) {
        return Fail(error.what());
    }
    std::vector<SheetDic<Info>> listDic(1);  // index 0: the empty placeholder
    if constexpr (SingleSheetData<Data>) {
        AddSheet(listDic, data->m_sheet1);
    } else {
        for (auto& sheet : data->table)
            AddSheet(listDic, sheet.list);
    }
    m_data = std::move(data);
    m_listDic = std::move(listDic);
    m_isReslove = true;
}

template <class Info, class Data>
Info* LoadedTable<Info, Data>::GetInfoById(int id) {
    if constexpr (SingleSheetData<Data>) {
        return GetInfoBySheetId(1, id);
    } else {
        Reslove();
        for (const auto& dic : m_listDic)
            if (Info* row = dic.Find(id)) return row;
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, id).ptr;
        std::string line = " ";
        line.append(Info::kTableName).append(TableTexts::kMissText);
        MyDebug::LogCyan(line.append(digits, static_cast<std::size_t>(end - digits)));
        return nullptr;
    }
}

template <class Info, class Data>
Info* LoadedTable<Info, Data>::GetInfoBySheetId(int sheet, int id) {
    Reslove();
    return HasSheet(sheet) ? m_listDic[sheet].Find(id) : nullptr;
}

template <class Info, class Data>
std::vector<Info*> LoadedTable<Info, Data>::GetAllInfo(int index) {
    Reslove();
    return HasSheet(index) ? m_listDic[index].Values() : std::vector<Info*>{};
}

template <class Info, class Data>
const SheetDic<Info>& LoadedTable<Info, Data>::GetDic(int index) {
    Reslove();
    static const SheetDic<Info> kNone;
    return HasSheet(index) ? m_listDic[index] : kNone;
}

template <class Info, class Data>
void LoadedTable<Info, Data>::AddSheet(std::vector<SheetDic<Info>>& listDic, std::vector<Info>& rows) {
    SheetDic<Info>& dic = listDic.emplace_back();
    for (Info& row : rows)
        dic.Set(row.m_Id, &row);
}

template <class Info, class Data>
void LoadedTable<Info, Data>::Fail(const std::string& reason) {
    m_failed = true;
    engine::Log::Error("Table " + std::string(Info::kTableName) + " could not be loaded: " + reason);
}

template <class Info, class Data>
bool LoadedTable<Info, Data>::HasSheet(int sheet) const {
    if (sheet >= 0 && static_cast<std::size_t>(sheet) < m_listDic.size()) return true;
    if (m_isReslove)
        engine::Log::Error("Table " + std::string(Info::kTableName) + " has no sheet " +
                           std::to_string(sheet));
    return false;
}

}  // namespace zumzum
