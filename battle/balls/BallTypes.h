#pragma once
// Names the battle's layers and registers what the ball and wall templates name: the ball and the wall frame.

namespace zumzum {

void RegisterBallTypes();

}  // namespace zumzum
