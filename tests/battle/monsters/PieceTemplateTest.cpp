// A piece template binds its references by name, and the pool's copies of it bind to their own nodes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/BattleFixture.h"
#include "engine/assets/TemplateInstancer.h"

namespace zumzum::test {
namespace {

// Only redbag is named in the component. The other references get no entry and must be found by
// nodes that carry the names of the fields, including hpLabel and HpProgress one level down under
// hpBar. Renaming a node here breaks its binding.
const char* const kPieceTemplate = R"({
  "name": "monster_test",
  "transform": {"type": "RectTransform"},
  "components": [{"type": "ChessObj", "redbag": "Redbag"}],
  "children": [
    {"name": "shadow", "transform": {"type": "RectTransform"}},
    {"name": "hpBar", "transform": {"type": "RectTransform"},
     "children": [{"name": "hpLabel", "transform": {"type": "RectTransform"}, "components": [{"type": "Text"}]},
                  {"name": "HpProgress", "transform": {"type": "RectTransform"}, "components": [{"type": "Image"}]}]},
    {"name": "bossGo", "transform": {"type": "RectTransform"}},
    {"name": "Redbag", "transform": {"type": "RectTransform"}}
  ]
})";

class PieceTemplateTest : public BattleTest {};

TEST_F(PieceTemplateTest, ReferencesBindByNameAndFollowEachCopy) {
    std::vector<std::string> errors;
    engine::GameObject* original = engine::TemplateInstancer::Instantiate(
        nlohmann::json::parse(kPieceTemplate), board->transform(), errors);
    ASSERT_NE(original, nullptr);
    // Comparing with an empty list, instead of asking for emptiness, prints the messages
    // themselves when the template fails to load.
    EXPECT_EQ(errors, std::vector<std::string>{});
    // Copied from an original that is already bound. References copied as they are would still
    // lead to the original's nodes, so the loop looks up each node below the object's own root.
    engine::GameObject* copy = engine::GameObject::Instantiate(*original, board->transform());
    for (engine::GameObject* go : {original, copy}) {
        auto* piece = go->GetComponent<ChessObj>();
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->hpLabel.Get(), go->transform()->Find("hpBar/hpLabel")->GetComponent<engine::Text>());
        EXPECT_EQ(piece->HpProgress.Get(),
                  go->transform()->Find("hpBar/HpProgress")->GetComponent<engine::Image>());
        EXPECT_EQ(piece->shadow.Get(), go->transform()->Find("shadow")->gameObject());
        EXPECT_EQ(piece->bossGo.Get(), go->transform()->Find("bossGo")->gameObject());
        EXPECT_EQ(piece->redbag.Get(), go->transform()->Find("Redbag"));
    }
    auto* piece = copy->GetComponent<ChessObj>();
    // 1000 hit points times the factor 1.5 give the 1500 on the label. Being a boss swaps the
    // shadow for the boss node.
    piece->UpdateItem(Row({.id = 2001, .size = "2x2", .isBoss = 1, .hpFactor = 1.5f}), 1000, {1, 2});
    EXPECT_FALSE(copy->transform()->Find("hpBar")->gameObject()->activeSelf())
        << "the bar is hidden at binding";
    EXPECT_FALSE(piece->shadow->activeSelf());
    EXPECT_TRUE(piece->bossGo->activeSelf());
    EXPECT_EQ(piece->hpLabel->text(), "1500");
    EXPECT_EQ(piece->HpProgress->fillAmount(), 1.0f);
    // 1500 - 600 = 900, and 900 / 1500 fills the bar to 0.6.
    piece->Damage(600, DamageType::Common);
    EXPECT_EQ(piece->hpLabel->text(), "900");
    EXPECT_FLOAT_EQ(piece->HpProgress->fillAmount(), 0.6f);
    EXPECT_EQ(original->GetComponent<ChessObj>()->hpLabel->text(), "") << "the original is untouched";
    EXPECT_EQ(copy->transform()->GetSiblingIndex(), 1) << "a bound piece is its parent's second child";
}

}  // namespace
}  // namespace zumzum::test
