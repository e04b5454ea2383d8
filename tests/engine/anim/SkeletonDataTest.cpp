/*
 * Checks how SkeletonData::FromFields turns parsed JSON into animations, bones and skins, and how
 * it refuses bad fields. The first test reads the sample skeleton, the second feeds one broken
 * description after another and compares the text of the std::invalid_argument thrown. Lookups by
 * an unknown name give null rather than an exception.
 */
#include "engine/anim/SkeletonData.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "SkeletonFixture.h"

namespace {

using engine::SkeletonData;

TEST(SkeletonDataTest, AnimationsBonesAndSkinsComeFromTheFields) {
    auto data = zumzum::test::SampleSkeleton();
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(data->animations().size(), 3u);
    const engine::AnimationClip* attack = data->FindAnimation("attack");
    ASSERT_NE(attack, nullptr);
    EXPECT_FLOAT_EQ(attack->length(), 0.75f);
    EXPECT_EQ(attack->events()[1].functionName, "hit");
    EXPECT_EQ(data->FindAnimation("walk"), nullptr);
    EXPECT_EQ(data->bones()[0].position, engine::Vector2(0, 0.5f));
    EXPECT_EQ(*data->SkinSprite("gold"), "piece_gold");
    // The sample lists only "gold" under its skins; "default" comes from the top-level "sprite"
    // field.
    EXPECT_EQ(*data->SkinSprite("default"), "piece");
    EXPECT_EQ(data->SkinSprite("silver"), nullptr);
}

TEST(SkeletonDataTest, MalformedFieldsAreRefusedWithTheReason) {
    // Pairs of a JSON text and a piece of the message it must cause. The texts are well-formed
    // JSON, so the refusal comes from FromFields and not from the parser.
    const char* cases[][2] = {
        {R"([])", "not an object"},
        {R"({"animations": {}})", "\"animations\" is not a list"},
        {R"({"animations": [{"length": 1}]})", "animation without a name"},
        {R"({"animations": [{"name": "a", "length": 1}, {"name": "a", "length": 2}]})", "given twice"},
        {R"({"animations": [{"name": "a", "length": -1}]})", "animation 'a'"},
        {R"({"animations": [{"name": "a", "length": 1, "frames": [{"scale": "big"}]}]})", "malformed frame"},
        {R"({"bones": [{"name": "b", "x": "left"}]})", "bad x"},
        {R"({"skins": {"gold": 3}})", "skin 'gold'"},
    };
    for (const auto& [text, reason] : cases) {
        // Returning normally counts as a failure. A parse error from the JSON library isn't an
        // std::invalid_argument, so a typo in the table can't pass as a refusal.
        try {
            SkeletonData::FromFields(nlohmann::json::parse(text));
            ADD_FAILURE() << "accepted " << text;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
        }
    }
}

}  // namespace
