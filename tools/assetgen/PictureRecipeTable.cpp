/*
 * Chooses the size, border and colours of a placeholder picture from its folder and name, keeping
 * no state that changes between calls. For answers the two tinted folders at once with a fixed
 * recipe. For other folders it makes two independent lookups, RoleOf for the measurements and
 * FillOf for the body colour, and derives the border from that colour. Both lookups are chains of
 * tests where the first match returns, so reordering them changes pictures. A name that matches
 * nothing still gets a full recipe: an icon's size and a colour from its hash.
 */
#include "tools/assetgen/PictureRecipeTable.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/assets/AssetName.h"
#include "tools/assetgen/NameHash.h"

namespace zumzum {
namespace {
struct Role {
    int width, height, borderWidth;
    bool shaded = false;
};
constexpr Role kBackground{540, 960, 8, true};
constexpr Role kLogo{512, 256, 8};
constexpr Role kTitle{480, 96, 6};
constexpr Role kLine{400, 24, 2};
constexpr Role kBar{400, 40, 3};
constexpr Role kButton{320, 120, 6};
constexpr Role kFrame{128, 128, 12};
constexpr Role kIcon{128, 128, 4};

constexpr Rgba kBlack{0, 0, 0, 255};
constexpr Rgba kWhite{255, 255, 255, 255};

// Light enough that the owner's tint gives the colour, with a dark band that keeps neighbours apart.
constexpr PictureRecipe kTintedBody{.width = 128,
                                    .height = 128,
                                    .fill = {236, 236, 236, 255},
                                    .border = {70, 70, 70, 255},
                                    .borderWidth = 10,
                                    .labelled = false};
// The painter takes the radius from the width, so this is a disc of radius 32 whose rim covers
// distances 27 to 32 from the centre.
constexpr PictureRecipe kFieldDisc{.width = 64,
                                   .height = 64,
                                   .fill = kWhite,
                                   .border = {190, 190, 190, 255},
                                   .borderWidth = 5,
                                   .round = true,
                                   .labelled = false};

bool Has(std::string_view id, std::string_view word) {
    return id.find(word) != std::string_view::npos;
}

// Matching is case sensitive and finds a word anywhere in the name, which is why callers list
// spellings such as "BG" and "Bg" separately.
bool HasAny(std::string_view id, std::initializer_list<std::string_view> words) {
    for (std::string_view word : words)
        if (Has(id, word)) return true;
    return false;
}

bool IsBackgroundFolder(std::string_view folder) {
    return folder == "Sprite_BG" || folder == "Sprite_Game_Scene";
}

Role RoleOf(std::string_view folder, std::string_view id) {
    // Must precede the folder test, or a logo kept in a background folder would come out at
    // 540x960.
    if (id == "logo") return kLogo;
    if (IsBackgroundFolder(folder)) return kBackground;
    if (HasAny(id, {"Title", "biaoti"})) return kTitle;
    if (HasAny(id, {"fenge", "Line"})) return kLine;
    // Bars and buttons are tested before frames because names can fit both: "Hp_di" is a bar here,
    // though "_di" would make it a frame.
    if (id.starts_with("Hp") || HasAny(id, {"Bar", "bar_", "jindu"})) return kBar;
    if (HasAny(id, {"Button", "btn"})) return kButton;
    if (HasAny(id, {"BG", "Bg", "_di", "di_", "kuang", "frame", "Quality", "popup"})) return kFrame;
    return kIcon;
}

// The numbers that follow `prefix` at the start of `id`, one per '_'-separated part, up to the first part
// that is not a number: "equip_2_5" after "equip_" gives {2, 5}.
std::vector<int> NumbersAfter(std::string_view id, std::string_view prefix) {
    std::vector<int> numbers;
    if (!id.starts_with(prefix)) return numbers;
    id.remove_prefix(prefix.size());
    while (!id.empty()) {
        const std::string_view part = id.substr(0, id.find('_'));
        int number = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
        // The whole part must be digits, with an optional minus: "5a" stops the scan, as do an
        // empty part and a number too large for int. Numbers read before that point are kept.
        if (part.empty() || error != std::errc{} || end != part.data() + part.size()) break;
        numbers.push_back(number);
        // Drops the part and its '_'. The last part has no '_' after it, so the cut is capped at
        // what is left: "2_5" loses 2 characters, then 1.
        id.remove_prefix(std::min(part.size() + 1, id.size()));
    }
    return numbers;
}

// Empty when `id` lacks the prefix or the part right after it is not a number, which lets FillOf
// go on to its next family.
std::optional<int> NumberAfter(std::string_view id, std::string_view prefix) {
    const std::vector<int> numbers = NumbersAfter(id, prefix);
    return numbers.empty() ? std::nullopt : std::optional<int>(numbers.front());
}

Rgba QualityColour(int quality) {
    // The limits are tested in rising order, so each line needs just its upper bound; negative
    // numbers share the grey.
    if (quality <= 0) return Rgba::FromHsv(0, 0, 78);
    if (quality == 1) return Rgba::FromHsv(120, 60, 85);
    if (quality == 2) return Rgba::FromHsv(215, 60, 92);
    if (quality <= 5) return Rgba::FromHsv(280, 55, 88);
    if (quality <= 9) return Rgba::FromHsv(30, 70, 95);
    return Rgba::FromHsv(0, 65, 92);
}

// Six slot hues spread round the wheel.
int SlotHue(int slot) {
    // Slots 1 to 6 give hues 15, 75, 135, 195, 255 and 315.
    return (slot - 1) * 60 + 15;
}

Rgba SkillColour(int number, std::uint32_t hash) {
    // The number picks the hue family, and two separate base-20 digits of the hash vary hue and
    // saturation by 0 to 19 each. Number 1001 with hash 437 gives hue 200 + 17 and saturation 45 +
    // 1.
    const int baseHue = number >= 3000 ? 350 : number >= 2000 ? 100 : 200;
    return Rgba::FromHsv(baseHue + static_cast<int>(hash % 20), 45 + static_cast<int>(hash / 20 % 20), 90);
}

struct NamedColour {
    std::string_view word;
    Rgba colour;
};

std::optional<Rgba> CurrencyColour(std::string_view id) {
    static const std::array<NamedColour, 5> currencies{{
        {"Diamond", Rgba::FromHsv(190, 55, 95)},
        {"Gold", Rgba::FromHsv(48, 75, 95)},
        {"Exp", Rgba::FromHsv(270, 45, 90)},
        {"Power", Rgba::FromHsv(100, 55, 88)},
        {"Stone", Rgba::FromHsv(310, 45, 90)},
    }};
    // Table order decides, not position in the name: "Exp_Gold" gets the Gold colour.
    for (const NamedColour& currency : currencies)
        if (Has(id, currency.word)) return currency.colour;
    return std::nullopt;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           engine::AssetName::SameIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The colour named by the first part of the name (parts are cut at '_') that starts with a colour word.
std::optional<Rgba> ColourWordColour(std::string_view id) {
    static const std::array<NamedColour, 6> colours{{
        {"blue", Rgba::FromHsv(215, 60, 92)},
        {"green", Rgba::FromHsv(120, 60, 85)},
        {"red", Rgba::FromHsv(0, 65, 92)},
        {"yellow", Rgba::FromHsv(50, 70, 97)},
        {"purple", Rgba::FromHsv(280, 55, 88)},
        {"gray", Rgba::FromHsv(0, 0, 70)},
    }};
    bool lite = false;
    std::optional<Rgba> found;
    // Runs through every part even after a colour is found, because "Lite" may come later, as in
    // "btn_Blue_Lite". "Lite" must be a whole part in exactly this case.
    for (std::string_view rest = id; !rest.empty();) {
        const std::size_t cut = rest.find('_');
        const std::string_view part = rest.substr(0, cut);
        // Without the npos case the last part would remove npos + 1, which wraps to 0, and the
        // loop would never end.
        rest.remove_prefix(cut == std::string_view::npos ? rest.size() : cut + 1);
        lite = lite || part == "Lite";
        for (const NamedColour& colour : colours)
            if (!found && StartsWithIgnoringCase(part, colour.word)) found = colour.colour;
    }
    if (found && lite) return found->MixedWith(kWhite, 40);
    return found;
}

Rgba FillOf(std::string_view id) {
    const std::uint32_t hash = NameHash::Of(id);
    if (auto quality = NumberAfter(id, "EquipUI_Quality_Grade")) return QualityColour(*quality);
    if (auto quality = NumberAfter(id, "EquipUI_Quality")) return QualityColour(*quality);
    if (auto slot = NumberAfter(id, "equip_type_")) return Rgba::FromHsv(SlotHue(*slot), 50, 90);
    if (auto slot = NumberAfter(id, "equipIcon_")) return Rgba::FromHsv(SlotHue(*slot), 50, 90);
    if (auto slot = NumberAfter(id, "equ_kuang_")) return Rgba::FromHsv(SlotHue(*slot), 50, 90);
    // Exactly two numbers are required, so "equip_2_5_1" falls through to the later rules.
    // "equip_2_5" gets hue 75 and saturation 30 + 50 = 80.
    if (const std::vector<int> slotAndN = NumbersAfter(id, "equip_"); slotAndN.size() == 2)
        return Rgba::FromHsv(SlotHue(slotAndN[0]), 30 + 10 * slotAndN[1], 92);
    if (auto number = NumberAfter(id, "skill_")) return SkillColour(*number, hash);
    if (auto colour = CurrencyColour(id)) return *colour;
    if (auto colour = ColourWordColour(id)) return *colour;
    // Splits the hash into three independent digits (10800 is 360 * 30). Hash 12345 gives hue 105,
    // saturation 30 + 4 and value 85 + 1.
    return Rgba::FromHsv(static_cast<int>(hash % 360), 30 + static_cast<int>(hash / 360 % 30),
                         85 + static_cast<int>(hash / 10800 % 11));
}
}  // namespace

PictureRecipe PictureRecipeTable::For(std::string_view folder, std::string_view id) {
    if (folder == "Sprite_Game_Anim") return kTintedBody;
    if (folder == "Sprite_Game_Field") return kFieldDisc;
    const Role role = RoleOf(folder, id);
    const Rgba fill = FillOf(id);
    return {.width = role.width,
            .height = role.height,
            .fill = fill,
            .border = fill.MixedWith(kBlack, 55),
            .borderWidth = role.borderWidth,
            .shaded = role.shaded};
}

}  // namespace zumzum
