#pragma once
// The kinds of in-battle skill, as the skill table's m_Type stores them.

namespace zumzum {

enum class SkillTypeEnum {
    AddBall = 1,
    ExchangeBall = 2,
    ModifyBallAttribute = 3,
    ModifyGlobalAttribute = 4,
    AddTurnEvent = 5,
    AddComboEvent = 6,
};

}  // namespace zumzum
