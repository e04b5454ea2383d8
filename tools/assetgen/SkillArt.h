#pragma once
// Skill and talent icons in the 100 x 100 icon box: a tile coloured by the skill's kind with the glyph of
// what it does, and a small badge (+ or an up arrow) on skills that add to or raise another.
#include "tools/assetgen/Pen.h"

namespace zumzum::skills {

/// The icon of "skill_<number>"; numbers no skill row names get the plain ball.
void SkillIcon(Pen& pen, int number);
/// The icon of "Talent<number>" on a round medallion.
void TalentIcon(Pen& pen, int number);

}  // namespace zumzum::skills
