/*
 * Turns a folder name and a picture id into a size and a drawing function, and runs that function
 * on a fresh picture when asked to paint. PictureBook::For tries the recipes in a fixed order and
 * the first that answers wins, so a new id must not fall to an earlier, broader test. A recipe
 * only reads the name and returns a closure; drawing waits until that closure is called. Icons and
 * round buttons work in the 100 x 100 icon box, while plates, bars and frames work in pixels. Some
 * closures keep a view of the id, so its characters must outlive the art.
 */
#include "tools/assetgen/PictureBook.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

#include "tools/assetgen/ItemArt.h"
#include "tools/assetgen/Palette.h"
#include "tools/assetgen/PieceArt.h"
#include "tools/assetgen/PlateArt.h"
#include "tools/assetgen/SceneArt.h"
#include "tools/assetgen/SkillArt.h"
#include "tools/assetgen/Symbols.h"

namespace zumzum {
namespace {
using Draw = std::function<void(Pen&, double, double)>;
using Symbol = std::function<void(Pen&)>;

constexpr int kIconSize = 128;
constexpr int kLargeIconSize = 160;

// The number that follows `prefix` up to the end or the next '_': "equip_type_4" after "equip_type_" is 4.
std::optional<int> NumberAfter(std::string_view id, std::string_view prefix) {
    // An empty prefix matches every id, so the number is then read from the start of `id`;
    // EquipmentFamily uses this for the second number of an id.
    if (!id.starts_with(prefix)) return std::nullopt;
    id.remove_prefix(prefix.size());
    id = id.substr(0, id.find('_'));
    int number = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    // The digits must fill the whole part: for "12x" from_chars stops at the x, before the end,
    // and the id is refused rather than read as 12. A minus sign is accepted, so callers that
    // index a table clamp the result first.
    if (id.empty() || error != std::errc{} || end != id.data() + id.size()) return std::nullopt;
    return number;
}

PictureArt Sized(int width, int height, Draw draw) {
    return {.width = width, .height = height, .draw = std::move(draw)};
}

// A symbol drawn alone in the icon box.
PictureArt Icon(Symbol symbol, int size = kIconSize) {
    // The symbol moves into the closure because the art is drawn after this function has returned.
    return Sized(size, size, [symbol = std::move(symbol)](Pen& pen, double w, double h) {
        pen.UseIconBox(w, h);
        symbol(pen);
    });
}

// A symbol on a round raised plate of `plate`: the round buttons and badges.
PictureArt RoundButton(Colour plate, Symbol symbol, int size = kLargeIconSize) {
    return Sized(size, size, [plate, symbol = std::move(symbol)](Pen& pen, double w, double h) {
        pen.UseIconBox(w, h);
        pen.Circle(50, 50, 44);
        pen.Sticker(plate, 4);
        pen.Save();
        // Maps the symbol's own 100 x 100 box to 58 percent of its size, from 21 to 79 across and
        // 20 to 78 down. Its farthest corner is then about 41.7 from the plate's centre, still
        // inside the radius of 44. Save and Restore confine the mapping to the symbol.
        pen.Translate(21, 20);
        pen.Scale(0.58, 0.58);
        symbol(pen);
        pen.Restore();
    });
}

// Unlike Icon, this sets up no icon box: `draw` gets the width and height in pixels and has to
// scale its shapes to them.
PictureArt Plate(int width, int height, Draw draw) {
    return Sized(width, height, std::move(draw));
}

struct NamedColour {
    std::string_view word;
    Colour colour;
};

// The colour that a part of the name gives ("Blue", "_red", "Gray"), paler when a part is "Lite".
std::optional<Colour> ColourWord(std::string_view id) {
    static constexpr std::array<NamedColour, 6> kWords{{{"Blue", palette::kBlue},
                                                        {"Green", palette::kGreen},
                                                        {"Red", palette::kRed},
                                                        {"Yellow", palette::kYellow},
                                                        {"Purple", palette::kPurple},
                                                        {"Gray", palette::kGrey}}};
    // The first word of the table that matches decides, so an id holding two colour words takes
    // the one listed earlier.
    for (const NamedColour& word : kWords) {
        std::string lower(word.word);
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
        // A capitalised word counts anywhere in the id, but a lower-case one only after an
        // underscore: "btn_red" is red, while a longer lower-case word that happens to contain
        // "red" is not.
        if (id.find(word.word) != std::string_view::npos || id.find("_" + lower) != std::string_view::npos)
            return word.colour;
    }
    return std::nullopt;
}

PictureArt ButtonOf(std::string_view id, Colour colour, int width = 420, int height = 140) {
    // Only "Lite" is read from the id here; the base colour is the caller's choice. The closure
    // copies the flag and the colour, so it holds no view of the id.
    const bool lite = id.find("Lite") != std::string_view::npos;
    return Plate(width, height,
                 [colour, lite](Pen& pen, double w, double h) { plates::Button(pen, w, h, colour, lite); });
}

// Equipment quality of the cell ids: "EquipUI_Quality<n>" and the frame "equ_kuang_<n>" (1..6, one per
// quality step).
constexpr std::array<int, 6> kFrameQualities = {0, 1, 2, 3, 6, 10};

// The slot of an equipment-type badge "equip_type_<n>" in the table's numbering.
int SlotOfTypeBadge(int n) {
    // Badges are numbered in another order than slots: badge 2 is slot 4 and badge 4 is slot 2,
    // while 0 and 1 both give slot 1. Clamping n to 0..6 keeps the index inside the table for any
    // number in an id.
    constexpr std::array<int, 7> kSlots = {1, 1, 4, 5, 2, 3, 6};
    return kSlots[static_cast<std::size_t>(std::clamp(n, 0, 6))];
}

// Item ids made of digits ("_1030201", "ww1300400"): the slot in the second and third digits, the tier in
// the fourth and fifth.
std::optional<PictureArt> NumberedItem(std::string_view id) {
    std::string_view digits = id;
    // The prefixes come off in this order, "ww" and then one underscore, and either may be absent.
    if (digits.starts_with("ww")) digits.remove_prefix(2);
    if (digits.starts_with("_")) digits.remove_prefix(1);
    // The five digits read below must exist, so shorter ids leave here. The all-digit test makes
    // each subtraction of '0' give 0 to 9.
    if (digits.size() < 5 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // "_1030201" gives family 1, slot 03 = 3 and tier 02 = 2; the remaining digits are ignored.
    // "ww1300400" gives family 1, slot 30 clamped to 6 and tier 04 clamped to 3.
    const int family = digits[0] - '0';
    const int slot = std::clamp((digits[1] - '0') * 10 + (digits[2] - '0'), 1, 6);
    const int tier = std::clamp((digits[3] - '0') * 10 + (digits[4] - '0'), 1, 3);
    if (family == 1) return Icon([=](Pen& pen) { items::Equipment(pen, slot, tier); }, kLargeIconSize);
    if (family == 2) return Icon([=](Pen& pen) { items::Scroll(pen, slot); }, kLargeIconSize);
    if (family == 5) return Icon(symbols::ExperienceStar);
    // Every other family digit ends here, so any id that passes the digit test has art.
    return Icon(symbols::Diamond);
}

std::optional<PictureArt> Currency(std::string_view id) {
    // Looks for the word anywhere in the id, so prefixes and suffixes around it do not matter. Ids
    // such as "MainUI_Currency_Add" and "MainUI_Currency_ProgressBar" contain none of the words
    // below and pass on to Symbolic and BarFamily.
    const auto is = [&](std::string_view word) { return id.find(word) != std::string_view::npos; };
    if (id == "icon_top_1" || is("Currency_Gold")) return Icon(symbols::Coin);
    if (id == "icon_top_2" || is("Currency_Diamond")) return Icon(symbols::Diamond);
    if (id == "icon_top_3" || is("Currency_Power")) return Icon(symbols::EnergyBolt);
    if (id == "icon_top_4" || is("Currency_TalentStone")) return Icon(symbols::TalentStone);
    if (id == "icon_top_5" || is("Currency_Exp") || id == "lv_1") return Icon(symbols::ExperienceStar);
    return std::nullopt;
}

std::optional<PictureArt> Symbolic(std::string_view id) {
    using namespace symbols;
    // The closures that use `white` capture it by value, since they run after this function's
    // locals are gone. All tests here compare whole ids, so their order does not matter as long as
    // no id appears twice.
    const Colour white = palette::kWhite;
    if (id == "atkpng" || id == "icon_atk" || id == "EquipUI_Atk")
        return Icon([](Pen& pen) { Sword(pen, Colour::Hex(0xE6EEF6)); });
    if (id == "hp" || id == "icon_hp" || id == "EquipUI_Hp" || id == "icon_hp_1")
        return Icon([](Pen& pen) { Heart(pen, palette::kHealth); }, kLargeIconSize);
    if (id == "icon_time") return Icon(Clock);
    if (id == "icon_video") return Icon(Video);
    if (id == "icon_infor") return RoundButton(palette::kBlue, [=](Pen& pen) { Info(pen, white); });
    if (id == "equip_wenhao") return Icon([](Pen& pen) { Question(pen, palette::kYellow); });
    if (id == "ChapterLock" || id == "Combine_Lock" || id == "lock_1") return Icon(Lock);
    if (id == "home_icon_lock") return RoundButton(palette::kGrey, Lock);
    if (id == "Equip_Tick") return Icon([](Pen& pen) { Tick(pen, palette::kGreen); });
    if (id == "red_x") return Icon([](Pen& pen) { Cross(pen, palette::kRed); });
    if (id == "btn_x" || id == "UICommon_Close")
        return RoundButton(palette::kRed, [=](Pen& pen) { Cross(pen, white); });
    if (id == "UICommon_Back") return RoundButton(palette::kBlue, [=](Pen& pen) { Arrow(pen, white, 180); });
    if (id == "UICommon_Buttonadd" || id == "MainUI_Currency_Add" || id == "icon_Add")
        return RoundButton(palette::kGreen, [=](Pen& pen) { Plus(pen, white); });
    if (id == "Combine_Add")
        return Plate(kLargeIconSize, kLargeIconSize,
                     [](Pen& pen, double w, double h) { plates::EmptySlot(pen, w, h, true); });
    if (id == "Combine_Virtual")
        return Plate(kLargeIconSize, kLargeIconSize,
                     [](Pen& pen, double w, double h) { plates::EmptySlot(pen, w, h, false); });
    if (id == "Combine_Arrow")
        return Plate(80, 60,
                     [](Pen& pen, double w, double h) { plates::Pointer(pen, w, h, palette::kNight); });
    if (id == "Talent_InfoArrow")
        return Plate(80, 60,
                     [](Pen& pen, double w, double h) { plates::Pointer(pen, w, h, palette::kNight); });
    if (id == "Combine_AttArrow" || id == "EquipUI_TypeBetter")
        return Icon([](Pen& pen) { Arrow(pen, palette::kGreen, -90); });
    if (id == "btn_pause") return RoundButton(palette::kBlue, [=](Pen& pen) { PauseBars(pen, white); });
    if (id == "pause_btn_home")
        return RoundButton(palette::kYellow, [](Pen& pen) { House(pen, palette::kPanel); });
    if (id == "pause_btn_yinliang")
        return RoundButton(palette::kBlue, [=](Pen& pen) { Speaker(pen, white, true); });
    if (id == "pause_btn_yinliangoff")
        return RoundButton(palette::kGrey, [=](Pen& pen) { Speaker(pen, white, false); });
    if (id == "home_0") return Icon([](Pen& pen) { House(pen, palette::kGrey.Lighter(0.4)); });
    if (id == "home_1" || id == "MainUI_Button_Home")
        return Icon([](Pen& pen) { House(pen, palette::kPanel); });
    if (id == "MainUI_Button_Equip") return Icon([](Pen& pen) { Armour(pen, Colour::Hex(0xC3D0DE)); });
    if (id == "MainUI_Button_Settings") return Icon([](Pen& pen) { Gear(pen, palette::kGrey.Lighter(0.3)); });
    if (id == "MainUI_Button_Shop") return Icon([](Pen& pen) { Bag(pen, palette::kAttack); });
    if (id == "MainUI_Button_Talent") return Icon([](Pen& pen) { Book(pen, palette::kPurple); });
    if (id == "home_icon_1")
        return RoundButton(palette::kBlue, [](Pen& pen) { Sword(pen, Colour::Hex(0xE6EEF6)); });
    if (id == "home_icon_2")
        return RoundButton(palette::kPurple, [](Pen& pen) { Book(pen, palette::kYellow); });
    if (id == "home_icon_3") return RoundButton(palette::kGreen, [](Pen& pen) { Chest(pen, false); });
    if (id == "home_icon_4")
        return RoundButton(palette::kYellow, [](Pen& pen) { Bag(pen, palette::kAttack); });
    if (id == "MainUI_ChatperBox_Got") return Icon([](Pen& pen) { Chest(pen, true); }, kLargeIconSize);
    if (id == "MainUI_ChatperBox_Unreach") return Icon([](Pen& pen) { Chest(pen, false); }, kLargeIconSize);
    if (id == "flag") return Icon([](Pen& pen) { Flag(pen, palette::kRed); });
    if (id == "lv_2") return RoundButton(palette::kExperience, [](Pen& pen) { ExperienceStar(pen); });
    if (id == "zhuanhuan") return Icon([](Pen& pen) { Swap(pen, palette::kGreen); });
    if (id == "Guide_01" || id == "guide_1") return Icon(Hand, kLargeIconSize);
    // The last argument makes this a 64-pixel mark instead of the usual 160; the icon box scales
    // the plate and the symbol down together.
    if (id == "UICommon_GreenNode_Up")
        return RoundButton(
            palette::kGreen, [=](Pen& pen) { Arrow(pen, white, -90); }, 64);
    if (id == "UICommon_RedNode_Combine" || id == "UICommon_RedNode_Wear")
        return RoundButton(
            palette::kRed, [=](Pen& pen) { Info(pen, white); }, 64);
    return std::nullopt;
}

std::optional<PictureArt> EquipmentFamily(std::string_view id) {
    // Grades fall into three bands: up to 6 gives one star in the colour of quality 3, 7 to 10 two
    // stars in that of quality 6, and 11 or more three stars in that of quality 10. Grade 8, for
    // example, gets two stars.
    if (const std::optional<int> quality = NumberAfter(id, "EquipUI_Quality_Grade")) {
        const int stars = *quality >= 11 ? 3 : *quality >= 7 ? 2 : 1;
        const Colour colour = palette::Quality(*quality >= 11 ? 10 : *quality >= 7 ? 6 : 3);
        return Plate(120, 48,
                     [=](Pen& pen, double w, double h) { plates::GradeMark(pen, w, h, colour, stars); });
    }
    // A grade id cannot match here even if its number was unreadable above: after this prefix
    // comes "_Grade...", which NumberAfter cuts at the underscore to an empty part. The number
    // goes to the palette unclamped.
    if (const std::optional<int> quality = NumberAfter(id, "EquipUI_Quality")) {
        const Colour colour = palette::Quality(*quality);
        return Plate(kLargeIconSize, kLargeIconSize,
                     [=](Pen& pen, double w, double h) { plates::Cell(pen, w, h, colour); });
    }
    // Frames count steps, not qualities, so the table translates: step 5 is index 4, which is
    // quality 6. Steps outside 1..6 are clamped to the nearest end before the index is formed.
    if (const std::optional<int> step = NumberAfter(id, "equ_kuang_")) {
        const Colour colour =
            palette::Quality(kFrameQualities[static_cast<std::size_t>(std::clamp(*step, 1, 6) - 1)]);
        return Plate(kLargeIconSize, kLargeIconSize,
                     [=](Pen& pen, double w, double h) { plates::CellRim(pen, w, h, colour); });
    }
    // The badge number is translated to a slot before the closure is made, so the closure carries
    // just an int. The same translation serves the larger "equipIcon_" pictures below, which show
    // the bare mark without a plate.
    if (const std::optional<int> n = NumberAfter(id, "equip_type_")) {
        const int slot = SlotOfTypeBadge(*n);
        return RoundButton(
            palette::kNight.Lighter(0.2), [=](Pen& pen) { items::SlotMark(pen, slot, palette::kPanel); }, 64);
    }
    if (const std::optional<int> n = NumberAfter(id, "equipIcon_")) {
        const int slot = SlotOfTypeBadge(*n);
        return Icon(
            [=](Pen& pen) { items::SlotMark(pen, slot, palette::kGrey.Lighter(0.35).WithAlpha(0.7)); },
            kLargeIconSize);
    }
    // The first number is the tier and the second the slot: "equip_2_3" is slot 3 at tier 2.
    // "equip_type_4" gives no number here, because its part after the prefix is "type".
    if (const std::optional<int> tier = NumberAfter(id, "equip_")) {
        // The search starts at index 6, just past "equip_", and finds the underscore before the
        // slot. Without one, find returns npos, and npos + 1 wraps to 0; the whole id is then
        // tested, "equip" is no number, and the id falls through to the tests below.
        const std::optional<int> slot = NumberAfter(id.substr(id.find('_', 6) + 1), "");
        // The cells show an item at its picture's own size, inside their rim.
        if (slot) return Icon([=](Pen& pen) { items::Equipment(pen, *slot, *tier); }, kIconSize);
    }
    constexpr std::array<std::pair<std::string_view, int>, 6> kSlotBackgrounds{{{"EquipUI_BG_Weapon", 1},
                                                                                {"EquipUI_BG_Ornament", 2},
                                                                                {"EquipUI_BG_Cuff", 3},
                                                                                {"EquipUI_BG_Cap", 4},
                                                                                {"EquipUI_BG_Cloth", 5},
                                                                                {"EquipUI_BG_Shoes", 6}}};
    for (const auto& [name, slot] : kSlotBackgrounds)
        if (id == name)
            return Plate(kLargeIconSize, kLargeIconSize, [slot = slot](Pen& pen, double w, double h) {
                // The cell goes first in pixel coordinates, so that the mark lies on top of it.
                plates::Cell(pen, w, h, palette::kGrey.Lighter(0.2));
                pen.Save();
                // Fits the mark's 100 x 100 box to the middle 60 percent of the cell: at 160
                // pixels it starts at 32 and is scaled by 0.96, so it ends at 128. Restore drops
                // this mapping again.
                pen.Translate(w * 0.2, h * 0.2);
                pen.Scale(w * 0.6 / 100, h * 0.6 / 100);
                items::SlotMark(pen, slot, palette::kGrey.Lighter(0.1).WithAlpha(0.45));
                pen.Restore();
            });
    // The clamp keeps the scroll's slot in 1..6, the same range that NumberedItem gives it.
    if (const std::optional<int> slot = NumberAfter(id, "part_"))
        return Icon([slot = std::clamp(*slot, 1, 6)](Pen& pen) { items::Scroll(pen, slot); }, kLargeIconSize);
    return std::nullopt;
}

std::optional<PictureArt> BarFamily(std::string_view id) {
    // The parameters inside the closures are named pw and ph because w and h are already the pixel
    // size asked for; Plate passes that same size back when the art is drawn.
    const auto groove = [](int w, int h) {
        return Plate(w, h, [](Pen& pen, double pw, double ph) { plates::Groove(pen, pw, ph); });
    };
    const auto fill = [](int w, int h, Colour colour) {
        return Plate(w, h,
                     [colour](Pen& pen, double pw, double ph) { plates::BarFill(pen, pw, ph, colour); });
    };
    if (id == "Bar_Bg" || id == "Bar_Bg_loading") return groove(800, 48);
    // 20 pixels narrower and 16 lower than the 800 x 48 groove, so a centred fill leaves 10 at
    // each end and 8 above and below. The 400 x 40 health fills match their groove exactly
    // instead.
    if (id == "Bar_Content") return fill(780, 32, Colour::Hex(0x7ED957));
    if (id == "HpBg2" || id == "HpPlayer_di" || id == "jindu_1_0") return groove(400, 40);
    if (id == "HpFg") return fill(400, 40, palette::kHealth);
    if (id == "HpFg_di") return fill(400, 40, Colour::Hex(0xFFD1A0));
    if (id == "HpBoss") return fill(400, 40, palette::kPurple);
    if (id == "HpPlayer" || id == "jindu_1_1") return fill(400, 40, palette::kGreen);
    if (id == "MainUI_Currency_ProgressBar") return fill(300, 24, palette::kExperience);
    if (id == "MainUI_Currency_ProgressBar_Lite") return fill(300, 24, palette::kExperience.Lighter(0.4));
    if (id == "bar_time") return fill(600, 40, palette::kYellow);
    if (id == "pause_light_tiaoti") return fill(600, 40, palette::kDiamond.Lighter(0.3));
    return std::nullopt;
}

std::optional<PictureArt> PlateFamily(std::string_view id) {
    // These helpers only bind colours and a size; each closure copies its colours, so it stays
    // valid after the helper and this function return.
    const auto frame = [](int w, int h, Colour rim) {
        return Plate(w, h, [rim](Pen& pen, double pw, double ph) { plates::Frame(pen, pw, ph, rim); });
    };
    const auto plate = [](int w, int h, Colour fill, Colour rim) {
        return Plate(w, h,
                     [fill, rim](Pen& pen, double pw, double ph) { plates::Plate(pen, pw, ph, fill, rim); });
    };
    const auto banner = [](Colour colour) {
        return Plate(640, 130, [colour](Pen& pen, double w, double h) { plates::Banner(pen, w, h, colour); });
    };
    // Deeper than the buttons' red, so that a light title reads on it.
    if (id == "UICommon_Title_Red") return banner(palette::kDeepRed);
    if (id == "UICommon_Title_Yellow" || id == "eq_biaoti") return banner(palette::kYellow);
    // An id that names no colour gets a grey button. The prefix ends in an underscore, so
    // "UICommon_Buttonadd", which Symbolic draws, would not match it.
    if (id.starts_with("UICommon_Button_") || id == "btn_blue" || id == "btn_red")
        return ButtonOf(id, ColourWord(id).value_or(palette::kGrey));
    // These ids hold no colour word, so the colour is given for each of them; ButtonOf still gets
    // the id to look for "Lite".
    if (id == "btn_la_1") return ButtonOf(id, palette::kGreen, 480, 150);
    if (id == "btn_la_2") return ButtonOf(id, palette::kYellow, 480, 150);
    if (id == "btn_la_2_b") return ButtonOf(id, palette::kBlue, 480, 150);
    if (id == "btn_reset") return ButtonOf(id, palette::kYellow);
    if (id == "btn_s_1") return ButtonOf(id, palette::kBlue, 260, 110);
    if (id == "btn_s_2") return ButtonOf(id, palette::kGreen, 260, 110);
    if (id == "btn_s_3") return ButtonOf(id, palette::kYellow, 260, 110);
    if (id == "MainUI_Button_TagBg_0") return ButtonOf(id, palette::kYellow, 220, 140);
    // The colour word sets the rim, with blue for ids that name none.
    if (id.starts_with("ShopUI_Shop_Bg_")) return frame(300, 380, ColourWord(id).value_or(palette::kBlue));
    if (id == "tips") return plate(760, 110, palette::kNight.WithAlpha(0.94), palette::kWhite.WithAlpha(0.5));
    if (id == "toppop") return plate(1080, 120, palette::kWhite, palette::kWhite.Darker(0.2));
    if (id == "MainUI_CurrencyBG")
        return plate(250, 80, palette::kNight.WithAlpha(0.85), palette::kWhite.WithAlpha(0.35));
    if (id == "MainUI_CurrencyBG1") return plate(250, 80, palette::kNight.Lighter(0.2), palette::kGold);
    if (id == "MainUI_CurrencyBG_Lite")
        return plate(250, 80, palette::kWhite.WithAlpha(0.35), palette::kWhite.WithAlpha(0.6));
    if (id == "Combine_AttBG")
        return plate(500, 70, palette::kPanel.Darker(0.06), palette::kPanelEdge.WithAlpha(0.5));
    if (id == "top_1") return plate(400, 90, palette::kBlue, palette::kBlue.Darker(0.5));
    if (id == "top_2") return plate(400, 90, palette::kYellow, palette::kYellow.Darker(0.5));
    if (id == "Talent_InfoBG")
        return plate(480, 240, palette::kNight.WithAlpha(0.94), palette::kWhite.WithAlpha(0.5));
    if (id == "Combine_NPCTalkBG" || id == "Hero_popup")
        return Plate(500, 220, [](Pen& pen, double w, double h) { plates::Bubble(pen, w, h); });
    if (id == "fenge" || id == "TalentLine")
        return Plate(600, 24,
                     [](Pen& pen, double w, double h) { plates::Divider(pen, w, h, palette::kPanelEdge); });
    if (id == "eq_huawen")
        return Plate(400, 40,
                     [](Pen& pen, double w, double h) { plates::Divider(pen, w, h, palette::kGold); });
    if (id == "shadow" || id == "Combine_Shadow" || id == "EquipUI_HeroShadow")
        return Plate(256, 96, [](Pen& pen, double w, double h) { plates::Shadow(pen, w, h); });
    if (id == "shadow2")
        return Plate(256, 64, [](Pen& pen, double w, double h) { plates::Shadow(pen, w, h); });
    if (id == "alarm")
        return Plate(900, 200, [](Pen& pen, double w, double h) { plates::AlarmBand(pen, w, h); });
    if (id == "UICommon_Reward_mask")
        return Plate(256, 256, [](Pen& pen, double w, double h) { plates::RewardGlow(pen, w, h); });
    if (id == "equipCycle" || id == "Guide_02" || id == "guide_2")
        return Icon(
            [](Pen& pen) {
                // The glow comes first so that the ring lies over it. A stroke is centred on its
                // path, so a width of 6 on radius 40 covers 37 to 43, inside the glow's 48.
                pen.Glow(50, 50, 48, palette::kGold.Lighter(0.4).WithAlpha(0.5));
                pen.Circle(50, 50, 40);
                pen.Stroke(palette::kGold.Lighter(0.3), 6);
            },
            kLargeIconSize);
    // "Combine02" and "Combine03" are cells and must be tested before the "Combine0" prefix
    // further down, which would turn them into large frames. `warm` is worked out now, so the
    // closure keeps a bool and not the id.
    if (id == "UICommon_ItemBG" || id == "di_daoju" || id == "Combine02" || id == "Combine03")
        return Plate(kLargeIconSize, kLargeIconSize, [warm = id == "di_daoju"](Pen& pen, double w, double h) {
            plates::Cell(pen, w, h, warm ? Colour::Hex(0xD9A86A) : Colour::Hex(0x8FA6C8));
        });
    if (id == "reel_kuang_3")
        return Plate(260, 260,
                     [](Pen& pen, double w, double h) { plates::CellRim(pen, w, h, palette::kGold); });
    if (id.starts_with("eq_di_")) return frame(600, 200, palette::kPanelEdge);
    if (id == "EquipUI_EquipBG" || id == "frame_0" || id == "introduce_1")
        return frame(640, 640, palette::kBlue.Darker(0.2));
    if (id == "frame_1" || id == "introduce_2") return frame(640, 640, palette::kPanelEdge);
    // The grey test and the last character are copied into the closure, so it holds no view of the
    // id. The matched prefix guarantees that back() has a character to read.
    if (id.starts_with("Talent_BG_Gray_") || id.starts_with("TalentBg"))
        return Icon(
            [grey = id.starts_with("Talent_BG_Gray_"), hue = id.back()](Pen& pen) {
                constexpr std::array<Colour, 6> kNodes = {palette::kRed,  palette::kYellow, palette::kGreen,
                                                          palette::kBlue, palette::kPurple, palette::kAttack};
                // The last character is taken as a digit and wraps around the six colours: '3'
                // gives index 3, blue, and '7' gives 7 % 6 = 1, yellow. Grey nodes ignore it.
                const Colour colour =
                    grey ? palette::kGrey : kNodes[static_cast<std::size_t>((hue - '0') % 6)];
                pen.Circle(50, 50, 44);
                pen.Sticker(colour, 4);
                // A paler disc over the plate leaves a ring 10 units wide in the node's own
                // colour.
                pen.Circle(50, 50, 34);
                pen.Fill(colour.Lighter(0.5));
            },
            kLargeIconSize);
    // Broad prefixes come last, after the exact names that share them.
    if (id.starts_with("Combine0") || id.starts_with("Home00"))
        return frame(400, 400, id.starts_with("Home") ? palette::kGreen.Darker(0.2) : palette::kPurple);
    return std::nullopt;
}

// Here the folder decides, not the name: every id in these two folders gets art, and an id from
// any other folder gets nullopt and goes on to the later recipes.
std::optional<PictureArt> FieldFamily(std::string_view folder, std::string_view id) {
    // Balls and aim dots show it at 14 to 56 units; the flashes that stretch it further are soft glows.
    if (folder == "Sprite_Game_Field") return Plate(64, 64, pieces::Disc);
    if (folder != "Sprite_Game_Anim") return std::nullopt;
    if (id == "anim_avatar") return Plate(192, 256, pieces::Avatar);
    if (id == "anim_boss") return Plate(256, 256, pieces::CrownedSlime);
    // Keeps what follows the first underscore; an id without one is kept whole, since npos + 1 is
    // 0. The result is a view into `id`, and the closure below holds on to it.
    std::string_view kind = id.substr(id.find('_') + 1);
    // This id is drawn as another kind. The replacement is a string literal, so the view stays
    // valid.
    if (id == "anim_prop") kind = "orb";
    const pieces::Cells cells = pieces::CellsOf(kind);
    // A picture with several cells gets 160 pixels for each, a single one 128: a sheet of 4
    // columns and 2 rows would be 640 x 320. The piece is handed the size of the whole sheet, not
    // of one cell.
    const int cell = cells.columns * cells.rows > 1 ? 160 : 128;
    return Plate(cell * cells.columns, cell * cells.rows,
                 [kind](Pen& pen, double w, double h) { pieces::Piece(pen, kind, w, h); });
}
}  // namespace

std::optional<PictureArt> PictureBook::For(std::string_view folder, std::string_view id) {
    // This must come first: the field folders claim their ids whatever they are called, even one
    // that a later recipe would also match.
    if (auto art = FieldFamily(folder, id)) return art;
    if (id == "logo")
        return Plate(1024, 512, [](Pen& pen, double w, double h) { scenes::Logo(pen, w, h, true); });
    // Any id in these folders is a background except "logo", which was taken just above. The
    // closure keeps `id` as a view, so the caller's string has to live until the art is drawn.
    if (folder == "Sprite_BG" || folder == "Sprite_Game_Scene")
        return Plate(1080, 1920, [id](Pen& pen, double w, double h) { scenes::Background(pen, id, w, h); });
    // "skill_12" is skill 12, drawn at 224 pixels, the largest of the icon-box pictures.
    if (const std::optional<int> skill = NumberAfter(id, "skill_"))
        return Icon([number = *skill](Pen& pen) { skills::SkillIcon(pen, number); }, 224);
    // Only digits directly after "Talent" count, as in "Talent7". "TalentLine" and "Talent_InfoBG"
    // give no number and stay free for PlateFamily.
    if (const std::optional<int> talent = NumberAfter(id, "Talent"))
        return Icon([number = *talent](Pen& pen) { skills::TalentIcon(pen, number); }, kLargeIconSize);
    // Tried in the order written; the first family that returns art ends the search. Where two
    // families could match one id, moving them changes the picture.
    for (const auto family : {Currency, Symbolic, EquipmentFamily, BarFamily, PlateFamily})
        if (auto art = family(id)) return art;
    // The loosest test, any run of five or more digits, comes last; when it fails too, the id
    // belongs to no family.
    return NumberedItem(id);
}

Picture PictureBook::Paint(std::string_view folder, std::string_view id) {
    const std::optional<PictureArt> art = For(folder, id);
    // The empty picture is how an unknown id shows up: its Png() returns no bytes.
    if (!art) return Picture(0, 0);
    Picture picture(art->width, art->height);
    // Declared after the picture, so that the pen is destroyed before the surface's owner.
    Pen pen(picture.Surface());
    // The closure gets the art's own size, so its drawing covers the new picture exactly.
    art->draw(pen, art->width, art->height);
    return picture;
}

}  // namespace zumzum
