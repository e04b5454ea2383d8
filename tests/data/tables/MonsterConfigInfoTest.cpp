// A board piece's footprint and boss mark, read from its monster row.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/tables/ShippedTables.h"

namespace zumzum::test {
namespace {

// Builds a row by hand, outside any table. The fixed id 7 is what the error text has to name
// further down.
MonsterConfigInfo Piece(std::string sizeType, int isBoss = 0) {
    MonsterConfigInfo row;
    row.m_Id = 7;
    row.m_sizeType = std::move(sizeType);
    row.m_isBoss = isBoss;
    return row;
}

TEST(MonsterConfigInfo, GetSizeReadsWidthAndHeightAroundEitherX) {
    // Whatever follows a second x is ignored, so 4x2x9 is 4 wide and 2 high. Other trailing text
    // is not: the next test refuses 2x3.5.
    const struct {
        const char* text;
        engine::Vector2Int size;
    } cases[] = {{"2x3", {2, 3}}, {"2X3", {2, 3}}, {"1x1", {1, 1}}, {"4x2x9", {4, 2}}};
    for (const auto& c : cases)
        EXPECT_EQ(Piece(c.text).GetSize(), c.size) << c.text;
}

TEST(MonsterConfigInfo, GetSizeRefusesATextThatIsNotTwoIntegers) {
    for (const char* text : {"", "2", "2x", "x3", "2*3", "ax3", "2x3.5"})
        EXPECT_THROW(Piece(text).GetSize(), std::invalid_argument) << text;
    // EXPECT_THROW cannot look at the message, so the exception is caught by hand, and ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        Piece("2by3").GetSize();
        ADD_FAILURE() << "no throw";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(),
                     "MonsterConfig 7: the size \"2by3\" is not a width and a height around an x");
    }
}

TEST(MonsterConfigInfo, OnlyOneMarksABoss) {
    EXPECT_TRUE(Piece("2x2", 1).isBoss());
    EXPECT_FALSE(Piece("2x2", 0).isBoss());
    // The mark is compared with 1 and not merely tested for non-zero, so 2 is no boss.
    EXPECT_FALSE(Piece("2x2", 2).isBoss());
}

class ShippedMonstersLint : public ShippedTablesTest {};

TEST_F(ShippedMonstersLint, EverySizedPieceAndEveryBossHasAReadableSize) {
    for (const MonsterConfigInfo* row : MonsterConfigInfo::GetAllInfo(1)) {
        // An empty size is accepted only for a row that is not a boss; every other row has to
        // parse.
        if (row->m_sizeType.empty() && !row->isBoss()) continue;
        EXPECT_NO_THROW(row->GetSize()) << row->m_Id;
    }
}

}  // namespace
}  // namespace zumzum::test
