// GameCtrl: the seams the board pieces and the balls leave to the battle scene, and the physics grid laid
// over the board's cells.
#include "battle/GameCtrl.h"
#include "battle/balls/BallSystem.h"
#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"
#include "battle/player/PlayerCtrl.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/time/Engine.h"
#include "engine/ui/Canvas.h"

namespace zumzum {

namespace {

constexpr std::string_view kTouchCanvas = "touchCanvas";

void EnablePieceCollider(BaseMonster& piece, bool isTrigger) {
    if (auto* box = piece.GetComponent<engine::BoxCollider2D>()) {
        // The trigger flag is set before the collider is switched on, so it never takes part with
        // the old setting.
        box->SetIsTrigger(isTrigger);
        box->SetEnabled(true);
    }
}

int PlayerAttack() {
    // Looked up on each call, so the balls follow whichever player is current; without one the
    // attack is 0.
    PlayerCtrl* player = PlayerCtrl::Current();
    return player != nullptr ? player->ATK() : 0;
}

}  // namespace

void GameCtrl::WireBattleSeams() {
    BaseMonster::s_enableBoxCollider = EnablePieceCollider;
    BallSystem::Instance()->m_playerAttack = PlayerAttack;
}

void GameCtrl::AlignPhysicsGrid() {
    if (!chess_parent) return;
    const float pitch = GameData::monsterWidth + GameData::monsterInterval;
    // Grid cells are in world units while the pitch is in board units, hence the scale. With width
    // 90, gap 10 and scale 0.5 the pitch is 100 and a grid cell 50.
    const float cell = pitch * chess_parent->lossyScale().x;
    // Written as a negation so that NaN is turned away along with zero and negative sizes.
    if (!(cell > 0)) return;
    // chess_parent sits on the centre of cell (0, 0), so the grid's corner lies half a pitch left
    // of and below it. The grid has to be laid again whenever the cell size or that position
    // changes.
    const engine::Vector3 corner = chess_parent->TransformPoint({-pitch * 0.5f, -pitch * 0.5f, 0});
    engine::Engine::Get().Module<engine::PhysicsWorld2D>().SetGrid(cell, {corner.x, corner.y});
}

void GameCtrl::LiftTouchCanvas() {
    engine::Transform* canvas = transform()->Find(kTouchCanvas);
    if (canvas == nullptr || canvas->gameObject()->GetComponent<engine::Canvas>() == nullptr) return;
    canvas->SetParent(nullptr, false);
    // Once reparented, the canvas is no longer below the controller and would not go with it, so
    // the reference is kept.
    m_touchCanvas = canvas->gameObject();
}

}  // namespace zumzum
