// Every piece's collider spans its footprint but for a gap narrower than a ball: a ball that could enter the
// gap between two neighbours is caught there, its every prediction starting inside the far side.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "MonsterConfigInfo.gen.h"
#include "battle/board/GameData.h"
#include "support/GeneratedTables.h"

namespace zumzum::test {
namespace {

// Checks the shipped JSON assets in the source tree, not numbers copied into the test, so a new
// piece or stage layout is covered as soon as its file exists. CellWidths() gathers the cell sizes
// that occur, and the test then holds every piece's box collider against each of them on both
// axes. A missing asset must stop the test early, because loops over empty lists would pass
// without checking a thing.
const std::filesystem::path kSource = ZUMZUM_SOURCE_DIR;
/// The prediction casts a circle of 1.2 ball radii.
const float kBallWidth = 2 * 1.2f * GameData::ballRadius;

// With exceptions off, a missing or malformed file yields a discarded value instead of a throw;
// is_object() is false for it, which is how the test notices.
nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in, nullptr, false);
}

// Searches depth first, the node itself before its children, so the first match in file order
// wins. The result points into the caller's tree and is valid only while that tree lives; null
// means no match.
const nlohmann::json* FindNode(const nlohmann::json& node, std::string_view name) {
    if (node.value("name", "") == name) return &node;
    const auto children = node.find("children");
    if (children == node.end()) return nullptr;
    for (const nlohmann::json& child : *children)
        if (const nlohmann::json* found = FindNode(child, name)) return found;
    return nullptr;
}

/// The board's cell sizes: the board's width split into each stage layout's column count.
std::set<float> CellWidths() {
    const nlohmann::json scene = ReadJson(kSource / "assets/Res/Stamplets/Stamplets_Battle/GameScene.json");
    const nlohmann::json* board = FindNode(scene, "chess_content");
    if (board == nullptr) return {};
    const float width = (*board)["transform"]["m_SizeDelta"][0].get<float>();
    // A set, so layouts with the same column count are checked once: a width of 1080 in 6 columns
    // adds 180 however many stages use it.
    std::set<float> cells;
    for (const auto& entry :
         std::filesystem::directory_iterator(kSource / "assets/Res/Datalith/Datalith_Stage"))
        cells.insert(width / ReadJson(entry.path())["fields"]["rowCount"].get<float>());
    return cells;
}

class PieceCollidersTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { GeneratedTables::Install(); }
};

TEST_F(PieceCollidersTest, SpanTheFootprintLeavingNoGapABallFitsIn) {
    const std::set<float> cells = CellWidths();
    ASSERT_FALSE(cells.empty());
    const std::vector<MonsterConfigInfo*> rows = MonsterConfigInfo::GetAllInfo(1);
    ASSERT_FALSE(rows.empty()) << "no shipped pieces";
    for (const MonsterConfigInfo* row : rows) {
        SCOPED_TRACE(row->m_stampletName);
        const nlohmann::json piece =
            ReadJson(kSource / "assets/Res/Stamplets/Stamplets_Monsters" / (row->m_stampletName + ".json"));
        ASSERT_TRUE(piece.is_object());
        const nlohmann::json* collider = nullptr;
        // The loop must bind by reference: collider keeps the address of an element inside piece,
        // and a copy would be gone after its iteration.
        for (const nlohmann::json& component : piece["components"])
            if (component.value("type", "") == "BoxCollider2D") collider = &component;
        ASSERT_NE(collider, nullptr);
        const engine::Vector2Int footprint = row->GetSize();
        const float size[2] = {(*collider)["m_Size"][0].get<float>(), (*collider)["m_Size"][1].get<float>()};
        const int cellsAcross[2] = {footprint.x, footprint.y};
        for (float cell : cells) {
            for (int axis = 0; axis < 2; ++axis) {
                // The gap grows with the cell, so the narrowest cell tests the lower bound and the
                // widest the upper. For a footprint of 2 on cells of 180, a collider of 340 leaves
                // 360 - 340 = 20.
                const float gap = cell * static_cast<float>(cellsAcross[axis]) - size[axis];
                EXPECT_GE(gap, 0) << "axis " << axis << " overlaps the next cell of a " << cell << " board";
                EXPECT_LT(gap, kBallWidth) << "axis " << axis << " on cells of " << cell;
            }
        }
    }
}

}  // namespace
}  // namespace zumzum::test
