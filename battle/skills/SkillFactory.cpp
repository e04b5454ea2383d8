/*
 * CreateSkill asks ParameterCount how many values the type reads, refuses an unknown type or a
 * short list with a log line, and only then lets Build index the list. The two switches must
 * agree: Build reads p without a bounds check, so a type that comes to read one more value needs
 * its count raised too. Surplus values are ignored, except that a turn event receives the whole
 * list.
 */
#include "battle/skills/SkillFactory.h"

#include <optional>
#include <string>

#include "battle/skills/SkillAddBall.h"
#include "battle/skills/SkillAddComboEvent.h"
#include "battle/skills/SkillAddTurnEvent.h"
#include "battle/skills/SkillExchangeBall.h"
#include "battle/skills/SkillModifyBallAttribute.h"
#include "battle/skills/SkillModifyGlobalAttribute.h"
#include "battle/skills/SkillParams.h"
#include "engine/core/Log.h"

namespace zumzum {
namespace {
using SkillParams::Floor;
using SkillParams::Whole;

/// How many parameters the type reads; nullopt for a type the factory does not know.
std::optional<std::size_t> ParameterCount(SkillTypeEnum typeEnum) {
    switch (typeEnum) {
        case SkillTypeEnum::AddBall:
        case SkillTypeEnum::ModifyGlobalAttribute:
            return 2;
        case SkillTypeEnum::ExchangeBall:
        case SkillTypeEnum::ModifyBallAttribute:
            return 3;
        case SkillTypeEnum::AddTurnEvent:
            return 0;  // the turn event factory reads the list
        case SkillTypeEnum::AddComboEvent:
            return 1;
    }
    return std::nullopt;
}

std::unique_ptr<SkillBase> Build(int id, SkillTypeEnum typeEnum, const std::vector<float>& p) {
    switch (typeEnum) {
        case SkillTypeEnum::AddBall:
            return std::make_unique<SkillAddBall>(id, Floor(p[0]), Floor(p[1]));
        case SkillTypeEnum::ExchangeBall:
            return std::make_unique<SkillExchangeBall>(id, Floor(p[0]), Floor(p[1]), Floor(p[2]));
        case SkillTypeEnum::ModifyBallAttribute:
            // The first two values pick the damage type and the field, so they become integers;
            // the third is the amount and keeps its fraction.
            return std::make_unique<SkillModifyBallAttribute>(
                id, static_cast<DamageType>(Floor(p[0])),
                static_cast<BallSpecialAttribute::Field>(Whole(p[1])), p[2]);
        case SkillTypeEnum::ModifyGlobalAttribute:
            return std::make_unique<SkillModifyGlobalAttribute>(
                id, static_cast<GlobalAttributeField>(Whole(p[0])), p[1]);
        case SkillTypeEnum::AddTurnEvent:
            return std::make_unique<SkillAddTurnEvent>(id, p);
        case SkillTypeEnum::AddComboEvent:
            return std::make_unique<SkillAddComboEvent>(id, Floor(p[0]));
    }
    // CreateSkill does not get here, as it has already turned away the types without a case.
    return nullptr;
}

}  // namespace

std::unique_ptr<SkillBase> SkillFactory::CreateSkill(int id, SkillTypeEnum typeEnum,
                                                     const std::vector<float>& paramList) {
    const std::string skill = "SkillFactory: skill " + std::to_string(id) + ": ";
    const std::optional<std::size_t> needed = ParameterCount(typeEnum);
    if (!needed) {
        engine::Log::Error(skill + "typeEnum out of range, actual value " +
                           std::to_string(static_cast<int>(typeEnum)));
        return nullptr;
    }
    // A longer list passes. AddBall with one value logs that it needs 2 and got 1, while
    // AddTurnEvent needs 0, so even an empty list goes through to its skill.
    if (paramList.size() < *needed) {
        engine::Log::Error(skill + "type " + std::to_string(static_cast<int>(typeEnum)) + " needs " +
                           std::to_string(*needed) + " parameters, got " + std::to_string(paramList.size()));
        return nullptr;
    }
    return Build(id, typeEnum, paramList);
}

}  // namespace zumzum
