/*
 * Follows ViventSingleton through a change of holder: Instance reads null until a Keeper wakes,
 * the first one stays in place, a second is reported with an error but lives on, and once the
 * first is destroyed the next to wake takes over.
 */
#include "foundation/core/ViventSingleton.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace zumzum {
namespace {

using engine::GameObject;

class Keeper : public ViventSingleton<Keeper> {
  public:
    static constexpr std::string_view kFullTypeName = "Game.Keeper";
};

class ViventSingletonTest : public test::EngineTest {};

TEST_F(ViventSingletonTest, FirstToWakeStaysAndASecondIsReported) {
    EXPECT_EQ(Keeper::Instance(), nullptr) << "it never creates";
    Keeper* first = GameObject::Create("A")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), first);

    // Capturing starts after the first Keeper, so the single expected line belongs to the second.
    test::LogCapture log;
    engine::Ref<Keeper> second(GameObject::Create("B")->AddComponent<Keeper>());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, engine::LogLevel::Error);
    // kFullTypeName follows the message directly, with no space between.
    EXPECT_EQ(log.lines[0].text, "Get a second instance of this classGame.Keeper");
    EXPECT_EQ(Keeper::Instance(), first);
    Frames(1);
    EXPECT_NE(second, nullptr) << "the newcomer stays alive";

    engine::Object::Destroy(first->gameObject());
    Frames(1);
    EXPECT_EQ(Keeper::Instance(), nullptr);
    GameObject::Create("C")->AddComponent<Keeper>();
    EXPECT_NE(Keeper::Instance(), nullptr) << "a T waking after the first is gone takes its place";
}

}  // namespace
}  // namespace zumzum
