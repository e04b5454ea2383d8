/*
 * Steps the world and checks which contact callbacks arrive, in what order and with what data,
 * along with how a Rigidbody2D moves. Probe components write each FixedUpdate and callback into
 * one shared journal, which the tests compare line by line and clear between steps. Within a step
 * the FixedUpdate calls come first, then movement, then the callbacks. Further probes change the
 * world or throw from inside a callback. A fixed step lasts 0.02, so a speed of 25 moves a body by
 * 0.5 per step.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "PhysicsScene.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactHandler2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using zumzum::test::MakeBox;
using zumzum::test::MakeCircle;

// Shared by all probes, so its order is the order of calls across objects. It outlives a single
// test and has to be cleared in SetUp.
std::vector<std::string> journal;

// Writes its FixedUpdate and every contact it hears into the journal.
class ContactProbe : public Behaviour, public ContactHandler2D {
  public:
    // The tag names the receiver, while the object's name identifies the other side. Two probes on
    // one object can thus be told apart.
    explicit ContactProbe(std::string t = "probe") : tag(std::move(t)) {}
    std::string tag;
    Collision2D lastCollision;

    void FixedUpdate() override { journal.push_back(tag + " fixed"); }
    void OnTriggerEnter2D(Collider2D* other) override { Note("trigger enter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Note("trigger stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("trigger exit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        // Copied because the argument is only a reference for the length of the call. Stay and
        // exit do not update it, so it holds the data of the latest enter.
        lastCollision = c;
        Note("collision enter", c.collider);
    }
    void OnCollisionStay2D(const Collision2D& c) override { Note("collision stay", c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("collision exit", c.collider); }

  private:
    // Builds lines such as "ball trigger enter zone": receiver, event, other object. The other
    // collider must still have its object when the callback runs.
    void Note(const std::string& what, Collider2D* other) {
        journal.push_back(tag + " " + what + " " + other->gameObject()->name());
    }
};

class ContactTest : public zumzum::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }
    /// A moving ball: body, circle of radius 0.5 and a probe.
    static Rigidbody2D* MakeBall(Vector2 at, Vector2 velocity) {
        // The circle's object also carries the probe and the body. The body is returned, as the
        // tests steer the ball through it and reach the rest from there.
        CircleCollider2D* circle = MakeCircle("ball", at, 0.5f);
        circle->gameObject()->AddComponent<ContactProbe>("ball");
        auto* body = circle->gameObject()->AddComponent<Rigidbody2D>();
        body->SetVelocity(velocity);
        return body;
    }
    /// One fixed step per frame.
    static void Step(int n = 1) { Frames(n, Time::kFixedDeltaTime); }
};

TEST_F(ContactTest, TriggerEnterAndExitArriveOnceAfterTheStepsMovement) {
    // Ball edge starts at x = -1.5 and moves 0.5 per step; the trigger spans -1 .. 1.
    MakeBall({-2, 0}, {25, 0});
    BoxCollider2D* zone = MakeBox("zone", {.position = {0, 0}, .size = {2, 2}});
    zone->SetIsTrigger(true);
    zone->gameObject()->AddComponent<ContactProbe>("zone");

    Step();  // edge at -1.0: touching counts
    // Both objects finish FixedUpdate before either hears of the contact, and both sides are told,
    // although only the ball has a body.
    EXPECT_EQ(journal, (std::vector<std::string>{"ball fixed", "zone fixed", "ball trigger enter zone",
                                                 "zone trigger enter ball"}));
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"ball fixed", "zone fixed", "ball trigger stay zone",
                                                 "zone trigger stay ball"}));
    journal.clear();
    Step(5);  // centre -0.5 .. 1.5: the left edge reaches the zone's right face
    std::vector<std::string> stays;
    for (int i = 0; i < 5; ++i) {
        stays.insert(stays.end(),
                     {"ball fixed", "zone fixed", "ball trigger stay zone", "zone trigger stay ball"});
    }
    EXPECT_EQ(journal, stays);
    journal.clear();
    // The centre is now at 2, so the ball's left edge is at 1.5, past the zone's face at 1. The
    // previous step ended with the two just touching, which still counted as a stay.
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"ball fixed", "zone fixed", "ball trigger exit zone",
                                                 "zone trigger exit ball"}));
    journal.clear();
    Step(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"ball fixed", "zone fixed", "ball fixed", "zone fixed",
                                                 "ball fixed", "zone fixed"}));
}

TEST_F(ContactTest, FramesWithoutAFixedStepDeliverNothing) {
    MakeBall({0, 0}, {});
    MakeBox("zone", {.position = {0, 0}, .size = {2, 2}})->SetIsTrigger(true);
    // Half a fixed step: nothing runs, not even FixedUpdate, although the ball already overlaps
    // the zone. The second frame brings the total to 0.02 and triggers the step.
    Frames(1, 0.01f);
    EXPECT_EQ(journal, std::vector<std::string>{});
    Frames(1, 0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"ball fixed", "ball trigger enter zone"}));
}

TEST_F(ContactTest, DisablingAColliderEndsItsContactsAndDestroyingItSilencesThem) {
    MakeBall({0, 0}, {});
    BoxCollider2D* zone = MakeBox("zone", {.position = {0, 0}, .size = {2, 2}});
    zone->SetIsTrigger(true);
    BoxCollider2D* other = MakeBox("other", {.position = {0.5f, 0}, .size = {2, 2}});
    other->SetIsTrigger(true);
    Step();
    journal.clear();

    // The exit is not sent from inside SetEnabled. It comes with the next step, after "ball
    // fixed", while the untouched trigger goes on with its stay.
    zone->SetEnabled(false);
    Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"ball fixed", "ball trigger exit zone", "ball trigger stay other"}));
    journal.clear();
    // Enabling starts a new contact, so the next step reports an enter rather than a stay.
    zone->SetEnabled(true);
    Object::Destroy(other->gameObject());  // freed at the end of the frame, after its fixed step
    Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"ball fixed", "ball trigger enter zone", "ball trigger stay other"}));
    journal.clear();
    // The destroyed trigger is gone by now, and its contact ends without an exit message.
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"ball fixed", "ball trigger stay zone"}));
}

TEST_F(ContactTest, SolidCollidersReportCollisionsWithTheNormalTowardsTheReceiver) {
    Rigidbody2D* ball = MakeBall({-1.6f, 0}, {5, 0});  // reaches the wall's face at x = -1 in one step
    MakeBox("wall", {.position = {0, 0}, .size = {2, 2}});
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"ball fixed", "ball collision enter wall"}));
    const Collision2D& c = ball->GetComponent<ContactProbe>()->lastCollision;
    // Seen from the receiver, otherCollider is its own collider and "collider" is the one it met.
    // The rigidbody also belongs to the other side, and is null here because the wall has none.
    EXPECT_EQ(c.otherCollider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(c.rigidbody, nullptr);
    EXPECT_EQ(c.contactCount, 1);
    // The normal points from the wall to the ball, which is to the left of it, hence (-1, 0).
    EXPECT_NEAR(c.normal.x, -1, 1e-6f);
    EXPECT_NEAR(c.normal.y, 0, 1e-6f);
    EXPECT_NEAR(c.point.x, -1, 1e-5f);
    // One step at -50 moves the ball a whole unit to the left, well clear of the wall, so the
    // contact ends.
    ball->SetVelocity({-50, 0});
    journal.clear();
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"ball fixed", "ball collision exit wall"}));
}

TEST_F(ContactTest, StaticPairsIgnoredLayersAndOneBodysOwnCollidersNeverTouch) {
    // The two boxes overlap and both have probes, but neither has a body, so they must stay
    // silent.
    MakeBox("a", {.position = {0, 0}, .size = {2, 2}})->gameObject()->AddComponent<ContactProbe>("a");
    MakeBox("b", {.position = {0.5f, 0}, .size = {2, 2}})->gameObject()->AddComponent<ContactProbe>("b");
    Rigidbody2D* ball = MakeBall({5, 0}, {});
    // A child with a collider right on top of the ball's own. Both belong to the ball's body, so
    // the ball must not report its own part.
    GameObject::Create("own part", ball->transform())->AddComponent<CircleCollider2D>()->SetRadius(0.5f);
    MakeCircle("ghost", {5, 0.2f}, 0.5f, 3);
    ball->gameObject()->SetLayer(2);
    Physics2D().IgnoreLayerCollision(2, 3);
    // Asked with the layers swapped, since the setting holds for the pair in either order.
    EXPECT_TRUE(Physics2D().GetIgnoreLayerCollision(3, 2));
    Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a fixed", "b fixed", "ball fixed"}));
    journal.clear();
    // The ball and the ghost have overlapped all along. Once the layers may touch again, the next
    // step reports that as a new enter.
    Physics2D().IgnoreLayerCollision(2, 3, false);
    Step();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a fixed", "b fixed", "ball fixed", "ball collision enter ghost"}));
}

// Disables the zone and casts while being told of the contact.
class ReentrantProbe : public Behaviour, public ContactHandler2D {
  public:
    // Has to be set before the first step, as the handler uses it without a check.
    Ref<Collider2D> zone;
    std::string castHit;
    void OnTriggerEnter2D(Collider2D* other) override {
        journal.push_back("enter " + other->gameObject()->name());
        // The order matters: the zone is disabled first, so the cast shows whether the change
        // already counts inside the callback. With the zone still there its face at x = -1 would
        // be hit before the ball's edge at -0.5.
        zone->SetEnabled(false);
        RaycastHit2D hit = Physics2D().CircleCast({-5, 0}, 0.1f, {1, 0}, 10);
        castHit = hit ? hit.gameObject()->name() : "nothing";
    }
    void OnTriggerExit2D(Collider2D* other) override {
        journal.push_back("exit " + other->gameObject()->name());
    }
};

TEST_F(ContactTest, CallbacksMayChangeTheWorldAndQueryIt) {
    CircleCollider2D* ball = MakeCircle("ball", {0, 0}, 0.5f);
    ball->gameObject()->AddComponent<Rigidbody2D>();
    auto* probe = ball->gameObject()->AddComponent<ReentrantProbe>();
    BoxCollider2D* zone = MakeBox("zone", {.position = {0, 0}, .size = {2, 2}});
    zone->SetIsTrigger(true);
    probe->zone = zone;
    Step();
    EXPECT_EQ(probe->castHit, "ball") << "the zone is already gone from the world";
    Step();
    // This probe does not log FixedUpdate, so only contacts appear. Disabling the zone from its
    // own enter callback leads to a single exit and no repeated enter.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter zone", "exit zone"}));
}

// Fails on enter only, so later stays on the same object pass without an exception.
class ThrowingProbe : public Behaviour, public ContactHandler2D {
  public:
    void OnTriggerEnter2D(Collider2D*) override { throw std::runtime_error("handler failed"); }
};

TEST_F(ContactTest, AThrowingHandlerIsLoggedAndTheOthersStillHear) {
    // Has to exist before the step to catch what is logged during it.
    zumzum::test::LogCapture log;
    Rigidbody2D* ball = MakeBall({0, 0}, {});
    // Placed between the two probes, so "second" only hears the contact if delivery goes on after
    // the exception.
    ball->gameObject()->AddComponent<ThrowingProbe>();
    ball->gameObject()->AddComponent<ContactProbe>("second");
    MakeBox("zone", {.position = {0, 0}, .size = {2, 2}})->SetIsTrigger(true);
    Step();
    // The log must name both the callback that failed and the text of the exception.
    EXPECT_TRUE(log.Contains("OnTriggerEnter2D"));
    EXPECT_TRUE(log.Contains("handler failed"));
    EXPECT_EQ(journal, (std::vector<std::string>{"ball fixed", "second fixed", "ball trigger enter zone",
                                                 "second trigger enter zone"}));
}

TEST_F(ContactTest, BodiesMoveByVelocityAndForces) {
    Rigidbody2D* body = MakeBall({0, 0}, {10, 0});
    Step();
    EXPECT_NEAR(body->transform()->position().x, 0.2f, 1e-6f);
    body->SetMass(2);
    // An impulse changes the velocity at once, divided by the mass: 4 / 2 = 2, with no step in
    // between.
    body->AddForce({0, 4}, ForceMode2D::Impulse);
    EXPECT_EQ(body->velocity(), (Vector2{10, 2}));
    body->AddForce({0, 100});  // 100 / 2 × 0.02 = +1 over the next step
    Step();
    EXPECT_NEAR(body->velocity().y, 3, 1e-6f);
    // The velocity is updated before the position: 3 × 0.02 = 0.06. Moving with the old velocity
    // of 2 would give 0.04.
    EXPECT_NEAR(body->transform()->position().y, 0.06f, 1e-6f);
    Step();
    EXPECT_NEAR(body->velocity().y, 3, 1e-6f) << "a force lasts one step";
    // Three steps at speed 10 have brought the body to x = 0.6. The fourth must leave it there,
    // since a disabled body does not move.
    body->SetEnabled(false);
    Step();
    EXPECT_NEAR(body->transform()->position().x, 0.6f, 1e-5f);
}

}  // namespace
}  // namespace engine
