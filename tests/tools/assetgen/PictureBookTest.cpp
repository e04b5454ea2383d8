#include <gtest/gtest.h>

#include <cairo-svg.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/assetgen/PictureBook.h"
#include "tools/assetgen/PictureIds.h"

namespace {

using zumzum::PictureBook;
using zumzum::PictureFolder;

struct Listed {
    std::string_view folder, id;
};

std::vector<Listed> EveryId() {
    std::vector<Listed> ids;
    for (const PictureFolder& folder : zumzum::kPictureFolders)
        for (std::string_view id : folder.ids)
            ids.push_back({folder.name, id});
    return ids;
}

// The mean of the pixels at least half opaque: colour in 0..1 and their share of the picture.
struct Mean {
    double r = 0, g = 0, b = 0, coverage = 0;
};

Mean MeanOf(const zumzum::Picture& picture) {
    const std::vector<std::uint8_t> rgba = picture.Rgba();
    Mean mean;
    double count = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        if (rgba[i + 3] < 128) continue;
        mean.r += rgba[i] / 255.0;
        mean.g += rgba[i + 1] / 255.0;
        mean.b += rgba[i + 2] / 255.0;
        ++count;
    }
    if (count == 0) return mean;
    return {mean.r / count, mean.g / count, mean.b / count, count / (rgba.size() / 4.0)};
}

// The hue in degrees of the picture's strongly coloured pixels, averaged round the circle.
double HueOf(const zumzum::Picture& picture) {
    const std::vector<std::uint8_t> rgba = picture.Rgba();
    double x = 0, y = 0;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const double r = rgba[i] / 255.0, g = rgba[i + 1] / 255.0, b = rgba[i + 2] / 255.0;
        const double top = std::max({r, g, b}), span = top - std::min({r, g, b});
        if (rgba[i + 3] < 200 || span < 0.3) continue;
        double hue = top == r   ? 60 * std::fmod((g - b) / span + 6, 6)
                     : top == g ? 60 * ((b - r) / span + 2)
                                : 60 * ((r - g) / span + 4);
        x += std::cos(hue * M_PI / 180);
        y += std::sin(hue * M_PI / 180);
    }
    const double hue = std::atan2(y, x) * 180 / M_PI;
    return hue < 0 ? hue + 360 : hue;
}

cairo_status_t AppendText(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

TEST(PictureBookTest, EveryListedIdHasArtThatDrawsAVisiblePicture) {
    for (const Listed& listed : EveryId()) {
        SCOPED_TRACE(std::string(listed.id));
        const auto art = PictureBook::For(listed.folder, listed.id);
        ASSERT_TRUE(art.has_value()) << "no family draws it";
        EXPECT_GE(art->width, 24);
        EXPECT_GE(art->height, 24);
        EXPECT_GT(MeanOf(PictureBook::Paint(listed.folder, listed.id)).coverage, 0.01);
    }
    EXPECT_FALSE(PictureBook::For("SpriteAtlas_Vorn", "no_such_picture_name").has_value());
    EXPECT_EQ(PictureBook::Paint("SpriteAtlas_Vorn", "no_such_picture_name").Width(), 0);
}

// Drawn onto cairo's SVG surface, text would come out as glyph symbols: no picture has any.
TEST(PictureBookTest, NoPictureDrawsText) {
    for (const Listed& listed : EveryId()) {
        SCOPED_TRACE(std::string(listed.id));
        const auto art = PictureBook::For(listed.folder, listed.id);
        ASSERT_TRUE(art.has_value());
        std::string svg;
        cairo_surface_t* surface =
            cairo_svg_surface_create_for_stream(AppendText, &svg, art->width, art->height);
        {
            zumzum::Pen pen(surface);
            art->draw(pen, art->width, art->height);
        }
        cairo_surface_finish(surface);
        cairo_surface_destroy(surface);
        ASSERT_NE(svg.find("<svg"), std::string::npos);
        EXPECT_EQ(svg.find("glyph"), std::string::npos);
        EXPECT_EQ(svg.find("<text"), std::string::npos);
    }
}

// A piece's owner multiplies its picture by the piece's colour, so the body must be light and nearly grey.
TEST(PictureBookTest, PiecesAndTheAvatarAreLightGreyBodiesThatTakeTheirTint) {
    for (std::string_view id : zumzum::kAnimationPictureIds) {
        SCOPED_TRACE(std::string(id));
        const Mean mean = MeanOf(PictureBook::Paint("Sprite_Game_Anim", id));
        EXPECT_GT(mean.coverage, 0.2);
        EXPECT_GT((mean.r + mean.g + mean.b) / 3, 0.55);
        EXPECT_LT(std::max({mean.r, mean.g, mean.b}) - std::min({mean.r, mean.g, mean.b}), 0.12);
    }
}

TEST(PictureBookTest, PiecesCoveringSeveralCellsHaveTheirShape) {
    struct Case {
        std::string_view id;
        double aspect;  // width / height
    };
    for (const Case& c : {Case{"anim_slime", 1}, Case{"anim_totem", 0.5}, Case{"anim_ram", 2},
                          Case{"anim_drake", 2}, Case{"anim_titan", 1}, Case{"anim_avatar", 0.75}}) {
        const auto art = PictureBook::For("Sprite_Game_Anim", c.id);
        ASSERT_TRUE(art.has_value()) << c.id;
        EXPECT_DOUBLE_EQ(static_cast<double>(art->width) / art->height, c.aspect) << c.id;
    }
    EXPECT_GT(PictureBook::For("Sprite_Game_Anim", "anim_titan")->width,
              PictureBook::For("Sprite_Game_Anim", "anim_slime")->width)
        << "a boss is drawn larger";
}

TEST(PictureBookTest, EachCurrencyHasAHueOfItsOwn) {
    const std::vector<std::string_view> currencies = {"MainUI_Currency_Gold", "MainUI_Currency_Diamond",
                                                      "MainUI_Currency_Power", "MainUI_Currency_TalentStone",
                                                      "MainUI_Currency_Exp"};
    std::vector<double> hues;
    for (std::string_view id : currencies)
        hues.push_back(HueOf(PictureBook::Paint("SpriteAtlas_Vorn_UI", id)));
    for (std::size_t a = 0; a < hues.size(); ++a)
        for (std::size_t b = a + 1; b < hues.size(); ++b) {
            const double apart = std::fabs(hues[a] - hues[b]);
            EXPECT_GT(std::min(apart, 360 - apart), 25) << currencies[a] << " and " << currencies[b];
        }
}

TEST(PictureBookTest, ButtonsAndQualitiesTakeTheColourTheirNameGives) {
    struct Case {
        std::string_view id;
        double hue;
    };
    const Case cases[] = {{"UICommon_Button_Blue", 215},
                          {"UICommon_Button_Green", 125},
                          {"UICommon_Button_Red", 2},
                          {"UICommon_Button_Yellow", 42},
                          {"UICommon_Button_Green_Lite", 125},
                          {"EquipUI_Quality1", 120},
                          {"EquipUI_Quality2", 213},
                          {"EquipUI_Quality3", 275},
                          {"EquipUI_Quality6", 31},
                          {"equ_kuang_6", 0}};
    for (const Case& c : cases) {
        const double apart = std::fabs(HueOf(PictureBook::Paint("SpriteAtlas_Vorn_UI", c.id)) - c.hue);
        EXPECT_LT(std::min(apart, 360 - apart), 20) << c.id;
    }
}

TEST(PictureBookTest, TheSameIdAlwaysGivesTheSamePixels) {
    for (const Listed& listed :
         {Listed{"Sprite_Game_Scene", "BackGround_Desert"}, Listed{"Sprite_Game_Skill", "skill_2011"},
          Listed{"Sprite_Game_Anim", "anim_spider"}, Listed{"SpriteAtlas_Vorn_UI", "UICommon_Title_Red"}})
        EXPECT_EQ(PictureBook::Paint(listed.folder, listed.id).Png(),
                  PictureBook::Paint(listed.folder, listed.id).Png())
            << listed.id;
}

}  // namespace
