/*
 * Builds scene objects from JSON templates and checks that the registered animation components
 * receive their settings. Registration happens once for the suite; each test then parses a
 * template, instantiates it and compares component fields with objects looked up in the resulting
 * hierarchy. Text paths in the template become references to objects or components, and some
 * references are bound by child name without being mentioned. The second test clones a finished
 * scene to see which state follows the copy and which does not.
 */
#include "battle/visual/SceneAnimComponents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/visual/AnimCtrl.h"
#include "battle/visual/GravitySystem.h"
#include "battle/visual/TextUp.h"
#include "battle/visual/animalTools.h"
#include "battle/visual/ballObj.h"
#include "engine/anim/AnimComponentRegistration.h"
#include "engine/assets/TemplateInstancer.h"
#include "engine/ui/UiComponentRegistration.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace zumzum {
namespace {

class SceneAnimComponentsTest : public test::EngineTest {
  protected:
    static void SetUpTestSuite() {
        engine::RegisterUiComponents();
        engine::RegisterAnimComponents();
        RegisterSceneAnimComponents();
        // The second call meets types that are registered already, so the tests also run on the
        // result of a repeated registration.
        RegisterSceneAnimComponents();
    }
};

TEST_F(SceneAnimComponentsTest, TemplatesSetEveryFieldByItsMemberName) {
    // Paths start at the template's root, not at the component that holds them: TextUp sits on
    // Rise and still names its label Rise/Label. The enum settings are given as numbers, so
    // limitType 3 becomes LimitXY and loop 1 becomes loop. The key limitType fills the member
    // called type, since the key type already names the component.
    auto tpl = nlohmann::json::parse(R"({
      "name": "Scene",
      "components": [
        {"type": "AnimCtrl", "redbagMoveSpeed": 250, "flyScoreItem": "Scores/Item"},
        {"type": "GravitySystem", "limitType": 3, "m_g": 2.5, "isSetSpeed": true, "m_gravityPoint": "Home"},
        {"type": "animalTools", "animal": "combo", "loop": 1},
        {"type": "ballObj"}
      ],
      "children": [
        {"name": "combo", "components": [{"type": "SkeletonAnimation"}]},
        {"name": "redbagAnim"}, {"name": "Home"},
        {"name": "Scores", "children": [{"name": "Item"}]},
        {"name": "Rise", "components": [{"type": "TextUp", "移动时间": 0.5, "等待时间": 2, "fontText": "Rise/Label"}],
         "children": [{"name": "Label", "components": [{"type": "Text"}]}]}
      ]})");
    std::vector<std::string> errors;
    test::LogCapture log;  // the banner has no skeleton data here
    engine::GameObject* scene = engine::TemplateInstancer::Instantiate(tpl, nullptr, errors);
    ASSERT_NE(scene, nullptr);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    auto* ctrl = scene->GetComponent<AnimCtrl>();
    EXPECT_FLOAT_EQ(ctrl->redbagMoveSpeed, 250);
    EXPECT_EQ(ctrl->flyScoreItem.Get(), scene->transform()->Find("Scores/Item")->gameObject());
    // The template gives AnimCtrl no value for combo or redbagAnim; both are found through
    // children of the same name. flyScoreItem shows the other way, where an explicit path leads to
    // a nested child called Item.
    EXPECT_EQ(ctrl->combo.Get(), scene->transform()->Find("combo")->GetComponent<engine::SkeletonAnimation>())
        << "bound by name by default";
    EXPECT_EQ(ctrl->redbagAnim.Get(), scene->transform()->Find("redbagAnim"));
    auto* gravity = scene->GetComponent<GravitySystem>();
    EXPECT_EQ(gravity->type, GravitySystemLimitType::LimitXY);
    EXPECT_FLOAT_EQ(gravity->m_g, 2.5f);
    EXPECT_TRUE(gravity->isSetSpeed);
    EXPECT_EQ(gravity->m_gravityPoint.Get(), scene->transform()->Find("Home"));
    auto* player = scene->GetComponent<animalTools>();
    // The path names an object, but the field receives the SkeletonAnimation component on it, the
    // same one that AnimCtrl found by name.
    EXPECT_EQ(player->animal, ctrl->combo);
    EXPECT_EQ(player->loop, animalLoopType::loop);
    EXPECT_NE(scene->GetComponent<ballObj>(), nullptr);
    auto* rise = scene->transform()->Find("Rise")->GetComponent<TextUp>();
    EXPECT_FLOAT_EQ(rise->移动时间, 0.5f);
    EXPECT_FLOAT_EQ(rise->等待时间, 2);
    EXPECT_NE(rise->fontText, nullptr);
}

TEST_F(SceneAnimComponentsTest, ACopyKeepsTheSettingsAndPointsIntoItself) {
    auto tpl = nlohmann::json::parse(R"({
      "name": "Scene", "components": [{"type": "AnimCtrl", "redbagMoveSpeed": 250}],
      "children": [{"name": "guideAnim"}, {"name": "flyScoreItem"}]})");
    std::vector<std::string> errors;
    engine::GameObject* scene = engine::TemplateInstancer::Instantiate(tpl, nullptr, errors);
    ASSERT_NE(scene, nullptr);
    // The original's pool is filled before cloning, so the empty pool found on the copy cannot
    // come from an original that had none.
    scene->GetComponent<AnimCtrl>()->InitFlyScorePool();
    engine::GameObject* copy = engine::GameObject::Instantiate(*scene);
    auto* copied = copy->GetComponent<AnimCtrl>();
    EXPECT_FLOAT_EQ(copied->redbagMoveSpeed, 250);
    // The lookup runs in the copy's own hierarchy. A reference carried over unchanged would still
    // lead to the original's child and fail here.
    EXPECT_EQ(copied->guideAnim.Get(), copy->transform()->Find("guideAnim")->gameObject());
    EXPECT_EQ(copied->flyScoreItem.Get(), copy->transform()->Find("flyScoreItem")->gameObject());
    EXPECT_FALSE(copied->m_flyScorePool.has_value()) << "a copy fills its own pools";
}

}  // namespace
}  // namespace zumzum
