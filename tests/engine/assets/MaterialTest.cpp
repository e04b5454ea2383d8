/*
 * Parses material descriptions, which are lists of flag names, and checks that a malformed one
 * gives null plus a single log line naming its origin.
 */
#include "engine/assets/Material.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace engine {
namespace {

TEST(MaterialTest, ADescriptionListsItsFlags) {
    auto material = Material::Parse(R"({"flags": ["grey", "flowingLight"]})", "UI_Gray", "UI_Gray.json");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name(), "UI_Gray");
    EXPECT_TRUE(material->HasFlag("grey"));
    EXPECT_TRUE(material->HasFlag("flowingLight"));
    // Flags are compared with their case, unlike asset names in a pack.
    EXPECT_FALSE(material->HasFlag("Grey"));
    auto plain = Material::Parse(R"({"flags": []})", "plain", "plain.json");
    // An empty list is a valid material without flags, whereas "{}", with no list at all, is
    // refused below.
    ASSERT_NE(plain, nullptr);
    EXPECT_TRUE(plain->flags().empty());
}

TEST(MaterialTest, MalformedDescriptionsAreRefusedWithTheirOrigin) {
    // Besides a list of the wrong type, a single flag that is empty or not a string spoils the
    // whole description.
    const char* texts[] = {"", "[]", "{}", R"({"flags": "grey"})", R"({"flags": [1]})", R"({"flags": [""]})"};
    for (const char* text : texts) {
        zumzum::test::LogCapture log;
        EXPECT_EQ(Material::Parse(text, "m", "Materials/m.json"), nullptr) << text;
        ASSERT_EQ(log.lines.size(), 1u) << text;
        EXPECT_TRUE(log.Contains("Materials/m.json")) << text;
    }
}

}  // namespace
}  // namespace engine
