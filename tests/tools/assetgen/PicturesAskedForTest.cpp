// Every picture id the game asks for, found where it asks (the templates' sprite fields, the tables'
// icon columns, the ids the code names, the avatar's clips), resolves to a picture in the built assets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "EquipInfo.gen.h"
#include "foundation/resources/LoadManager.h"
#include "foundation/resources/ResourceFixture.h"
#include "tools/assetgen/AnimationRecipes.h"
#include "ui/panels/PanelPause.h"

namespace zumzum::test {
namespace {

namespace fs = std::filesystem;

const fs::path kSource = ZUMZUM_SOURCE_DIR;

void SpritesOfTemplate(const nlohmann::json& node, std::set<std::string>& ids) {
    if (!node.is_object()) return;
    for (const auto& component : node.value("components", nlohmann::json::array()))
        for (const char* field : {"m_Sprite", "sprite", "m_Texture", "texture"})
            if (component.contains(field) && component[field].is_string() &&
                !component[field].get<std::string>().empty())
                ids.insert(component[field].get<std::string>());
    for (const auto& child : node.value("children", nlohmann::json::array()))
        SpritesOfTemplate(child, ids);
}

// The cells under the icon columns of the table sheets (line 2 names the fields, rows start at line 4).
void IconsOfTables(std::set<std::string>& ids) {
    const std::set<std::string> iconColumns = {"m_Icon", "m_Bg", "m_BgIcon", "m_TypeBgIcon", "m_LvBgIcon"};
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "assets" / "tables")) {
        // The ball table's m_Icon names the ball's look template, not a picture.
        if (entry.path().extension() != ".csv" || entry.path().parent_path().filename() == "BallData")
            continue;
        std::ifstream file(entry.path());
        std::vector<std::vector<std::string>> rows;
        for (std::string line; std::getline(file, line);) {
            std::vector<std::string> cells;
            std::string cell;
            bool quoted = false;
            for (char c : line) {
                if (c == '"')
                    quoted = !quoted;
                else if (c == ',' && !quoted)
                    cells.push_back(std::exchange(cell, {}));
                else if (c != '\r')
                    cell += c;
            }
            cells.push_back(cell);
            rows.push_back(cells);
        }
        if (rows.size() < 4) continue;
        for (std::size_t column = 0; column < rows[1].size(); ++column) {
            if (!iconColumns.contains(rows[1][column])) continue;
            for (std::size_t row = 3; row < rows.size(); ++row)
                if (column < rows[row].size() && !rows[row][column].empty()) ids.insert(rows[row][column]);
        }
    }
}

std::set<std::string> AskedFor() {
    std::set<std::string> ids;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "assets" / "Res" / "Stamplets"))
        if (entry.path().extension() == ".json") {
            std::ifstream file(entry.path());
            SpritesOfTemplate(nlohmann::json::parse(file, nullptr, false), ids);
        }
    IconsOfTables(ids);
    ids.insert(std::string(PanelPause::kSoundOn));
    ids.insert(std::string(PanelPause::kSoundOff));
    for (std::string_view id : EquipInfo::SpriteTypeArr)
        if (!id.empty()) ids.insert(std::string(id));
    for (std::string_view id : EquipInfo::SpriteBgArr)
        if (!id.empty()) ids.insert(std::string(id));
    for (const AnimationRecipe& clip : AnimationRecipes::AvatarClips())
        for (const engine::AnimationFrame& frame : clip.frames)
            if (!frame.sprite.empty()) ids.insert(frame.sprite);
    return ids;
}

class PicturesAskedForTest : public ResourceTest {
  protected:
    void SetUp() override {
        ResourceTest::SetUp();
        BuiltInResources::UseRoot(engine::ResourceStore::DefaultRoot());
    }
};

TEST_F(PicturesAskedForTest, EveryIdTheGameAsksForHasAPicture) {
    const std::set<std::string> ids = AskedFor();
    EXPECT_GT(ids.size(), 100u) << "the search found the templates, tables and code";
    for (const std::string& id : ids) {
        if (id.starts_with("Sample")) continue;  // the samples of the asset tests, not pictures of the game
        const auto sprite = LoadManager::LoadSprite(id);
        EXPECT_NE(sprite, nullptr) << id;
    }
}

}  // namespace
}  // namespace zumzum::test
