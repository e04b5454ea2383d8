/*
 * Checks the test of a template's shape that runs before anything is built from it. Problem
 * returns the fault as text, or empty text for a template it accepts. Instantiate must report that
 * same text as its only error, return null and leave the scene without objects. The depth cases
 * use generated chains of nodes, one just past the limit and one far past it.
 */
#include "engine/assets/TemplateShape.h"

#include <gtest/gtest.h>

#include "engine/assets/TemplateInstancer.h"
#include "engine/core/World.h"
#include "support/EngineTest.h"
#include "support/ReadableName.h"

namespace {

using nlohmann::json;

// A chain of `levels` nodes named N, each the only child of the one before; parsed, as the parser nests
// without recursing.
json Chain(int levels) {
    std::string text;
    // Starts at 1 because the innermost node is written separately: Chain(1) is just that node,
    // and Chain(3) opens and closes two nodes around it.
    for (int i = 1; i < levels; ++i)
        text += R"({"name": "N", "children": [)";
    text += R"({"name": "N"})";
    for (int i = 1; i < levels; ++i)
        text += "]}";
    return json::parse(text);
}

// The path of the deepest node a template may hold in Chain.
std::string DeepestPath() {
    std::string path = "N";
    // With a limit of 64 the path is 64 names joined by 63 slashes.
    for (int i = 1; i < engine::TemplateShape::kMaxDepth; ++i)
        path += "/N";
    return path;
}

struct ShapeCase {
    const char* what;
    json tpl;
    std::string problem;
};

// GoogleTest finds this through argument-dependent lookup and prints the short label for a failing
// case instead of the contents of the struct.
void PrintTo(const ShapeCase& c, std::ostream* out) {
    *out << c.what;
}

class TemplateShapeFaults : public zumzum::test::EngineTest,
                            public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(TemplateShapeFaults, AreRefusedBeforeAnyNodeIsBuilt) {
    EXPECT_EQ(engine::TemplateShape::Problem(GetParam().tpl), GetParam().problem);
    std::vector<std::string> errors;
    EXPECT_EQ(engine::TemplateInstancer::Instantiate(GetParam().tpl, nullptr, errors), nullptr);
    EXPECT_EQ(errors, std::vector<std::string>{GetParam().problem});
    // An empty scene shows that the refusal came before the first node, not that a half-built tree
    // was left behind.
    EXPECT_TRUE(engine::World::Current().activeScene()->GetRootGameObjects().empty());
    // A refusal must not leave the world marked as instancing, a state that would outlast the
    // call.
    EXPECT_FALSE(engine::World::Current().IsInstancing());
}

// In nlohmann's brace lists, items that are all pairs starting with text make an object and
// anything else makes an array, so {{"type", "Image"}} is an object and breaks the list rule. A
// child whose name is unusable is reported under its parent's path.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateShapeFaults,
    ::testing::Values(
        ShapeCase{"not an object", json::array({1}), "a template must be a JSON object"},
        ShapeCase{"a name that is a number", {{"name", 5}}, "the template's name is not text"},
        ShapeCase{"a child's name that is a list",
                  {{"name", "Root"}, {"children", {{{"name", "A"}}, {{"name", json::array()}}}}},
                  "Root: a child's name is not text"},
        ShapeCase{"a component type that is a number",
                  {{"name", "Root"},
                   {"children", {{{"name", "A"}, {"components", {{{"type", "Image"}}, {{"type", 3}}}}}}}},
                  "Root/A: a component type is not text"},
        ShapeCase{"a transform type that is not text",
                  {{"name", "Root"}, {"transform", {{"type", false}}}},
                  "Root: the transform type is not text"},
        ShapeCase{"components that are not a list",
                  {{"name", "Root"}, {"components", {{"type", "Image"}}}},
                  "Root: \"components\" is not a list"},
        ShapeCase{"children that are not a list",
                  {{"name", "Root"}, {"children", "A"}},
                  "Root: \"children\" is not a list"},
        ShapeCase{"children nested one level too deep", Chain(engine::TemplateShape::kMaxDepth + 1),
                  DeepestPath() + ": children nested deeper than 64 levels"}),
    [](const auto& info) { return zumzum::test::ReadableName(info.param.what); });

// The limit itself is allowed: 64 levels pass here, while 65 are refused above. A missing name is
// accepted, unlike one that is not text.
TEST(TemplateShape, AcceptsChildrenUpToTheDepthLimitAndNodesWithoutNames) {
    EXPECT_EQ(engine::TemplateShape::Problem(Chain(engine::TemplateShape::kMaxDepth)), "");
    EXPECT_EQ(engine::TemplateShape::Problem(json::object()), "");
}

// The path reported is the same as for 65 levels, so the walk has to stop at the limit and not
// follow the chain down.
TEST(TemplateShape, RefusesAChainFarDeeperThanTheStackWouldHold) {
    EXPECT_EQ(engine::TemplateShape::Problem(Chain(100000)),
              DeepestPath() + ": children nested deeper than 64 levels");
}

}  // namespace
