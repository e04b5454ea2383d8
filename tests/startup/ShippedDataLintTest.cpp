// The data the game ships, as start-up meets it: every template instances cleanly with every name bound, and
// every configuration table loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/ShippedTableCheck.h"
#include "engine/assets/ResourceStore.h"
#include "foundation/resources/BuiltInResources.h"
#include "foundation/resources/LoadManager.h"
#include "foundation/resources/ResourceInfo.h"
#include "support/EngineTest.h"
#include "support/GeneratedTables.h"
#include "support/LogCapture.h"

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
    std::vector<std::string> templates;
    for (const auto& [id, row] : ResourceInfo::ListDic) {
        ResourceType kind = ResourceTypeOfText(row->type);
        if (kind == ResourceType::Stamplets || kind == ResourceType::FBX) templates.push_back(id);
    }
    ASSERT_FALSE(templates.empty());
    for (const std::string& id : templates) {
        LogCapture log;
        EXPECT_NE(LoadManager::Load(id), nullptr) << id;
        for (const auto& line : log.lines)
            ADD_FAILURE() << id << ": " << line.text;
    }
}

TEST_F(ShippedDataLintTest, EveryConfigurationTableLoads) {
    GeneratedTables::Install();
    EXPECT_EQ(UnloadableTables(), std::vector<std::string>{});
}

}  // namespace
}  // namespace zumzum::test
