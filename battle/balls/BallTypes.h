#pragma once
// Registers what the ball templates name: the physics components, the battle's layers, the ball and the wall
// frame.

namespace zumzum {

void RegisterBallTypes();

}  // namespace zumzum
