#pragma once
// The physics module: the enabled colliders in a uniform grid, the queries over them, and the fixed step
// (bodies move, contacts are gathered and then delivered). Physics reads the Transforms at the start of each
// fixed step and after its movement; code that moves colliders (or changes their object's layer) and then
// queries in between calls SyncTransforms first. Changes to a collider itself (enable, size, offset, trigger)
// count at once.
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/UniformGrid.h"
#include "engine/time/Engine.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsWorld2D final : public EngineModule {
  public:
    static constexpr float kDefaultCellSize = 1;
    static constexpr float kEndless = std::numeric_limits<float>::infinity();

    PhysicsWorld2D();

    void BeforeFixedStep() override;
    /// Moves the bodies, re-reads the Transforms, gathers the contacts and delivers them.
    void FixedStep() override;

    /// Re-reads every collider's Transform and moves it between cells as needed.
    void SyncTransforms();
    /// The grid's cell size (world units, > 0) and the corner of its cell (0, 0); align them with a board's
    /// cells so each piece sits in one cell.
    void SetGrid(float cellSize, Vector2 origin = {});
    float cellSize() const { return grid_.cellSize(); }

    /// Whether queries see trigger colliders (on by default).
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    /// Whether contacts between two layers are reported (all pairs are, by default). Queries ignore this.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    /// The first collider on the mask that a circle of `radius` moving from `origin` along `direction`
    /// touches within `distance`; colliders it starts inside are passed through. Equal distances go to the
    /// earlier-created collider. A zero direction hits nothing.
    RaycastHit2D CircleCast(Vector2 origin, float radius, Vector2 direction, float distance = kEndless,
                            uint32_t layerMask = LayerMask::kAllLayers);
    /// Every such hit, nearest first (ties by creation order).
    std::vector<RaycastHit2D> CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                            float distance = kEndless,
                                            uint32_t layerMask = LayerMask::kAllLayers);
    /// The colliders on the mask that a circle overlaps (touching counts), in creation order.
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                              uint32_t layerMask = LayerMask::kAllLayers);
    /// The earliest-created of them; null when none.
    Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = LayerMask::kAllLayers);
    /// The earliest-created collider on the mask that contains the point (its border included).
    Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = LayerMask::kAllLayers);

    /// How many colliders take part now.
    size_t colliderCount() const { return entries_.size() - free_.size(); }
    /// How many circle casts (single or all) this world has run.
    uint64_t castCount() const { return casts_; }

  private:
    friend class Collider2D;
    friend class Rigidbody2D;

    struct Entry {
        Collider2D* collider = nullptr;
        Shape2D shape;
        CellRange cells;
        uint64_t creationOrder = 0;
        int layer = 0;
        bool isTrigger = false;
    };
    struct Best;

    void Add(Collider2D* collider);
    void Remove(Collider2D* collider);
    /// Re-reads one collider's shape and cells.
    void Refresh(Collider2D* collider);
    void Place(uint32_t slot);
    void AddBody(Rigidbody2D* body);
    void RemoveBody(Rigidbody2D* body);

    /// Whether a query on the mask sees this entry.
    bool Visible(const Entry& entry, uint32_t layerMask) const;
    /// Starts a walk: visits the oversized colliders and returns the visitor that skips repeats.
    template <class Visit>
    auto StartWalk(Visit& visit);
    /// Calls visit(slot) once for each collider in the cells the swept circle passes, in order along the
    /// path; stops before a stretch of cells that begins past *stopAt (when given).
    template <class Visit>
    void WalkPath(Vector2 origin, Vector2 direction, double distance, double radius, const double* stopAt,
                  Visit visit);
    /// Calls visit(slot) once for each collider whose cells meet the bounds.
    template <class Visit>
    void WalkBounds(const Aabb2D& bounds, Visit visit);
    void GatherContacts();
    void Deliver(const std::vector<ContactEvent>& events);

    std::vector<Entry> entries_;
    std::vector<uint32_t> free_;
    /// Per slot: the query that last visited it, so a collider in several cells is tested once.
    std::vector<uint32_t> visited_;
    uint32_t query_ = 0;
    uint64_t casts_ = 0;
    UniformGrid grid_;
    std::vector<Ref<Rigidbody2D>> bodies_;
    ContactTracker contacts_;
    std::array<uint32_t, LayerMask::kLayerCount> collisionMasks_;
    bool queriesHitTriggers_ = true;
};

}  // namespace engine

namespace engine {

/// The current engine's physics world.
inline PhysicsWorld2D& Physics2D() {
    return Engine::Get().Module<PhysicsWorld2D>();
}

}  // namespace engine
