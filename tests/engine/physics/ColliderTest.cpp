/*
 * Checks when changes to colliders and their transforms become visible to queries, and that
 * colliders enter and leave the world as they should. Moves through a transform wait for a fixed
 * step or SyncTransforms, while setters on the collider and enabling or disabling count at once.
 * Most tests change one thing and then cast along y = 0 to see what is hit first. The rest cover
 * copies, extreme grids, creation from JSON templates and the LayerMask name table.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/assets/TemplateInstancer.h"
#include "engine/physics/PhysicsComponentRegistration.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using zumzum::test::MakeBox;
using zumzum::test::MakeCircle;

class ColliderTest : public zumzum::test::EngineTest {
  protected:
    // The centre travels from x = -10 to x = 30 along y = 0. A miss becomes the text "nothing", so
    // tests can compare strings without touching an empty hit.
    static std::string FirstHit() {
        RaycastHit2D hit = Physics2D().CircleCast({-10, 0}, 0.25f, {1, 0}, 40);
        return hit ? hit.gameObject()->name() : "nothing";
    }
};

TEST_F(ColliderTest, MovesCountFromTheNextFixedStepOrAnExplicitSync) {
    BoxCollider2D* box = MakeBox("box", {.position = {0, 0}, .size = {2, 2}});
    box->transform()->SetPosition({0, 20, 0});
    EXPECT_EQ(FirstHit(), "box") << "the physics world has not read the move yet";
    Physics2D().SyncTransforms();
    EXPECT_EQ(FirstHit(), "nothing");
    box->transform()->SetPosition({5, 0, 0});
    // A frame as long as one fixed step runs that step, which reads the move without an explicit
    // sync. The box at x = 5 then shows its left face at 4.
    Frames(1, Time::kFixedDeltaTime);
    RaycastHit2D hit = Physics2D().CircleCast({-10, 0}, 0.25f, {1, 0}, 40);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit.point.x, 4);
}

// Moves its object in FixedUpdate; the step reads the move before gathering contacts.
class Mover : public Behaviour {
  public:
    // Moves by a whole unit per step, regardless of the step's length, and leaves it to the world
    // to notice.
    void FixedUpdate() override { transform()->SetPosition(transform()->position() + Vector3{1, 0, 0}); }
};

// The left face starts at -6 and is at -5 after one step. The cast finds it there with no sync
// call, so the step itself must have read a move made during its FixedUpdate.
TEST_F(ColliderTest, MovesMadeInFixedUpdateAreReadAfterTheStep) {
    BoxCollider2D* box = MakeBox("box", {.position = {-5, 0}, .size = {2, 2}});
    box->gameObject()->AddComponent<Mover>();
    Frames(1, Time::kFixedDeltaTime);
    RaycastHit2D hit = Physics2D().CircleCast({-10, 0}, 0.25f, {1, 0}, 40);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit.point.x, -5);
}

// Casts once per fixed step and keeps what it hit.
class FixedCaster : public Behaviour {
  public:
    // One entry per fixed step, with 0 standing for a miss. A test must therefore not place a face
    // at x = 0, where a hit would look the same.
    std::vector<float> hits;
    void FixedUpdate() override {
        RaycastHit2D hit = Physics2D().CircleCast({-10, 0}, 0.25f, {1, 0}, 40);
        hits.push_back(hit ? hit.point.x : 0);
    }
};

// The second cast runs inside FixedUpdate and already sees the face at 5 - 1 = 4, so transforms
// are read before the FixedUpdate calls as well as after them. The list of exactly two values also
// shows that each frame ran one step.
TEST_F(ColliderTest, CastsInFixedUpdateSeeWhatMovedSinceTheLastStep) {
    BoxCollider2D* box = MakeBox("box", {.position = {0, 0}, .size = {2, 2}});
    auto* caster = GameObject::Create("caster")->AddComponent<FixedCaster>();
    Frames(1, Time::kFixedDeltaTime);
    box->transform()->SetPosition({5, 0, 0});  // as a tween would, between two steps
    Frames(1, Time::kFixedDeltaTime);
    EXPECT_EQ(caster->hits, (std::vector<float>{-1, 4}));
}

TEST_F(ColliderTest, ChangesToTheColliderItselfCountAtOnce) {
    BoxCollider2D* box = MakeBox("box", {.position = {0, 0}, .size = {2, 2}});
    // No sync follows any of these setters. The left face goes from -1 to -2 with the size, to -3
    // with the offset and to -3.5 with the edge radius, which adds to the outside of the box.
    box->SetSize({4, 4});
    EXPECT_FLOAT_EQ(Physics2D().CircleCast({-10, 0}, 0.25f, {1, 0}, 40).point.x, -2);
    box->SetOffset({-1, 0});
    EXPECT_FLOAT_EQ(Physics2D().CircleCast({-10, 0}, 0.25f, {1, 0}, 40).point.x, -3);
    box->SetEdgeRadius(0.5f);
    EXPECT_FLOAT_EQ(Physics2D().CircleCast({-10, 0}, 0.25f, {1, 0}, 40).point.x, -3.5f);
    // A negative edge radius is stored as 0.
    box->SetEdgeRadius(-1);
    EXPECT_FLOAT_EQ(box->edgeRadius(), 0);
    CircleCollider2D* circle = MakeCircle("circle", {0, 10}, 1);
    circle->SetRadius(2);
    EXPECT_FLOAT_EQ(Physics2D().CircleCast({-10, 10}, 0, {1, 0}, 40).point.x, -2);
}

TEST_F(ColliderTest, DisabledInactiveAndDestroyedCollidersLeaveTheWorld) {
    BoxCollider2D* near = MakeBox("near", {.position = {0, 0}, .size = {2, 2}});
    MakeBox("far", {.position = {10, 0}, .size = {2, 2}});
    EXPECT_EQ(Physics2D().colliderCount(), 2u);
    // A disabled collider is taken out of the count too, not merely skipped by casts.
    near->SetEnabled(false);
    EXPECT_EQ(FirstHit(), "far");
    EXPECT_EQ(Physics2D().colliderCount(), 1u);
    near->SetEnabled(true);
    GameObject* parent = GameObject::Create("parent");
    near->transform()->SetParent(parent->transform());
    // Switching off a parent removes the colliders of its children, and switching it on brings
    // them back.
    parent->SetActive(false);
    EXPECT_EQ(FirstHit(), "far");
    parent->SetActive(true);
    EXPECT_EQ(FirstHit(), "near");
    // Destruction takes effect by the end of a frame, so one has to run before the checks. It
    // takes the child along, and the pointer "near" must not be used after that.
    Object::Destroy(parent);
    Frames(1);
    EXPECT_EQ(FirstHit(), "far");
    EXPECT_EQ(Physics2D().colliderCount(), 1u);
}

TEST_F(ColliderTest, ACopyIsANewColliderAtItsOwnPlace) {
    BoxCollider2D* original = MakeBox("original", {.position = {10, 0}, .size = {2, 2}});
    original->SetIsTrigger(true);
    GameObject* copy = GameObject::Instantiate(*original->gameObject());
    copy->SetName("copy");
    // The copy is put nearer to the start of the cast than the original at x = 10, so hitting
    // "copy" shows that it has a shape of its own in the world. The sync is needed because the
    // move went through the transform.
    copy->transform()->SetPosition({0, 0, 0});
    Physics2D().SyncTransforms();
    auto* box = copy->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_EQ(box->size(), (Vector2{2, 2}));
    // A copy gets its own, later place in the creation order rather than inheriting the
    // original's.
    EXPECT_GT(box->creationOrder(), original->creationOrder());
    EXPECT_EQ(FirstHit(), "copy");
    EXPECT_EQ(Physics2D().colliderCount(), 2u);
}

TEST_F(ColliderTest, ChangingTheGridKeepsEveryCollider) {
    MakeBox("box", {.position = {3, 0}, .size = {2, 2}});
    MakeCircle("circle", {30, 0.5f}, 1);
    // The cell sizes run from much smaller than the shapes to longer than the whole 60-unit path.
    // Both colliders must survive each change of grid, and the printed cell size tells which one
    // failed.
    for (float cell : {0.1f, 1.54f, 100.0f}) {
        Physics2D().SetGrid(cell, {0.77f, -0.3f});
        EXPECT_EQ(Physics2D().CircleCastAll({-10, 0}, 0.25f, {1, 0}, 60).size(), 2u) << cell;
    }
}

// With cells of 0.01 the huge box is 500,000 cells wide and "far away" lies a billion cells from
// the origin. The cast from x = 5 passes beside "near" and falls to y = -995. The last one runs
// almost 1e7 units, so a cast without a distance argument must reach that far.
TEST_F(ColliderTest, CollidersFarOutsideTheGridAreStillFound) {
    Physics2D().SetGrid(0.01f);
    MakeBox("huge", {.position = {0, -1000}, .size = {5000, 10}});
    MakeBox("near", {.position = {0, 0}, .size = {2, 2}});
    MakeBox("far away", {.position = {1e7f, 0}, .size = {2, 2}});
    EXPECT_EQ(Physics2D().CircleCast({0, 5}, 0.5f, {0, -1}).gameObject()->name(), "near");
    EXPECT_EQ(Physics2D().CircleCast({5, 5}, 0.5f, {0, -1}).gameObject()->name(), "huge");
    EXPECT_EQ(Physics2D().CircleCast({5, 0}, 0.5f, {1, 0}).gameObject()->name(), "far away");
}

TEST_F(ColliderTest, TemplatesDeclareCollidersAndBodies) {
    // Registration comes before the template is read, because the JSON names its components by
    // type.
    RegisterPhysicsComponents();
    std::vector<std::string> errors;
    GameObject* root = TemplateInstancer::Instantiate(nlohmann::json::parse(R"({
      "name": "piece", "layer": 9,
      "components": [
        {"type": "BoxCollider2D", "m_Size": [2, 3], "m_Offset": [1, 0], "m_EdgeRadius": 0.1, "m_IsTrigger": true},
        {"type": "CircleCollider2D", "m_Radius": 0.4, "m_Enabled": false},
        {"type": "Rigidbody2D", "m_Mass": 3, "m_Velocity": [1, 2]}
      ]})"),
                                                      nullptr, errors);
    EXPECT_EQ(errors, std::vector<std::string>{});
    auto* box = root->GetComponent<BoxCollider2D>();
    auto* circle = root->GetComponent<CircleCollider2D>();
    auto* body = root->GetComponent<Rigidbody2D>();
    // Stops here if a component is missing, so the checks below never follow a null pointer.
    ASSERT_TRUE(box && circle && body);
    EXPECT_EQ(box->size(), (Vector2{2, 3}));
    EXPECT_EQ(box->offset(), (Vector2{1, 0}));
    EXPECT_FLOAT_EQ(box->edgeRadius(), 0.1f);
    EXPECT_TRUE(box->isTrigger());
    EXPECT_FLOAT_EQ(circle->radius(), 0.4f);
    EXPECT_FALSE(circle->enabled());
    // The box finds its body although the template lists the body after it.
    EXPECT_EQ(box->attachedRigidbody(), body);
    EXPECT_FLOAT_EQ(body->mass(), 3);
    EXPECT_EQ(body->velocity(), (Vector2{1, 2}));
    // The circle is declared disabled, so only the box is in the world.
    EXPECT_EQ(Physics2D().colliderCount(), 1u);
    // The box reaches from -1.5 to 1.5 in y around x = 1, so the point belongs to it. The mask for
    // layer 9 also confirms the template's "layer" value.
    EXPECT_EQ(Physics2D().OverlapPoint({1, 1.5f}, LayerMask::Bit(9)), box);
}

TEST(LayerMaskTest, NamesLayersAndBuildsMasks) {
    LayerMask::SetLayerName(20, "Twenty");
    LayerMask::SetLayerName(21, "TwentyOne");
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("Twenty"), 20);
    EXPECT_EQ(LayerMask::NameToLayer("nothing"), -1);
    EXPECT_EQ(LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(LayerMask::LayerToName(21), "TwentyOne");
    EXPECT_EQ(LayerMask::LayerToName(40), "");
    // Unknown names add no bit, so the result is just 1048576 + 2097152.
    EXPECT_EQ(LayerMask::GetMask({"Twenty", "TwentyOne", "nothing"}), (1u << 20) | (1u << 21));
    // NameToLayer gives -1 for an unknown name, and passing that on yields an empty mask instead
    // of a shift by a negative count.
    EXPECT_EQ(LayerMask::Bit(-1), 0u);
    LayerMask::SetLayerName(20, "");
    LayerMask::SetLayerName(21, "");
    EXPECT_EQ(LayerMask::NameToLayer("Twenty"), -1);
}

}  // namespace
}  // namespace engine
