#pragma once
// The record base of every configuration table: static lookups over the table's one shared set of rows.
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
    static Info* GetInfoById(int id) { return Table().GetInfoById(id); }
    /// 根据表格ID获取信息: the row with that id in that sheet; nullptr without a line if it holds none.
    static Info* GetInfoBySheetId(int sheet, int id) { return Table().GetInfoBySheetId(sheet, id); }
    /// 根据一个表全部信息: a new list of the sheet's rows (sheet 1 is the workbook's first).
    static std::vector<Info*> GetAllInfo(int index = 1) { return Table().GetAllInfo(index); }
    /// 获取一个表的字典: the sheet's live dictionary.
    static const SheetDic<Info>& GetDic(int index = 1) { return Table().GetDic(index); }
    /// 占位空表 at index 0, then one dictionary per sheet; empty until the table is loaded.
    static const std::vector<SheetDic<Info>>& ListDic() { return Table().ListDic(); }
    /// 释放解析过: whether the table has been loaded.
    static bool isReslove() { return Table().isReslove(); }

  private:
    static LoadedTable<Info, Data>& Table() {
        static LoadedTable<Info, Data> table(&TableSource::Fetch);
        return table;
    }
};

}  // namespace zumzum
