#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/assetgen/LabelPainter.h"
#include "tools/assetgen/PictureIds.h"

namespace {

using zumzum::LabelPainter;
using Lines = std::vector<std::string>;

TEST(LabelPainterTest, WrapBreaksBetweenWordsAndCutsOnlyWordsLongerThanALine) {
    struct Case {
        std::string text;
        int columns;
        Lines lines;
    };
    const Case cases[] = {
        {"MainUI_Currency_ProgressBar_Lite", 12, {"MainUI_", "Currency_", "ProgressBar_", "Lite"}},
        {"MainUI_Currency_ProgressBar_Lite", 20, {"MainUI_Currency_", "ProgressBar_Lite"}},
        {"ChapterLock", 8, {"Chapter", "Lock"}},
        {"UICommon_ItemBG", 8, {"UI", "Common_", "ItemBG"}},
        {"EquipUI_HeroShadow", 9, {"EquipUI_", "Hero", "Shadow"}},
        {"equipIcon_1", 6, {"equip", "Icon_1"}},
        {"ww1300100", 7, {"ww", "1300100"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"Talent01", 8, {"Talent01"}},
        {"_1010102", 8, {"_1010102"}},
        {"", 5, {}},
        {"a_b", 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelPainter::Wrap(c.text, c.columns), c.lines) << c.text;
}

TEST(LabelPainterTest, WrappedPictureNamesKeepEveryCharacterWithinTheLineLength) {
    for (const zumzum::PictureFolder& folder : zumzum::kPictureFolders)
        for (std::string_view id : folder.ids)
            for (int columns = 1; columns <= 24; ++columns) {
                std::string joined;
                for (const std::string& line : LabelPainter::Wrap(id, columns)) {
                    EXPECT_FALSE(line.empty()) << id;
                    EXPECT_LE(static_cast<int>(line.size()), columns) << id;
                    joined += line;
                }
                EXPECT_EQ(joined, id) << columns;
            }
}

TEST(LabelPainterTest, FittingScalePrefersWholeWordsUnlessTheyWouldBeTiny) {
    const zumzum::PixelRect icon{4, 4, 120, 120};
    EXPECT_EQ(LabelPainter::FittingScale("hp", icon), 4);
    // At 4 "equip" would be cut; at 3 it reads "equip" / "Icon_1".
    EXPECT_EQ(LabelPainter::FittingScale("equipIcon_1", icon), 3);
    // "ChapterLock" stays whole at 2 rather than cut at 4; "introduce_1" whole would be tiny (1), so it is
    // cut.
    EXPECT_EQ(LabelPainter::FittingScale("ChapterLock", icon), 2);
    EXPECT_EQ(LabelPainter::FittingScale("introduce_1", icon), 4);
    // No scale keeps "abcdefghijklmnopqrstuvwxyz" whole, so it is cut at the largest scale that holds it.
    EXPECT_EQ(LabelPainter::FittingScale("abcdefghijklmnopqrstuvwxyz", icon), 2);
    EXPECT_EQ(LabelPainter::FittingScale("anything", {0, 0, 6, 6}), 0);
    EXPECT_EQ(LabelPainter::FittingScale("", icon), 0);
}

TEST(LabelPainterTest, APlateThatFitsStaysInsideItsArea) {
    const zumzum::Rgba outside{10, 200, 10, 255};
    zumzum::PixelImage picture(200, 60, outside);
    const zumzum::PixelRect area{30, 10, 140, 40};
    LabelPainter::Paint(picture, "UICommon_Button_Green", area);
    bool inked = false;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const bool inside = x >= area.x && x < area.Right() && y >= area.y && y < area.Bottom();
            if (!inside) {
                EXPECT_EQ(picture.At(x, y), outside) << x << "," << y;
            }
            inked = inked || picture.At(x, y) == LabelPainter::kInk;
        }
    EXPECT_TRUE(inked);
}

}  // namespace
