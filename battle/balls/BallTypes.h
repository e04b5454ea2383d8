#pragma once
// Registers what the ball templates name: the physics components, the battle's layers and the Ball.

namespace zumzum {

void RegisterBallTypes();

}  // namespace zumzum
