#pragma once
// The numbered kinds a monster row's columns hold.

namespace zumzum {

/// m_character of a monster row.
enum class eMonsterCharacterType { eNone = 0, eSkillBall = 1, eAddBall = 2, eObs = 3, eShieldSoldier = 1001 };

/// The type part of one configured action or move.
enum class eMonsterActionType {
    eNone = 0,
    eNormalMove = 1001,
    eJumpMove = 1002,
    eJumpMoveExtrusion = 1003,
    eRandomHorizontalMove = 1004,
    ePortalMove = 1005,
    eButoomAtk = 5001,
    eShootAtk = 5002,
    eSummonMonster = 5003,
    eHealHP = 5004,
    eHealNineHp = 5005,
    eShootDoubleAtk = 5006,
};

/// m_deathEventType of a monster row.
enum class eMonsterDeathEventType { eCreateMonster = 1 };

/// Direction of a detour around an obstacle.
enum class eMonsterNormalMoveDir { eNone = 0, eLeft = 1, eRight = 2 };

/// Special statuses a buff puts on a piece: a buff's status is its row's damage type number.
enum class BuffSpecialStatus { Burning = 2, Frozen = 3 };

}  // namespace zumzum
