/*
 * Finds the recipe for an effect id in up to three steps: an exact match among the hand-written
 * ones, then a known word inside the id, then the id's hash. The last two settle just the family;
 * SoundPresets fills in the details from the same hash. The tables do not change once built, so
 * the order of calls does not matter.
 */
#include "tools/assetgen/SoundRecipeTable.h"

#include <array>
#include <utility>

#include "tools/assetgen/NameHash.h"

namespace zumzum {
namespace {
// Pairs an id with its finished recipe. The view points at a string literal, so it stays valid for
// the whole run.
struct HandWritten {
    std::string_view id;
    SoundRecipe recipe;
};

// The table sits in a static inside the function because its recipes hold vectors: it is built at
// the first call, and later calls share it. Fields left out of an entry keep the defaults of
// SoundRecipe.
const std::array<HandWritten, 10>& HandWrittenRecipes() {
    using enum Waveform;
    // An arpeggio starts over when its steps run out: GoldAcquire plays 1320, about 1978 and 2640
    // Hz for 0.05 s each, then is back at 1320 for the rest of its 0.22 s. The count in the array
    // type has to grow with the list, or a further entry does not compile.
    static const std::array<HandWritten, 10> recipes{{
        {"Button_Click_Small",
         {.waveform = Square,
          .startFrequency = 1200,
          .endFrequency = 900,
          .duration = 0.05f,
          .attack = 0.001f,
          .decay = 0.045f,
          .volume = 0.35f}},
        {"TapButton1",
         {.waveform = Sine,
          .startFrequency = 880,
          .endFrequency = 660,
          .duration = 0.08f,
          .attack = 0.002f,
          .decay = 0.07f,
          .volume = 0.45f}},
        {"Shoot",
         {.waveform = Square,
          .startFrequency = 900,
          .endFrequency = 220,
          .duration = 0.18f,
          .attack = 0.002f,
          .decay = 0.16f,
          .volume = 0.3f}},
        {"Sound_BallHit",
         {.waveform = Sine,
          .startFrequency = 1400,
          .endFrequency = 900,
          .duration = 0.06f,
          .attack = 0.001f,
          .decay = 0.055f,
          .volume = 0.4f}},
        {"WallHit",
         {.waveform = Square,
          .startFrequency = 320,
          .endFrequency = 180,
          .duration = 0.07f,
          .attack = 0.001f,
          .decay = 0.065f,
          .volume = 0.25f}},
        {"EnemyDeath",
         {.waveform = Noise,
          .startFrequency = 3000,
          .endFrequency = 300,
          .duration = 0.45f,
          .attack = 0.002f,
          .decay = 0.4f,
          .volume = 0.45f,
          .seed = 0xDEAD}},
        {"GoldAcquire",
         {.waveform = Square,
          .startFrequency = 1320,
          .endFrequency = 1320,
          .duration = 0.22f,
          .attack = 0.001f,
          .decay = 0.12f,
          .volume = 0.25f,
          .arpeggio = {0, 7, 12},
          .arpeggioStep = 0.05f}},
        {"LevelUp",
         {.waveform = Square,
          .startFrequency = 440,
          .endFrequency = 440,
          .duration = 0.6f,
          .attack = 0.005f,
          .decay = 0.25f,
          .volume = 0.28f,
          .arpeggio = {0, 4, 7, 12, 16, 19, 24},
          .arpeggioStep = 0.07f}},
        {"GameOver_Victory",
         {.waveform = Square,
          .startFrequency = 523.25f,
          .endFrequency = 523.25f,
          .duration = 1.4f,
          .attack = 0.005f,
          .decay = 0.5f,
          .volume = 0.28f,
          .arpeggio = {0, 4, 7, 12, 7, 12, 16, 24},
          .arpeggioStep = 0.12f,
          .vibratoDepth = 0.15f,
          .vibratoRate = 6}},
        {"HeroHit",
         {.waveform = Saw,
          .startFrequency = 260,
          .endFrequency = 90,
          .duration = 0.3f,
          .attack = 0.001f,
          .decay = 0.25f,
          .volume = 0.4f,
          .vibratoDepth = 1.5f,
          .vibratoRate = 30}},
    }};
    return recipes;
}

// The first word found in the name decides; the order settles names with two ("Shop_DiamondBoxBomb").
constexpr std::array<std::pair<std::string_view, SoundFamily>, 38> kFamilyWords{{
    {"Come", SoundFamily::Alarm},          {"Warning", SoundFamily::Alarm},
    {"Explosion", SoundFamily::Explosion}, {"Boom", SoundFamily::Explosion},
    {"Bomb", SoundFamily::Explosion},      {"Break", SoundFamily::Explosion},
    {"Dead", SoundFamily::Explosion},      {"Death", SoundFamily::Explosion},
    {"Kill", SoundFamily::Explosion},      {"Heal", SoundFamily::PowerUp},
    {"LevelUp", SoundFamily::PowerUp},     {"Unlock", SoundFamily::PowerUp},
    {"Add", SoundFamily::PowerUp},         {"PowerUp", SoundFamily::PowerUp},
    {"Invincible", SoundFamily::PowerUp},  {"Gold", SoundFamily::Chime},
    {"Diamond", SoundFamily::Chime},       {"Reward", SoundFamily::Chime},
    {"Get", SoundFamily::Chime},           {"Quality", SoundFamily::Chime},
    {"Talent", SoundFamily::Chime},        {"Button", SoundFamily::Blip},
    {"Tips", SoundFamily::Blip},           {"Cancel", SoundFamily::Blip},
    {"Show", SoundFamily::Blip},           {"Scroll", SoundFamily::Blip},
    {"Hit", SoundFamily::Impact},          {"impact", SoundFamily::Impact},
    {"Damage", SoundFamily::Impact},       {"Shield", SoundFamily::Impact},
    {"Drop", SoundFamily::Thud},           {"Move", SoundFamily::Thud},
    {"Footsteps", SoundFamily::Thud},      {"Jump", SoundFamily::Thud},
    {"Fire", SoundFamily::Whoosh},         {"Rotat", SoundFamily::Whoosh},
    {"Laser", SoundFamily::Laser},         {"_Sound", SoundFamily::Laser},
}};
}  // namespace

SoundFamily SoundRecipeTable::FamilyOf(std::string_view id) {
    // The order of the table decides, not the position in the name: a name with both Button and
    // Gold is a Chime, because Gold comes earlier in the table. Matching respects case and finds
    // parts of words, so Rotat covers Rotate and Rotation. A word added higher up can change the
    // sound of names that matched a later one.
    for (const auto& [word, family] : kFamilyWords)
        if (id.find(word) != std::string_view::npos) return family;
    // The cast needs kFamilyCount to match the enum, whose values run from 0 to 8: a hash of 20
    // gives 20 % 9 = 2, Laser. Reordering the enum or changing the count gives such names another
    // sound.
    return static_cast<SoundFamily>(NameHash::Of(id) % SoundPresets::kFamilyCount);
}

SoundRecipe SoundRecipeTable::EffectFor(std::string_view id) {
    // Has to come before the word search: HeroHit contains Hit and would otherwise be drawn as an
    // Impact. The whole id must be equal, so a longer name such as HeroHit2 goes on to the
    // families.
    for (const HandWritten& entry : HandWrittenRecipes())
        if (entry.id == id) return entry.recipe;
    // The hash is needed even when a word has chosen the family, since the details are drawn from
    // it in either case.
    return SoundPresets::Make(FamilyOf(id), NameHash::Of(id));
}

}  // namespace zumzum
