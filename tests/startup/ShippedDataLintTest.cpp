// The data the game ships, as start-up meets it: every template instances cleanly with every name bound (and
// its copy is freed at once), and every configuration table loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/player/PlayerCtrl.h"
#include "data/tables/ShippedTableCheck.h"
#include "engine/assets/ResourceStore.h"
#include "engine/core/FindObjects.h"
#include "foundation/resources/BuiltInResources.h"
#include "foundation/resources/ResourceInfo.h"
#include "startup/TemplateCheck.h"
#include "support/EngineTest.h"
#include "support/GeneratedTables.h"
#include "ui/widgets/LayerControl.h"

namespace zumzum::test {
namespace {

class ShippedDataLintTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        BuiltInResources::UseRoot(engine::ResourceStore::DefaultRoot());
    }
};

TEST_F(ShippedDataLintTest, EveryTemplateInstancesWithEveryComponentFieldAndHandlerResolved) {
    ASSERT_NE(ResourceInfo::GetId("UI_Gray"), nullptr) << "the shipped index resolves";
    StepResult templates = InstanceObjectTemplates();
    EXPECT_FALSE(templates.loaded.empty());
    for (const std::string& failure : templates.failures)
        ADD_FAILURE() << failure;
    EXPECT_TRUE(engine::FindObjectsOfType<LayerControl>(true).empty())
        << "the copies are freed before the game builds its scene";
    EXPECT_TRUE(engine::FindObjectsOfType<PlayerCtrl>(true).empty());
    EXPECT_EQ(LayerControl::Overlay, nullptr) << "no copy's layer roots stand in for the scene's";
    EXPECT_EQ(PlayerCtrl::Current(), nullptr);
}

TEST_F(ShippedDataLintTest, EveryConfigurationTableLoads) {
    GeneratedTables::Install();
    EXPECT_EQ(UnloadableTables(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zumzum::test
