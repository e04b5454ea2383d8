#pragma once
// The recipe behind every picture id, derived from its folder and its name alone, so the same id always
// gives the same picture.
//
// The battle field's pictures have a recipe per folder: Sprite_Game_Anim a 128x128 light body with a dark
// band (border 10), Sprite_Game_Field a white 64x64 disc with a grey rim (border 5); neither has a name
// plate, their owners tint them.
// Other pictures, size and border by role (the first rule that matches wins):
//   background  540x960, border 8   every picture of Sprite_BG and Sprite_Game_Scene but "logo"
//   logo        512x256, border 8   "logo"
//   title       480x96,  border 6   names with "Title" or "biaoti"
//   line        400x24,  border 2   names with "fenge" or "Line" (dividers)
//   bar         400x40,  border 3   names starting "Hp", or with "Bar", "bar_" or "jindu" (progress bars)
//   button      320x120, border 6   names with "Button" or "btn"
//   frame       128x128, border 12  names with "BG", "Bg", "_di", "di_", "kuang", "frame", "Quality" or
//                                   "popup" (nine-slice frames and panels)
//   icon        128x128, border 4   everything else, skill icons included
// Colour, by family (the first rule that matches wins):
//   EquipUI_Quality<n>, EquipUI_Quality_Grade<n>  the quality's colour: 0 grey, 1 green, 2 blue, 3-5 purple,
//                                                 6-9 orange, 10 and up red
//   equip_<slot>_<n>          one hue per slot, deeper as n grows
//   equip_type_<n>, equipIcon_<n>, equ_kuang_<n>  the hue of slot n
//   skill_<n>                 blues below 2000, greens from 2000, reds from 3000, the shade from the hash
//   names with a currency word (Diamond, Gold, Exp, Power, Stone)  that currency's colour
//   a name part starting with a colour word (Blue, Green, Red, Yellow, Purple, Gray; any case)  that colour,
//                             paler for a "Lite" part
//   everything else           a pale colour from the name's hash
// Every border is the body's colour darkened; backgrounds are shaded.
#include <string_view>

#include "tools/assetgen/PictureRecipe.h"

namespace zumzum {

class PictureRecipeTable {
  public:
    /// The recipe of picture `id` held in the resource folder `folder`.
    static PictureRecipe For(std::string_view folder, std::string_view id);
};

}  // namespace zumzum
