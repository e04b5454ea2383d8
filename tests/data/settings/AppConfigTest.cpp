/*
 * Checks that the lucky gold follows the life of an AppConfig component: 1 before there is one,
 * 500 while it exists, and 1 again after its holder is destroyed and a frame has run.
 */
#include "data/settings/AppConfig.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace zumzum::test {
namespace {

using AppConfigTest = EngineTest;

TEST_F(AppConfigTest, TheLuckyGoldIs500OnlyWhileAnAppConfigExists) {
    EXPECT_EQ(AppConfig::Static_LuckGold(), 1);
    engine::GameObject* holder = engine::GameObject::Create();
    AppConfig* config = holder->AddComponent<AppConfig>();
    EXPECT_EQ(AppConfig::getInstance.Get(), config) << "set as the component is created";
    EXPECT_EQ(AppConfig::Static_LuckGold(), 500);
    engine::Object::Destroy(holder);
    Frames(1);
    EXPECT_EQ(AppConfig::Static_LuckGold(), 1);
}

}  // namespace
}  // namespace zumzum::test
