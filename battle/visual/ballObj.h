#pragma once
// A free ball that bounces off the scene's walls (layer "Env"): it turns to fly along the reflection of its
// up axis at the battle's ball speed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace zumzum {

class ballObj : public engine::Behaviour, public engine::ContactHandler2D {
  public:
    static constexpr const char* kWallLayer = "Env";

    ballObj() = default;
    ballObj(const ballObj& other) : engine::Behaviour(other), curCollisionID(other.curCollisionID) {}

    engine::Ref<engine::Collider2D> coller;
    engine::Ref<engine::Rigidbody2D> m_rigidbody2d;
    std::vector<int> waitCollisionList;
    int curCollisionID = -1;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

  protected:
    void Start() override;
};

}  // namespace zumzum
