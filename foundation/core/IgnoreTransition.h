#pragma once
// Marks a child that keeps its on-screen size while its panel's closing transition scales the panel.
#include "engine/core/Component.h"

namespace zumzum {

class IgnoreTransition : public engine::Behaviour {};

}  // namespace zumzum
