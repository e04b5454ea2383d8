#pragma once
// The battle's tuning values. Unlike the other settings objects it has no i(): the battle loads it by name
// on each use while it is missing, and keeps it once it has it. Times are seconds, speeds units per second.
#include <memory>
#include <string_view>
#include <tuple>

#include "data/settings/SettingsField.h"
#include "engine/assets/DataObject.h"
#include "engine/core/Math.h"

namespace zumzum {

class GameSceneConfig : public engine::DataObject {
  public:
    static constexpr std::string_view kTypeName = "GameSceneConfig";

    /// The turn end's wait after the monsters' attack, when a monster attacked.
    float batmanAtkTime = 0;
    /// The turn end's wait after the bosses' attack, when a boss attacked.
    float bossAtkTime = 0;
    /// Not read by the battle.
    float singleMonsterAtkInvterTime = 0;
    /// Speed of a ranged monster's bullet towards the player.
    float monsterBulletMoveSpeed = 0;
    /// Factor on a monster's start scale while it is hit.
    float monsterHitScale = 0;
    /// Duration of the hit scale animation; the hit highlight fades in over half of it.
    float monsterHitTime = 0;
    /// Opacity of the hit highlight.
    float monsterHitHighLightValue = 0;
    /// Speed of a melee monster's move to the player's attack point.
    float buttomAtkMoveSpeed = 0;
    /// Duration of a monster's one-row move down without a move animation.
    float DownMoveTime = 0;
    /// Duration of a monster's jump move, and the wait after a turn in which monsters jumped.
    float JumpMoveTime = 0;
    /// Not read by the battle.
    float batmanExtrusionMoveTime = 0;
    /// Not read by the battle.
    float bossExtrusionMoveTime = 0;
    /// Speed of the balls; also the seconds after a launch after which the game runs at time scale 2.
    float ballMoveSpeed = 0;
    /// Wait before each launched ball, the first included.
    float ballShootInterval = 0;
    /// Duration of the battle gold counter's count-up; its scale pulse takes half out, half back.
    float goldTweenNumberTime = 0;
    /// Scale of that pulse.
    float goldScale = 0;
    /// Flight speed of picked-up drops to their collection points.
    float dropFlySpeed = 0;
    /// Whole seconds of the revive offer's countdown.
    int resurgenceCountDownTime = 0;
    /// Horizontal speed of the player's avatar.
    float PlayerMoveSpeed = 0;
    /// Spin time of a reel of the skill pick.
    float SkillScrollTime = 0;
    /// Reel k of the skill pick starts k times this later.
    float SkillScrollInterval = 0;
    /// Entries per reel: the offered skill and SkillScrollCount - 1 random ones.
    int SkillScrollCount = 0;
    /// Not read by the battle.
    float damageTextTime = 0;
    /// Range (x lowest, y highest) of a damage text's random horizontal offset.
    engine::Vector2 damageTextXRandomPos;
    /// Range (x lowest, y highest) of a damage text's random vertical offset.
    engine::Vector2 damageTextYRandomPos;
    /// How long the player's heal effect stays.
    float PlayerHealthEffectTime = 0;
    /// Time until the skill-gain effect ends.
    float PlayerGetSkillEffectTime = 0;
    /// How long the monster preview pop-up stays.
    float MonsterShowTipsTime = 0;

    /// The object through LoadManager::LoadDatalit; null while it cannot be loaded. Each call asks the
    /// loader again, so a battle that calls it while it holds nothing picks the object up once it loads.
    static std::shared_ptr<GameSceneConfig> Load();

    /// The fields as the data object names them.
    static constexpr auto Fields() {
        using C = GameSceneConfig;
        return std::tuple{SettingsField{"batmanAtkTime", &C::batmanAtkTime},
                          SettingsField{"bossAtkTime", &C::bossAtkTime},
                          SettingsField{"singleMonsterAtkInvterTime", &C::singleMonsterAtkInvterTime},
                          SettingsField{"monsterBulletMoveSpeed", &C::monsterBulletMoveSpeed},
                          SettingsField{"monsterHitScale", &C::monsterHitScale},
                          SettingsField{"monsterHitTime", &C::monsterHitTime},
                          SettingsField{"monsterHitHighLightValue", &C::monsterHitHighLightValue},
                          SettingsField{"buttomAtkMoveSpeed", &C::buttomAtkMoveSpeed},
                          SettingsField{"DownMoveTime", &C::DownMoveTime},
                          SettingsField{"JumpMoveTime", &C::JumpMoveTime},
                          SettingsField{"batmanExtrusionMoveTime", &C::batmanExtrusionMoveTime},
                          SettingsField{"bossExtrusionMoveTime", &C::bossExtrusionMoveTime},
                          SettingsField{"ballMoveSpeed", &C::ballMoveSpeed},
                          SettingsField{"ballShootInterval", &C::ballShootInterval},
                          SettingsField{"goldTweenNumberTime", &C::goldTweenNumberTime},
                          SettingsField{"goldScale", &C::goldScale},
                          SettingsField{"dropFlySpeed", &C::dropFlySpeed},
                          SettingsField{"resurgenceCountDownTime", &C::resurgenceCountDownTime},
                          SettingsField{"PlayerMoveSpeed", &C::PlayerMoveSpeed},
                          SettingsField{"SkillScrollTime", &C::SkillScrollTime},
                          SettingsField{"SkillScrollInterval", &C::SkillScrollInterval},
                          SettingsField{"SkillScrollCount", &C::SkillScrollCount},
                          SettingsField{"damageTextTime", &C::damageTextTime},
                          SettingsField{"damageTextXRandomPos", &C::damageTextXRandomPos},
                          SettingsField{"damageTextYRandomPos", &C::damageTextYRandomPos},
                          SettingsField{"PlayerHealthEffectTime", &C::PlayerHealthEffectTime},
                          SettingsField{"PlayerGetSkillEffectTime", &C::PlayerGetSkillEffectTime},
                          SettingsField{"MonsterShowTipsTime", &C::MonsterShowTipsTime}};
    }
};

}  // namespace zumzum
