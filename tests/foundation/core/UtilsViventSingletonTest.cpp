/*
 * Runs a ViventSingleton subclass through its lookups: GetInstance creates a named object in the
 * active scene when none is present, takes the first component already placed, and replaces a
 * destroyed one. Board records how often Init ran and what GetInstance returned from inside it, so
 * the tests can tell a lookup from a creation. FindScenodeOrCreate is checked apart, since what it
 * makes lands in the DontDestroyOnLoad scene.
 */
#include "foundation/core/UtilsViventSingleton.h"

#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "support/EngineTest.h"

namespace zumzum::Utils {
namespace {

using engine::GameObject;

class Board : public ViventSingleton<Board> {
  public:
    static constexpr std::string_view kFullTypeName = "Utils.Board";
    int inits = 0;
    Board* seenInInit = nullptr;

  protected:
    void Init() override {
        ++inits;
        // Calls back into the lookup that is running Init, so the instance must already be
        // reachable at this point for the call to return it.
        seenInInit = GetInstance();
    }
};

class UtilsViventSingletonTest : public test::EngineTest {};

TEST_F(UtilsViventSingletonTest, CreatesANamedObjectNotKeptAndInitsOnce) {
    Board* board = Board::GetInstance();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->gameObject()->name(), "Utils.Board");
    EXPECT_EQ(board->gameObject()->scene(), engine::SceneManager::GetActiveScene());
    EXPECT_EQ(board->inits, 1);
    EXPECT_EQ(board->seenInInit, board) << "Init may reach the instance while the first call holds the lock";
    EXPECT_EQ(Board::instance(), board);
    EXPECT_EQ(board->inits, 1);
}

TEST_F(UtilsViventSingletonTest, UsesTheSceneOneAndIgnoresLaterOnes) {
    Board* placed = GameObject::Create("Placed")->AddComponent<Board>();
    Board* later = GameObject::Create("Later")->AddComponent<Board>();
    EXPECT_EQ(Board::GetInstance(), placed);
    EXPECT_EQ(placed->inits, 1);
    // The second Board was added as well, so adding the component does not by itself run Init.
    EXPECT_EQ(later->inits, 0);
}

TEST_F(UtilsViventSingletonTest, ReplacesADestroyedInstance) {
    Board* first = Board::GetInstance();
    engine::Object::Destroy(first->gameObject());
    // The destruction takes effect only once a frame has run.
    Frames(1);
    Board* second = Board::GetInstance();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->inits, 1);
    EXPECT_EQ(Board::GetInstance(), second) << "no further objects are made";
}

TEST_F(UtilsViventSingletonTest, FindScenodeOrCreateFindsOrMakesAKeptObject) {
    GameObject* existing = GameObject::Create("Root");
    EXPECT_EQ(Board::FindScenodeOrCreate("Root"), existing);
    GameObject* made = Board::FindScenodeOrCreate("Fresh");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Fresh");
    EXPECT_EQ(made->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(Board::FindScenodeOrCreate("Fresh"), made);
}

}  // namespace
}  // namespace zumzum::Utils
