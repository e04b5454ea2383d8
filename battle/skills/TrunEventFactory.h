#pragma once
// Builds the turn event a skill row's parameters describe: [type, period, attribute type, fraction].
#include <memory>
#include <vector>

#include "battle/skills/TurnEventBase.h"

namespace zumzum {

enum class TurnEventType {
    GlobalAttribute = 1,
    Other = 2,
};

class TrunEventFactory {
  public:
    /// A GlobalAttribute event, already fired once and counting from 0; null for any other type, and (with a
    /// logged line) for a list too short to describe the event.
    static std::unique_ptr<TurnEventBase> CreateTrunEvent(const std::vector<float>& paramList);
};

}  // namespace zumzum
