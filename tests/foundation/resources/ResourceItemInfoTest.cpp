// Index rows built from asset paths, and the item list of an older folder row.
#include "foundation/resources/ResourceItemInfo.h"

#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "foundation/resources/ResolveResourcesFolderTxt.h"

namespace zumzum::test {
namespace {

// Checks the index row that ResourceItemInfo derives from an asset's path, and the item list that
// ResolveResourcesFolderTxt splits from an older row. The folders above the file supply type and
// folder name, the file name supplies the id, and the row's text line is made only when the file
// exists and the path is deep enough. The row tests therefore write real files under a scratch
// data folder first.
TEST(ResourceItemInfoTest, ARowFollowsTheFoldersOfItsPath) {
    ScratchFolder scratch;
    const std::string data = (scratch.Path() / "Assets").string();
    struct Case {
        std::string file;
        std::string id, type, crateonName, atlas, datalithPath;
    };
    // The second case shows that only the last extension is cut and a hyphen becomes an
    // underscore: Panel-Home.prefab.json gives Panel_Home.prefab. The third takes the atlas from
    // the enclosing folder without its extension, and the fourth is the atlas file itself, whose
    // own name fills id, folder and atlas.
    const Case cases[] = {
        {"Res/Sprite/Sprite_BG/Bg22.png", "Bg22", "Sprite", "Sprite_BG", "", "AbIndex/Sprite_BG"},
        {"Res/Stamplets/Stamplets_Panel/Panel-Home.prefab.json", "Panel_Home.prefab", "Stamplets",
         "Stamplets_Panel", "", "AbIndex/Stamplets_Panel"},
        {"Res/SpriteAtlas/SpriteAtlas_Vorn_UI.spriteatlas/btn_blue.png", "btn_blue", "SpriteAtlas",
         "SpriteAtlas_Vorn_UI", "SpriteAtlas_Vorn_UI", "AbIndex/SpriteAtlas_Vorn_UI"},
        {"Res/SpriteAtlas/SpriteAtlas_Vorn.spriteatlas", "SpriteAtlas_Vorn", "SpriteAtlas",
         "SpriteAtlas_Vorn", "SpriteAtlas_Vorn", "AbIndex/SpriteAtlas_Vorn"},
    };
    for (const Case& c : cases) {
        // The content does not matter, but the file has to exist, because a missing one leaves the
        // row empty.
        WriteFile(data + "/" + c.file, "x");
        ResourceItemInfo row(data + "/" + c.file, data);
        EXPECT_EQ(row.id, c.id) << c.file;
        EXPECT_EQ(row.type, c.type) << c.file;
        EXPECT_EQ(row.CrateonName, c.crateonName) << c.file;
        EXPECT_EQ(row.atlas, c.atlas) << c.file;
        EXPECT_EQ(row.DatalithPath, c.datalithPath) << c.file;
    }
    // Uses the file that the first case wrote.
    ResourceItemInfo row(data + "/Res/Sprite/Sprite_BG/Bg22.png", data);
    EXPECT_EQ(row.lineInfo,
              "{{type = Sprite},{id = Bg22},{CrateonName = Sprite_BG},{atlas = },{DatalithPath = "
              "AbIndex/Sprite_BG}}");
}

TEST(ResourceItemInfoTest, AMissingFileOrAShortPathGivesNoLine) {
    ScratchFolder scratch;
    const std::string data = (scratch.Path() / "Assets").string();
    ResourceItemInfo missing(data + "/Res/Sprite/Sprite_BG/none.png", data);
    EXPECT_EQ(missing.id, "");
    EXPECT_EQ(missing.DatalithPath, "");
    EXPECT_EQ(missing.lineInfo, "");

    // The file lies directly in the data folder, so that folder's own name, Assets, is taken as
    // CrateonName and no level is left for the type. The id is still filled in, but no line is
    // made.
    WriteFile(data + "/top.txt", "x");
    ResourceItemInfo shallow(data + "/top.txt", data);
    EXPECT_EQ(shallow.id, "top");
    EXPECT_EQ(shallow.CrateonName, "Assets");
    EXPECT_EQ(shallow.type, "");
    EXPECT_EQ(shallow.lineInfo, "");
}

TEST(ResolveResourcesFolderTxtTest, ItemNamesAreReadOnceAndHandedOutAsCopies) {
    StringDictionary row;
    row.Set("id", "Login");
    // The empty part between the two commas is kept as an item, so positions in the list stay
    // intact.
    row.Set("ItemName", "a,,b");
    ResolveResourcesFolderTxt folder(row);
    std::vector<std::string> items = folder.ItemName();
    EXPECT_EQ(items, (std::vector<std::string>{"a", "", "b"}));
    // Neither emptying the returned list nor changing the source text afterwards alters the next
    // answer: the first call stores the split list and each call returns a copy.
    items.clear();
    folder.info.Set("ItemName", "changed");
    EXPECT_EQ(folder.ItemName(), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(folder.isitemName);
    EXPECT_TRUE(ResolveResourcesFolderTxt(StringDictionary{}).ItemName().empty());
}

}  // namespace
}  // namespace zumzum::test
