#pragma once
// The record base of every configuration table: static lookups over the table's one shared set of rows.
// The members are defined outside the class so that a generated table can instantiate them once, in its own
// source, and declare them extern everywhere else.
#include <vector>

#include "data/tables/LoadedTable.h"
#include "data/tables/TableField.h"
#include "data/tables/TableSource.h"

namespace zumzum {

/// Info is the record class (with kTableName, Fields() and m_Id); Data the data object holding `table`.
template <class Info, class Data>
class ConfigTable {
  public:
    /// 根据ID获取信息: the row with that id, searching the sheets in order; nullptr and the miss line if
    /// none.
    static Info* GetInfoById(int id);
    /// 根据表格ID获取信息: the row with that id in that sheet; nullptr without a line if it holds none.
    static Info* GetInfoBySheetId(int sheet, int id);
    /// 根据一个表全部信息: a new list of the sheet's rows (sheet 1 is the workbook's first).
    static std::vector<Info*> GetAllInfo(int index = 1);
    /// 获取一个表的字典: the sheet's live dictionary.
    static const SheetDic<Info>& GetDic(int index = 1);
    /// 占位空表 at index 0, then one dictionary per sheet; empty until the table is loaded.
    static const std::vector<SheetDic<Info>>& ListDic();
    /// 释放解析过: whether the table has been loaded.
    static bool isReslove();

  private:
    static LoadedTable<Info, Data>& Table();
};

template <class Info, class Data>
Info* ConfigTable<Info, Data>::GetInfoById(int id) {
    return Table().GetInfoById(id);
}

template <class Info, class Data>
Info* ConfigTable<Info, Data>::GetInfoBySheetId(int sheet, int id) {
    return Table().GetInfoBySheetId(sheet, id);
}

template <class Info, class Data>
std::vector<Info*> ConfigTable<Info, Data>::GetAllInfo(int index) {
    return Table().GetAllInfo(index);
}

template <class Info, class Data>
const SheetDic<Info>& ConfigTable<Info, Data>::GetDic(int index) {
    return Table().GetDic(index);
}

template <class Info, class Data>
const std::vector<SheetDic<Info>>& ConfigTable<Info, Data>::ListDic() {
    return Table().ListDic();
}

template <class Info, class Data>
bool ConfigTable<Info, Data>::isReslove() {
    return Table().isReslove();
}

template <class Info, class Data>
LoadedTable<Info, Data>& ConfigTable<Info, Data>::Table() {
    static LoadedTable<Info, Data> table(&TableSource::Fetch);
    return table;
}

}  // namespace zumzum
