/*
 * Takes the cell off the board at its first contact with a ball, with the inherited hasLeftBoard
 * flag as a latch.
 */
#include "battle/monsters/AddBallChessObj.h"

#include "engine/core/GameObject.h"
#include "foundation/events/GEM.h"

namespace zumzum {

void AddBallChessObj::OnTriggerEnter2D(engine::GameObject& other) {
    if (!IsBall(other) || hasLeftBoard) return;
    // Set before the event goes out, so another ball cannot post ChessWipeOut again.
    hasLeftBoard = true;
    gameObject()->SetActive(false);
    GEM::instance()->OnEvent(GameEventEnum::ChessWipeOut, gameObject());
}

void AddBallChessObj::Start() {
    if (animLight) animLight->SetColor({1, 1, 1, 0});
}

void AddBallChessObj::RemapReferences(const engine::CloneMap& map) {
    BaseMonster::RemapReferences(map);
    map.Remap(animLight);
}

}  // namespace zumzum
