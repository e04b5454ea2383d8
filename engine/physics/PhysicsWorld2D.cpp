/*
 * Gives each enabled collider a slot holding its world shape, layer and trigger flag as last read,
 * and files the slots in a uniform grid. Queries walk the cells near a circle or along its path
 * and test those stored shapes, so a moved Transform counts only once it has been re-read. A fixed
 * step integrates the bodies, re-reads the Transforms, gathers touching pairs with the same grid
 * walks and passes the tracker's events to the handlers. Delivery comes last, when no walk is
 * running and no reference into the slot table is held, because callbacks may enable or disable
 * colliders.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"

namespace engine {
PhysicsWorld2D::PhysicsWorld2D() {
    grid_.Reset(kDefaultCellSize, {});
    collisionMasks_.fill(LayerMask::kAllLayers);
}

// ---- registration

void PhysicsWorld2D::Add(Collider2D* collider) {
    // A second Add would take another slot and leave the first one in the grid with nothing
    // pointing to it.
    if (collider->world_ == this) return;
    uint32_t slot;
    if (!free_.empty()) {
        // Freed slots are used again before the table grows, so a slot number says nothing about
        // age; creationOrder is what orders colliders.
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<uint32_t>(entries_.size());
        entries_.emplace_back();
        visited_.push_back(0);
    }
    Entry& entry = entries_[slot];
    entry = Entry{collider,
                  collider->WorldShape(),
                  {},
                  collider->creationOrder(),
                  collider->gameObject()->layer(),
                  collider->isTrigger()};
    entry.cells = grid_.Insert(slot, grid_.RangeOf(entry.shape.Bounds()));
    collider->world_ = this;
    collider->slot_ = slot;
}

void PhysicsWorld2D::Remove(Collider2D* collider) {
    if (collider->world_ != this) return;
    uint32_t slot = collider->slot_;
    // The entry holds the cells the slot was filed under, so the grid must be updated before the
    // entry is wiped.
    grid_.Remove(slot, entries_[slot].cells);
    entries_[slot] = Entry{};
    free_.push_back(slot);
    collider->world_ = nullptr;
}

void PhysicsWorld2D::Place(uint32_t slot) {
    Entry& entry = entries_[slot];
    // Read ahead of the early returns: a layer change leaves the shape equal and would otherwise
    // be missed.
    entry.layer = entry.collider->gameObject()->layer();
    Shape2D shape = entry.collider->WorldShape();
    if (shape == entry.shape) return;
    entry.shape = shape;
    CellRange cells = grid_.RangeOf(entry.shape.Bounds());
    // Small moves usually end here. With cells of size 1 from origin 0, a box spanning 0.2 to 0.8
    // that moves by 0.1 stays in cell 0, so its shape is updated and the grid is left alone.
    if (cells == entry.cells) return;
    grid_.Remove(slot, entry.cells);
    entry.cells = grid_.Insert(slot, cells);
}

void PhysicsWorld2D::Refresh(Collider2D* collider) {
    if (collider->world_ != this) return;
    // Place does not read the trigger flag, so it is copied here.
    entries_[collider->slot_].isTrigger = collider->isTrigger();
    Place(collider->slot_);
}

void PhysicsWorld2D::SyncTransforms() {
    for (uint32_t slot = 0; slot < entries_.size(); ++slot)
        if (entries_[slot].collider) Place(slot);
}

void PhysicsWorld2D::SetGrid(float cellSize, Vector2 origin) {
    // Cell ranges of the old grid mean nothing in the new one, so live slots are inserted afresh,
    // with no Remove for their old cells.
    grid_.Reset(cellSize, origin);
    for (uint32_t slot = 0; slot < entries_.size(); ++slot) {
        Entry& entry = entries_[slot];
        if (!entry.collider) continue;
        entry.shape = entry.collider->WorldShape();
        entry.cells = grid_.Insert(slot, grid_.RangeOf(entry.shape.Bounds()));
    }
}

void PhysicsWorld2D::AddBody(Rigidbody2D* body) {
    if (std::find(bodies_.begin(), bodies_.end(), Ref<Rigidbody2D>(body)) == bodies_.end())
        bodies_.emplace_back(body);
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D* body) {
    // Also drops references whose body no longer exists.
    std::erase_if(bodies_, [body](const Ref<Rigidbody2D>& ref) { return ref.Get() == body || !ref; });
}

void PhysicsWorld2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // Out-of-range layers have no bit, and they must not index the mask array below.
    if (LayerMask::Bit(layerA) == 0 || LayerMask::Bit(layerB) == 0) return;
    // Both layers' masks are changed, which keeps the table symmetric: ignoring 3 and 5 clears bit
    // 5 in mask 3 and bit 3 in mask 5, so a lookup gives the same answer from either side.
    auto set = [ignore](uint32_t& mask, uint32_t bit) { mask = ignore ? (mask & ~bit) : (mask | bit); };
    set(collisionMasks_[layerA], LayerMask::Bit(layerB));
    set(collisionMasks_[layerB], LayerMask::Bit(layerA));
}

bool PhysicsWorld2D::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (LayerMask::Bit(layerA) == 0) return false;
    return (collisionMasks_[layerA] & LayerMask::Bit(layerB)) == 0;
}

// ---- broad phase walks

bool PhysicsWorld2D::Visible(const Entry& entry, uint32_t layerMask) const {
    // A freed slot has a null collider and is never visible.
    return entry.collider && (queriesHitTriggers_ || !entry.isTrigger) &&
           (LayerMask::Bit(entry.layer) & layerMask);
}

template <class Visit>
auto PhysicsWorld2D::StartWalk(Visit& visit) {
    // A new number makes the marks of earlier walks stale at once, without clearing visited_.
    // Walks must not nest: an inner one would change query_, and the outer one would then visit
    // slots a second time.
    ++query_;
    auto once = [this, &visit](uint32_t slot) {
        if (visited_[slot] == query_) return;
        visited_[slot] = query_;
        visit(slot);
    };
    // These are listed apart from the cells, so they are visited before the callers' early returns
    // for an empty grid or a path that misses it.
    for (uint32_t slot : grid_.oversized())
        once(slot);
    return once;
}

template <class Visit>
void PhysicsWorld2D::WalkBounds(const Aabb2D& bounds, Visit visit) {
    auto once = StartWalk(visit);
    if (grid_.empty()) return;
    CellRange r = grid_.RangeOf(bounds);
    // Clipping to the block of cells in use bounds the loop however large the query is, and keeps
    // Cell within that block.
    int minX = std::max(r.minX, grid_.minX()), maxX = std::min(r.maxX, grid_.maxX());
    int minY = std::max(r.minY, grid_.minY()), maxY = std::min(r.maxY, grid_.maxY());
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x)
            for (uint32_t slot : grid_.Cell(x, y))
                once(slot);
}

template <class Visit>
void PhysicsWorld2D::WalkPath(Vector2 from, Vector2 direction, double distance, double radius,
                              const double* stopAt, Visit visit) {
    auto once = StartWalk(visit);
    if (grid_.empty()) return;

    // The margin widens the reach by a ten-thousandth of a cell, so rounding at a cell border
    // leads to an extra visit rather than a missed one. The visitor's exact shape test decides
    // what is hit.
    const double cell = grid_.cellSize(), margin = cell * 1e-4, reach = radius + margin;
    const double o[2] = {from.x, from.y}, d[2] = {direction.x, direction.y};
    const double gridOrigin[2] = {grid_.origin().x, grid_.origin().y};
    const int lo[2] = {grid_.minX(), grid_.minY()}, hi[2] = {grid_.maxX(), grid_.maxY()};

    // The stretch [t0, t1] of the path whose circle can reach the block of cells.
    double t0 = 0, t1 = distance;
    // Clips the path against the block one axis at a time. With cells of size 1 from origin 0,
    // cells 0 to 9 in use and radius 0.5, the x limits are -0.5001 and 10.5001; a path from x = -3
    // along (1, 0) is cut to t from 2.4999 to 13.5001. An endless distance becomes finite here
    // too.
    for (int axis = 0; axis < 2; ++axis) {
        double low = gridOrigin[axis] + lo[axis] * cell - reach,
               high = gridOrigin[axis] + (hi[axis] + 1) * cell + reach;
        // Motion parallel to this axis's borders never crosses them: it is either between them for
        // the whole path or misses the block, and dividing by zero is avoided.
        if (d[axis] == 0) {
            if (o[axis] < low || o[axis] > high) return;
            continue;
        }
        double ta = (low - o[axis]) / d[axis], tb = (high - o[axis]) / d[axis];
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    if (t0 > t1) return;

    // Strips of cells across the main axis of motion, in the order the circle meets them.
    const int major = std::fabs(d[0]) >= std::fabs(d[1]) ? 0 : 1, minor = 1 - major;
    // The major axis has the larger part of a unit direction, so d[major] is not zero and the
    // divisions below are valid. Callers must normalise the direction first.
    const int step = d[major] > 0 ? 1 : -1;
    auto along = [&](int axis, double t) { return o[axis] + d[axis] * t; };
    int first = grid_.CellOf(along(major, t0) - step * reach, major);
    int last = grid_.CellOf(along(major, t1) + step * reach, major);
    // The widened ends can fall outside the block. Clamping both keeps last at or beyond first in
    // the direction of step, which the loop needs because it ends only when strip equals last.
    first = std::clamp(first, lo[major], hi[major]);
    last = std::clamp(last, lo[major], hi[major]);
    for (int strip = first;; strip += step) {
        double stripLow = gridOrigin[major] + strip * cell - reach;
        double stripHigh = gridOrigin[major] + (strip + 1) * cell + reach;
        // Continuing the example, strip 0 reaches from x = -0.5001 to 1.5001, so the circle can
        // touch it for t from 2.4999 to 4.5001.
        double enter = ((step > 0 ? stripLow : stripHigh) - o[major]) / d[major];
        double leave = ((step > 0 ? stripHigh : stripLow) - o[major]) / d[major];
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        // Strips are entered in increasing t, so nothing further on can beat the hit already
        // found. The comparison is strict, so a strip that begins exactly at that distance is
        // still searched for an equally near, earlier-created collider.
        if (stopAt && *stopAt < enter) return;
        if (enter <= leave) {
            // The path is straight, so its two ends within the strip bound the minor coordinate;
            // widened by the reach, they give the cells to visit across.
            double a = along(minor, enter), b = along(minor, leave);
            int from = std::max(grid_.CellOf(std::min(a, b) - reach, minor), lo[minor]);
            int to = std::min(grid_.CellOf(std::max(a, b) + reach, minor), hi[minor]);
            for (int across = from; across <= to; ++across)
                for (uint32_t slot : major == 0 ? grid_.Cell(strip, across) : grid_.Cell(across, strip))
                    once(slot);
        }
        if (strip == last) return;
    }
}

// ---- queries

namespace {
// NaN fails the comparison and becomes 0, as negative distances do.
float SafeDistance(float distance) {
    return distance >= 0 ? distance : 0;
}
RaycastHit2D MakeHit(Collider2D* collider, const SweepHit& sweep, float distance) {
    // An endless cast has no meaningful fraction and a zero-length one would divide by zero, so
    // both report 0.
    float fraction = std::isfinite(distance) && distance > 0 ? sweep.distance / distance : 0;
    return {collider, sweep.point, sweep.normal, sweep.centroid, sweep.distance, fraction};
}
}  // namespace

RaycastHit2D PhysicsWorld2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                        uint32_t layerMask) {
    ++casts_;
    distance = SafeDistance(distance);
    radius = std::max(radius, 0.0f);
    // The sweep and the walk measure distance along the direction, so it has to be of unit length
    // before either runs.
    if (!UnitDirection(direction)) return {};
    double bestDistance = std::numeric_limits<double>::infinity();
    const Entry* best = nullptr;
    SweepHit bestSweep;
    // The walk reads bestDistance through the pointer, so each nearer hit found by the visitor
    // shortens the rest of the search.
    WalkPath(origin, direction, distance, radius, &bestDistance, [&](uint32_t slot) {
        const Entry& entry = entries_[slot];
        SweepHit sweep;
        if (!Visible(entry, layerMask) ||
            !SweepCircle(entry.shape, origin, radius, direction, distance, sweep))
            return;
        // The order of visits depends on cells and slots, so equal distances are settled by
        // creation order to keep the result independent of the grid.
        if (sweep.distance < bestDistance ||
            (best && sweep.distance == bestDistance && entry.creationOrder < best->creationOrder)) {
            bestDistance = sweep.distance;
            best = &entry;
            bestSweep = sweep;
        }
    });
    return best ? MakeHit(best->collider, bestSweep, distance) : RaycastHit2D{};
}

std::vector<RaycastHit2D> PhysicsWorld2D::CircleCastAll(Vector2 origin, float radius, Vector2 direction,
                                                        float distance, uint32_t layerMask) {
    ++casts_;
    distance = SafeDistance(distance);
    radius = std::max(radius, 0.0f);
    std::vector<RaycastHit2D> hits;
    if (!UnitDirection(direction)) return hits;
    // With no stop distance the walk covers the whole path, since farther hits are wanted as well.
    WalkPath(origin, direction, distance, radius, nullptr, [&](uint32_t slot) {
        const Entry& entry = entries_[slot];
        SweepHit sweep;
        if (Visible(entry, layerMask) && SweepCircle(entry.shape, origin, radius, direction, distance, sweep))
            hits.push_back(MakeHit(entry.collider, sweep, distance));
    });
    // Strips come roughly nearest first, but colliders within one strip come in cell order, so the
    // hits still need sorting.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& x, const RaycastHit2D& y) {
        if (x.distance != y.distance) return x.distance < y.distance;
        return x.collider->creationOrder() < y.collider->creationOrder();
    });
    return hits;
}

std::vector<Collider2D*> PhysicsWorld2D::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask) {
    radius = std::max(radius, 0.0f);
    std::vector<Collider2D*> found;
    WalkBounds({center.x - radius, center.y - radius, center.x + radius, center.y + radius},
               [&](uint32_t slot) {
                   const Entry& entry = entries_[slot];
                   if (Visible(entry, layerMask) && OverlapsCircle(entry.shape, center, radius))
                       found.push_back(entry.collider);
               });
    // Sorting removes the dependence on cell and slot order, and OverlapCircle relies on it to
    // take the front element as the earliest-created.
    std::sort(found.begin(), found.end(),
              [](Collider2D* x, Collider2D* y) { return x->creationOrder() < y->creationOrder(); });
    return found;
}

Collider2D* PhysicsWorld2D::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> found = OverlapCircleAll(center, radius, layerMask);
    return found.empty() ? nullptr : found.front();
}

Collider2D* PhysicsWorld2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
    // A circle of radius 0 is the point itself.
    return OverlapCircle(point, 0, layerMask);
}

// ---- the fixed step

void PhysicsWorld2D::BeforeFixedStep() {
    // Picks up Transforms changed since the last sync, so queries made before the bodies move see
    // them.
    SyncTransforms();
}

void PhysicsWorld2D::FixedStep() {
    const float dt = static_cast<float>(Time::kFixedDeltaTime);
    std::erase_if(bodies_, [](const Ref<Rigidbody2D>& ref) { return !ref; });
    // Goes by index and resolves each reference just before use, so the loop holds no iterator
    // into bodies_ while Integrate runs.
    for (size_t i = 0; i < bodies_.size(); ++i)
        if (Rigidbody2D* body = bodies_[i].Get(); body && body->isActiveAndEnabled()) body->Integrate(dt);
    // The bodies have just moved; without this second sync the contacts would be tested on the
    // shapes from before the movement.
    SyncTransforms();
    GatherContacts();
    Deliver(contacts_.EndStep());
}

void PhysicsWorld2D::GatherContacts() {
    contacts_.BeginStep();
    for (uint32_t slot = 0; slot < entries_.size(); ++slot) {
        const Entry& self = entries_[slot];
        // The null id check skips static colliders before the body is looked up. They start no
        // walk of their own, so two static colliders never pair, and a static one is found from
        // the side of the collider with a body.
        if (!self.collider || self.collider->body_.Id().IsNull()) continue;
        Rigidbody2D* body = self.collider->attachedRigidbody();
        if (!body) continue;
        WalkBounds(self.shape.Bounds(), [&](uint32_t otherSlot) {
            const Entry& other = entries_[otherSlot];
            if (otherSlot == slot || !other.collider) return;
            if (GetIgnoreLayerCollision(self.layer, other.layer)) return;
            // Naming the earlier-created collider a gives a pair the same key and normal direction
            // whichever side finds it, which the tracker needs to match it with the last step.
            bool selfFirst = self.creationOrder < other.creationOrder;
            const Entry& a = selfFirst ? self : other;
            const Entry& b = selfFirst ? other : self;
            Vector2 point, normal;
            // The shapes first: most neighbours in the cells do not touch, and the bodies cost more to ask.
            if (!ShapesTouch(a.shape, b.shape, point, normal)) return;
            Rigidbody2D* otherBody = other.collider->attachedRigidbody();
            // A pair of two bodies is found from the earlier-created collider's side only.
            if (otherBody == body || (otherBody && other.creationOrder < self.creationOrder)) return;
            // One trigger is enough to make the whole pair an overlap instead of a collision.
            contacts_.Add({a.creationOrder, b.creationOrder, a.isTrigger || b.isTrigger, a.collider,
                           b.collider, point, normal});
        });
    }
}

namespace {
/// Whether components of this one's dynamic type are behaviours that hear contacts. Asked once per type:
/// every contact asks it of every component on both objects, and most of them (walls, pieces) hear none.
bool HearsContacts(const Component& component) {
    static std::unordered_map<const std::type_info*, bool> known;
    // The entry goes in as false and is worked out only when new, so later components of the same
    // type cost one lookup and no dynamic_cast.
    auto [it, added] = known.try_emplace(&typeid(component), false);
    if (added)
        it->second = dynamic_cast<const Behaviour*>(&component) != nullptr &&
                     dynamic_cast<const ContactHandler2D*>(&component) != nullptr;
    return it->second;
}

using Handlers = std::vector<Ref<Behaviour>>;

/// The contact handlers on the receiver's object, gathered before any of them is called.
void GatherHandlers(const Collider2D& receiver, Handlers& handlers) {
    handlers.clear();
    // The static_cast is valid because HearsContacts is true only for types that derive from
    // Behaviour.
    for (const auto& component : receiver.gameObject()->components())
        if (HearsContacts(*component)) handlers.emplace_back(static_cast<Behaviour*>(component.get()));
}

/// Calls each of them that is still there and enabled.
template <class Call>
void Notify(const Handlers& handlers, const char* hook, Call call) {
    for (const Ref<Behaviour>& ref : handlers) {
        Behaviour* behaviour = ref.Get();
        // Checked right before each call, because an earlier handler in the list may have
        // destroyed or disabled this one.
        if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
        // Behaviour and ContactHandler2D are unrelated bases of the same object, so crossing from
        // one to the other takes a dynamic_cast. GatherHandlers has already established that it
        // succeeds.
        World::SafeCall(behaviour->gameObject(), hook,
                        [&] { call(*dynamic_cast<ContactHandler2D*>(behaviour)); });
    }
}

// By ContactPhase: Exit, Enter, Stay.
constexpr void (ContactHandler2D::*kTriggerHooks[])(Collider2D*) = {&ContactHandler2D::OnTriggerExit2D,
                                                                    &ContactHandler2D::OnTriggerEnter2D,
                                                                    &ContactHandler2D::OnTriggerStay2D};
constexpr const char* kTriggerHookNames[] = {"OnTriggerExit2D", "OnTriggerEnter2D", "OnTriggerStay2D"};
constexpr void (ContactHandler2D::*kCollisionHooks[])(const Collision2D&) = {
    &ContactHandler2D::OnCollisionExit2D, &ContactHandler2D::OnCollisionEnter2D,
    &ContactHandler2D::OnCollisionStay2D};
constexpr const char* kCollisionHookNames[] = {"OnCollisionExit2D", "OnCollisionEnter2D",
                                               "OnCollisionStay2D"};

void NotifyTrigger(const Handlers& handlers, ContactPhase phase, Collider2D* other) {
    // The phase's numeric value is the index, so the hook and name tables must keep the order of
    // the ContactPhase enumerators.
    auto hook = kTriggerHooks[int(phase)];
    Notify(handlers, kTriggerHookNames[int(phase)], [&](ContactHandler2D& h) { (h.*hook)(other); });
}

void NotifyCollision(const Handlers& handlers, ContactPhase phase, Collider2D* receiver, Collider2D* other,
                     Vector2 point, Vector2 normal) {
    // The receiver goes into otherCollider and the other side into collider, so a handler reads
    // collider to learn what it touched.
    Collision2D collision{other, receiver, other->attachedRigidbody(), 0, {}, {}};
    if (phase != ContactPhase::Exit) {
        collision.contactCount = 1;
        collision.point = point;
        collision.normal = normal;
    }
    auto hook = kCollisionHooks[int(phase)];
    Notify(handlers, kCollisionHookNames[int(phase)], [&](ContactHandler2D& h) { (h.*hook)(collision); });
}
}  // namespace

void PhysicsWorld2D::Deliver(const std::vector<ContactEvent>& events) {
    Handlers handlers;  // one buffer for every receiver of the step
    for (const ContactEvent& event : events) {
        const ContactPair& pair = event.pair;
        // Each side hears of the other while both still exist; a callback may have freed either.
        auto tell = [&](const Ref<Collider2D>& receiverRef, const Ref<Collider2D>& otherRef, Vector2 normal) {
            Collider2D* receiver = receiverRef.Get();
            Collider2D* other = otherRef.Get();
            if (!receiver || !other) return;
            GatherHandlers(*receiver, handlers);
            if (handlers.empty()) return;
            if (pair.trigger)
                NotifyTrigger(handlers, event.phase, other);
            else
                NotifyCollision(handlers, event.phase, receiver, other, pair.point, normal);
        };
        // The stored normal points from b towards a, which suits a as receiver; b gets it
        // reversed. If a rests on top of b, a hears (0, 1) and b hears (0, -1).
        tell(pair.a, pair.b, pair.normal);
        tell(pair.b, pair.a, -pair.normal);
    }
}

}  // namespace engine
