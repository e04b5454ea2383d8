/*
 * Looks up picture recipes by id and checks their size, border, colour and shape. The table is
 * asked with a folder name as well as an id, so RecipeOf first searches kPictureFolders for the
 * folder that lists the id. Colours are judged through HueOf, which sorts a fill into a broad hue
 * bucket, so a shade may be adjusted without breaking a test as long as it stays in its bucket.
 * The fixed rows pin chosen ids, while the last test walks the whole folder list and so also
 * covers ids added later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tools/assetgen/LabelPainter.h"
#include "tools/assetgen/PictureIds.h"
#include "tools/assetgen/PictureRecipeTable.h"

namespace {

using zumzum::PictureRecipe;
using zumzum::PictureRecipeTable;
using zumzum::Rgba;

// Returns the recipe from the first folder that lists the id. An id found in no folder records a
// failure and yields a default recipe, so the calling test runs on and may report further
// mismatches that stem from the same missing id.
PictureRecipe RecipeOf(std::string_view id) {
    for (const zumzum::PictureFolder& folder : zumzum::kPictureFolders)
        for (std::string_view listed : folder.ids)
            if (listed == id) return PictureRecipeTable::For(folder.name, id);
    ADD_FAILURE() << id << " is not a picture id";
    return {};
}

TEST(PictureRecipeTableTest, EachRoleHasItsSize) {
    struct Case {
        std::string_view id;
        int width, height, borderWidth;
    };
    // Ids of one role can be spelled quite differently, as eq_biaoti and UICommon_Title_Red are,
    // yet must get the same size. The rows hold such spellings side by side, so a changed name
    // rule shows up here.
    const Case cases[] = {
        {"Home001", 540, 960, 8},
        {"BackGround_Desert", 540, 960, 8},
        {"logo", 512, 256, 8},
        {"skill_2001", 128, 128, 4},
        {"UICommon_Title_Red", 480, 96, 6},
        {"eq_biaoti", 480, 96, 6},
        {"fenge", 400, 24, 2},
        {"TalentLine", 400, 24, 2},
        {"HpBoss", 400, 40, 3},
        {"Bar_Bg_loading", 400, 40, 3},
        {"jindu_1_0", 400, 40, 3},
        {"MainUI_Currency_ProgressBar", 400, 40, 3},
        {"UICommon_Button_Blue", 320, 120, 6},
        {"btn_la_2_b", 320, 120, 6},
        {"MainUI_Button_TagBg_0", 320, 120, 6},
        {"EquipUI_Quality3", 128, 128, 12},
        {"equ_kuang_4", 128, 128, 12},
        {"Hero_popup", 128, 128, 12},
        {"icon_video", 128, 128, 4},
        {"_1010102", 128, 128, 4},
    };
    for (const Case& c : cases) {
        const PictureRecipe recipe = RecipeOf(c.id);
        EXPECT_EQ(recipe.width, c.width) << c.id;
        EXPECT_EQ(recipe.height, c.height) << c.id;
        EXPECT_EQ(recipe.borderWidth, c.borderWidth) << c.id;
        // Shading is expected exactly on the 960-high rows; for the other rows this checks that it
        // is off.
        EXPECT_EQ(recipe.shaded, c.height == 960) << c.id;
    }
}

enum class Hue { Grey, Red, Orange, Yellow, Green, Blue, Purple };

// The colour's hue angle in buckets; a colour with no saturation is grey.
Hue HueOf(Rgba c) {
    // For {255, 127, 0} the top is 255 and the bottom 0, so the span is 255. Red is the top, which
    // gives 60 * (127 / 255), about 30 degrees, and the bucket is Orange.
    const int top = std::max({c.r, c.g, c.b}), bottom = std::min({c.r, c.g, c.b});
    // This must come before the divisions below, since equal channels make the span zero.
    if (top == bottom) return Hue::Grey;
    // A double, because integer division would cut the channel fractions down to whole numbers.
    const double span = top - bottom;
    double degrees = top == c.r   ? 60 * ((c.g - c.b) / span)
                     : top == c.g ? 60 * ((c.b - c.r) / span + 2)
                                  : 60 * ((c.r - c.g) / span + 4);
    // With red on top and more blue than green the angle comes out negative: {255, 0, 64} gives
    // about -15, which becomes 345.
    if (degrees < 0) degrees += 360;
    // Red lies on both sides of the wrap at 0 degrees, so it needs two ranges; the tests below
    // rely on this one having run first.
    if (degrees < 20 || degrees >= 330) return Hue::Red;
    if (degrees < 45) return Hue::Orange;
    if (degrees < 70) return Hue::Yellow;
    if (degrees < 170) return Hue::Green;
    if (degrees < 250) return Hue::Blue;
    return Hue::Purple;
}

TEST(PictureRecipeTableTest, FamiliesTakeTheColourTheirNameGives) {
    struct Case {
        std::string_view id;
        Hue hue;
    };
    // Quality numbers share hues in runs: 3 and 4 are purple, 6 and 7 orange, 10 and 11 red. The
    // words Quality and Quality_Grade make no difference to that.
    const Case cases[] = {
        {"EquipUI_Quality0", Hue::Grey},
        {"EquipUI_Quality1", Hue::Green},
        {"EquipUI_Quality2", Hue::Blue},
        {"EquipUI_Quality3", Hue::Purple},
        {"EquipUI_Quality_Grade4", Hue::Purple},
        {"EquipUI_Quality6", Hue::Orange},
        {"EquipUI_Quality_Grade7", Hue::Orange},
        {"EquipUI_Quality10", Hue::Red},
        {"EquipUI_Quality_Grade11", Hue::Red},
        {"UICommon_Button_Blue", Hue::Blue},
        {"UICommon_Button_Green_Lite", Hue::Green},
        {"btn_red", Hue::Red},
        {"red_x", Hue::Red},
        {"UICommon_RedNode_Wear", Hue::Red},
        {"UICommon_GreenNode_Up", Hue::Green},
        {"ShopUI_Shop_Bg_Purple", Hue::Purple},
        {"Talent_BG_Gray_1", Hue::Grey},
        {"UICommon_Button_Gray", Hue::Grey},
        {"skill_3", Hue::Blue},
        {"skill_2012", Hue::Green},
        {"skill_3007", Hue::Red},
        {"UICommon_Button_Yellow", Hue::Yellow},
        {"ShopUI_Shop_Bg_Yellow", Hue::Yellow},
        {"MainUI_Currency_Diamond", Hue::Blue},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HueOf(RecipeOf(c.id).fill), c.hue) << c.id;
    // Exact comparisons for what a hue bucket cannot tell: two fills may share a bucket and still
    // differ in shade or brightness.
    EXPECT_EQ(RecipeOf("EquipUI_Quality3").fill, RecipeOf("EquipUI_Quality_Grade4").fill);
    EXPECT_GT(RecipeOf("UICommon_Button_Red_Lite").fill.Luma(), RecipeOf("UICommon_Button_Red").fill.Luma());
    // Changing either number of an equip id must change its fill, so both are varied in turn.
    EXPECT_NE(RecipeOf("equip_1_1").fill, RecipeOf("equip_2_1").fill);
    EXPECT_NE(RecipeOf("equip_1_1").fill, RecipeOf("equip_1_2").fill);
    EXPECT_EQ(RecipeOf("equip_type_3").fill, RecipeOf("equipIcon_3").fill);
}

TEST(PictureRecipeTableTest, TheBattleFieldsPicturesAreLightUnnamedBodiesForTheirOwnersToTint) {
    for (std::string_view id : zumzum::kAnimationPictureIds) {
        const PictureRecipe body = RecipeOf(id);
        EXPECT_FALSE(body.labelled) << id;
        EXPECT_FALSE(body.round) << id;
        EXPECT_GT(body.fill.Luma(), 220) << id << ": a tint must give the kind's colour";
        EXPECT_EQ(body.fill, RecipeOf("anim_piece").fill) << id;
    }
    const PictureRecipe ball = RecipeOf("field_disc");
    EXPECT_TRUE(ball.round);
    EXPECT_FALSE(ball.labelled);
    EXPECT_EQ(ball.width, ball.height);
    EXPECT_EQ(ball.fill, (Rgba{255, 255, 255, 255}));
}

TEST(PictureRecipeTableTest, EveryPictureIsStableBorderedAndHasRoomForItsName) {
    for (const zumzum::PictureFolder& folder : zumzum::kPictureFolders)
        for (std::string_view id : folder.ids) {
            SCOPED_TRACE(std::string(id));
            const PictureRecipe recipe = PictureRecipeTable::For(folder.name, id);
            const PictureRecipe again = PictureRecipeTable::For(folder.name, id);
            EXPECT_EQ(recipe.fill, again.fill);
            EXPECT_EQ(recipe.width, again.width);
            EXPECT_EQ(recipe.fill.a, 255);
            // The border has to be darker than the body, or the edge would not show against the
            // fill.
            EXPECT_LT(recipe.border.Luma(), recipe.fill.Luma());
            // The ink must stand out from the body for the name to read.
            EXPECT_GT(recipe.fill.Luma(), 90);
            const zumzum::PixelRect inside =
                zumzum::PixelRect{0, 0, recipe.width, recipe.height}.Inset(recipe.borderWidth);
            EXPECT_GE(zumzum::LabelPainter::FittingScale(id, inside), 1);
        }
}

}  // namespace
