#pragma once
// Payload records of the battle's typed bus. Posters build a fresh record for each post and hand it over by
// value; listeners may keep their copy.
#include <string>
#include <string_view>
#include <vector>

#include "AwardInfo.gen.h"
#include "EquipInfo.gen.h"
#include "ScrollInfo.gen.h"
#include "engine/core/Math.h"

namespace zumzum {

class SkillConfigInfo;

/// Payload of PlayerHit.
struct PlayerHitArgs {
    /// A monster bullet that arrived; false for an attack from the bottom row.
    bool isRemote = false;
    /// The attacker's monster row marks a boss.
    bool isBoss = false;
    /// The attacker's action factor times the stage attack, before the player's own factors.
    float atk = 0;
};

/// Payload of DamageFlyText.
struct DamageFlyArgs {
    /// Row of the damage colour table whose format text colours str.
    int colorId = 0;
    std::string str;
    /// Start of the text, in the local space of the root canvas.
    engine::Vector2 showPos;
};

/// The stage result handed to the result panel.
struct StageResultArgs {
    bool isPass = false;
    /// Filled by nobody; stays 0.
    int stage = 0;
    int addExp = 0;
    /// Gold, experience and (when any was dropped) diamonds, with their counts.
    std::vector<AwardInfo> awardList;
    std::vector<EquipInfo> equipList;
    std::vector<ScrollInfo> scrollList;
};

/// Payload of IsShowItemSkillTips.
struct ShowSkillTipsArgs {
    /// True on pointer down, false on pointer up.
    bool isShow = false;
    engine::Vector2 showWorldPos;
    /// The skill row shown; owned by its table.
    SkillConfigInfo* info = nullptr;
};

/// The revive kind, payload of resurgence.
enum class eResurgenceType { eVideo = 0, eDiamond = 1 };

/// The member's name, as analytics and logs write it.
std::string_view ToString(eResurgenceType type);

}  // namespace zumzum
