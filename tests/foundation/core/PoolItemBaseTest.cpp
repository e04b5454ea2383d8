/*
 * Takes one item through a pool and back to check that reuse delivers new data without repeating
 * its first-frame hooks. Callers therefore have to pass data through SetInit on every reuse and
 * cannot rely on OnInit for it.
 */
#include "foundation/core/PoolItemBase.h"

#include <gtest/gtest.h>

#include <any>
#include <string>

#include "engine/core/GameObject.h"
#include "foundation/core/ObjPool.h"
#include "support/EngineTest.h"

namespace zumzum {
namespace {

class Coin : public PoolItemBase {
  public:
    int value = 0;
    int inits = 0;
    // The cast accepts only an int and throws std::bad_any_cast for anything else.
    void SetInit(std::any obj) override { value = std::any_cast<int>(obj); }

  protected:
    void OnInit() override { ++inits; }
};

class PoolItemBaseTest : public test::EngineTest {};

TEST_F(PoolItemBaseTest, ReusedItemTakesNewDataWithoutRunningItsFirstFrameHooksAgain) {
    ObjPool pool;
    Coin* coin = engine::GameObject::Create("Coin")->AddComponent<Coin>();
    PoolItemBase* asBase = coin;
    asBase->SetInit(5);
    Frames(1);
    EXPECT_TRUE(dynamic_cast<ILoopPool*>(asBase) != nullptr);

    coin->gameObject()->SetActive(false);
    pool.Put(coin->gameObject());
    engine::GameObject* again = pool.Get();
    ASSERT_EQ(again, coin->gameObject());
    // The pool does not switch objects on, so the caller does it before handing over new data.
    again->SetActive(true);
    again->GetComponent<PoolItemBase>()->SetInit(9);
    Frames(1);
    EXPECT_EQ(coin->value, 9);
    EXPECT_EQ(coin->inits, 1);
}

}  // namespace
}  // namespace zumzum
