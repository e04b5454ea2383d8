// The resource index: resolved once from the built-in "Resource", exact ids, later rows winning, and a
// resolution that stops at a row it cannot store and is tried again.
#include "foundation/resources/ResourceInfo.h"

#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "foundation/resources/ResourceType.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

using ResourceInfoTest = ResourceTest;

// Checks how index rows are read into the static list, when that reading counts as finished, and
// how a row's type text becomes a kind. A lookup resolves the index first if the flag isReslove is
// still false, then compares ids exactly. The flag turns true only after a complete pass, so a
// missing index or a bad row leaves it false and the next lookup tries again. The fixture clears
// list and flag, so each test writes its index before its first lookup.
TEST_F(ResourceInfoTest, LaterRowWinsAndIdsCompareExactly) {
    WriteIndex({{"drop_health", "Stamplets", "Stamplets_gamescene_stageDrop"},
                {"Bg22", "Sprite", "Sprite_BG"},
                {"drop_health", "FBX", "FBX_Drops"}});
    LogCapture log;
    std::shared_ptr<const ResourceInfo> row = ResourceInfo::GetId("drop_health");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->type, "FBX");
    EXPECT_EQ(row->DatalithPath, "AbIndex/FBX_Drops");
    EXPECT_EQ(ResourceInfo::GetId("drop_Health"), nullptr);
    EXPECT_EQ(ResourceInfo::GetId("Drop_health"), nullptr);
    EXPECT_EQ(ResourceInfo::GetId(""), nullptr);
    EXPECT_TRUE(log.lines.empty()) << "a missing id is no message of the index";
    EXPECT_TRUE(ResourceInfo::isReslove);

    // The third row replaces the first one's value but not its position, so drop_health still
    // comes before Bg22.
    std::vector<std::string> order;
    for (const auto& [id, stored] : ResourceInfo::ListDic)
        order.push_back(id);
    EXPECT_EQ(order, (std::vector<std::string>{"drop_health", "Bg22"})) << "a replaced id keeps its place";
    // Lookups hand out the shared row and not a copy, so the pointers are equal.
    EXPECT_EQ(ResourceInfo::GetId("drop_health"), row) << "the stored row itself";
}

// The second row has no id. The first lookup stores Bg22 and stops there; the lookup of logo
// starts over, stores Bg22 again under the same key and stops at the same row, so logo is not
// reached and the list keeps one entry.
TEST_F(ResourceInfoTest, ARowThatCannotBeStoredStopsTheResolutionUntilTheNextLookup) {
    Write("Resource.json", R"({"type": "Resource", "fields": {"m_sheet1": [
        {"id": "Bg22", "type": "Sprite", "DatalithPath": "AbIndex/Sprite_BG"},
        {"type": "Sprite", "DatalithPath": "AbIndex/Sprite_BG"},
        {"id": "logo", "type": "Sprite", "DatalithPath": "AbIndex/Sprite_BG"}]}})");
    EXPECT_NE(ResourceInfo::GetId("Bg22"), nullptr) << "rows before the failure stay";
    EXPECT_EQ(ResourceInfo::GetId("logo"), nullptr);
    EXPECT_FALSE(ResourceInfo::isReslove);
    EXPECT_EQ(ResourceInfo::ListDic.size(), 1u) << "a retry stores the same rows again";
}

// Both lookups try to resolve, as the flag stays false, but the resource store reports the missing
// object only the first time.
TEST_F(ResourceInfoTest, AMissingIndexResolvesNothingAndIsTriedAgain) {
    LogCapture log;
    EXPECT_EQ(ResourceInfo::GetId("Bg22"), nullptr);
    EXPECT_EQ(ResourceInfo::GetId("Bg22"), nullptr);
    EXPECT_FALSE(ResourceInfo::isReslove);
    EXPECT_EQ(log.lines.size(), 1u) << "the store reports the missing object once";
}

// The comparison is exact: "sprite" differs in case and "Material" lacks the final s, so both give
// None, as does the text "None" itself.
TEST(ResourceTypeText, OnlyTheExactMemberNamesSelectAKind) {
    const std::pair<const char*, ResourceType> cases[] = {
        {"Font", ResourceType::Font},
        {"Stamplets", ResourceType::Stamplets},
        {"Sprite", ResourceType::Sprite},
        {"FBX", ResourceType::FBX},
        {"Datalith", ResourceType::Datalith},
        {"ExternalBehaviorTree", ResourceType::ExternalBehaviorTree},
        {"TextAsset", ResourceType::TextAsset},
        {"SpriteAtlas", ResourceType::SpriteAtlas},
        {"Materials", ResourceType::Materials},
        {"AnimationClip", ResourceType::AnimationClip},
        {"AudioClip", ResourceType::AudioClip},
        {"sprite", ResourceType::None},
        {"Material", ResourceType::None},
        {"None", ResourceType::None},
        {"", ResourceType::None},
    };
    for (const auto& [text, kind] : cases) {
        EXPECT_EQ(ResourceTypeOfText(text), kind) << text;
        // Several texts share the kind None, so only the real kinds can be turned back into the
        // text they came from.
        if (kind != ResourceType::None) {
            EXPECT_EQ(ToString(kind), text);
        }
    }
    // Pins the numeric values at both ends, so inserting or reordering kinds shows up here.
    EXPECT_EQ(static_cast<int>(ResourceType::None), -1);
    EXPECT_EQ(static_cast<int>(ResourceType::AudioClip), 10);
}

}  // namespace
}  // namespace zumzum::test
