/*
 * Builds the three-sheet workbook that the round-trip tests save, read back and generate from. The
 * calls are chained, and cell edits apply to the sheet named last.
 */
#include "FixtureTableBook.h"

namespace zumzum::test {

FixtureWorkbook FixtureTableBook() {
    FixtureWorkbook book;
    // Row and column indexes start at 0, so Number(3, 0, 1) puts the id 1 into A4 as a number.
    // Text(0, 13, ...) reaches the fourteenth column, matching the 14 field names, although the
    // record of Shields fills two cells.
    book.Sheet("Weapons")
        .Rows({
            {"编号", kQuotedComment, "比例", "开启", "位置", "偏移", "颜色", "编号表", "倍率表", "标签",
             "开关表", "路径", "点", "角 ends in \\"},
            {"m_Id", "m_Name", "m_Rate", "m_Open", "m_Pos", "m_Offset", "m_Tint", "m_Ids", "m_Scales",
             "m_Tags", "m_Flags", "m_Path", "m_Points", "m_Corners"},
            {"int", "string", "float", "bool", "Vector2", "Vector3", "Vector4", "List<int>", "List<float>",
             "List<string>", "List<bool>", "List<Vector2>", "List<Vector3>", "List<Vector4>"},
            {"", "剑: [sharp]", "", "", "1,2", "1,,3", "1,2,3,4", "1,1000,-1", "0.5, 2", "a,\"b,c\"", "1,0,1",
             "1,2,3", "", "1,2,3,4,5,6,7,8"},
            {"", "", "", "", "", "", "", "", "", "", "", "", "", ""},
            {"", "剑2", "", "", "", "", "", "", "", " ", "", "", "7,8,9", ""},
        })
        .Number(3, 0, 1)
        .Number(3, 2, 1.5)
        .Number(3, 3, 1)
        .Number(4, 0, 2)
        .Number(5, 0, 1)
        .Sheet("Shields")
        .Rows({{"head rows of later sheets are skipped"}, {}, {}, {"2", "盾"}})
        .Text(0, 13, "a later sheet is as wide as the names")
        .Sheet("Empty")
        .Rows({{"编号"}, {"m_Id"}, {"int"}});
    return book;
}

}  // namespace zumzum::test
