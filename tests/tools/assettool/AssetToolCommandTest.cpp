// zumzum-assettool's runs on real PNG files and the panel template output.
#include "tools/assettool/AssetToolCommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TempDir.h"
#include "tools/assettool/PictureFile.h"

namespace zumzum {
namespace {

// The framework builds a new fixture for each test, so the folder and both streams start out empty
// and no output carries over. Png writes its pictures into that folder, and the tests then pass
// the paths to a command and load the results again.
class AssetToolCommandTest : public ::testing::Test {
  protected:
    // A PNG of the given size, opaque where x + y is even, with a half-transparent corner.
    std::string Png(const std::string& name, int width, int height) {
        Bitmap picture = Bitmap::Blank(width, height);
        // Four bytes make a pixel and the one at offset 3 is its alpha, so just the alpha is set
        // here.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.pixels[(static_cast<size_t>(y) * width + x) * 4 + 3] = (x + y) % 2 == 0 ? 255 : 0;
        // Overwrites the alpha of pixel (0, 0). As 128 occurs nowhere else, the tests can find
        // where this corner went.
        picture.pixels[3] = 128;
        const std::string path = (dir / name).string();
        EXPECT_TRUE(PictureFile::SavePng(picture, path));
        return path;
    }

    test::TempDir dir;
    std::ostringstream out, err;
};

TEST_F(AssetToolCommandTest, Pad4RewritesOnlyPicturesThatNeedIt) {
    const std::string odd = Png("odd.png", 30, 17);
    const std::string even = Png("even.png", 8, 8);
    // Taken before the run, so a rewrite of the file, even with equal contents, can show as a
    // changed time.
    const auto evenTime = std::filesystem::last_write_time(even);
    EXPECT_EQ(AssetToolCommand::Pad4({odd, even}, out, err), 0) << err.str();
    const std::optional<Bitmap> padded = PictureFile::Load(odd);
    ASSERT_TRUE(padded);
    // Both sides go up to the next multiple of 4. The 2 spare columns are split evenly and the 3
    // spare rows put 1 above, which moves the corner to (1, 1).
    EXPECT_EQ(padded->width, 32);
    EXPECT_EQ(padded->height, 20);
    EXPECT_EQ(padded->Alpha(1, 1), 128) << "the source's corner at offset (1, 1), alpha kept";
    EXPECT_EQ(padded->Alpha(0, 0), 0);
    EXPECT_EQ(std::filesystem::last_write_time(even), evenTime);
    EXPECT_NE(out.str().find("30x17 -> 32x20"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("even.png"), std::string::npos);
}

TEST_F(AssetToolCommandTest, Centre4PutsEveryPictureOnTheCommonSize) {
    const std::string wide = Png("wide.png", 10, 8);
    const std::string tall = Png("tall.png", 7, 12);
    // The largest width is 10 and the largest height 12. Raised to multiples of 4 this gives 12 by
    // 12 for both pictures, though neither had that size.
    EXPECT_EQ(AssetToolCommand::Centre4({wide, tall}, out, err), 0) << err.str();
    for (const std::string& path : {wide, tall}) {
        const std::optional<Bitmap> picture = PictureFile::Load(path);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, 12) << path;
        EXPECT_EQ(picture->height, 12) << path;
    }
}

TEST_F(AssetToolCommandTest, AFileThatIsNoPictureFailsTheRunAndIsLeftAlone) {
    const std::string text = (dir / "notes.png").string();
    std::ofstream(text) << "not a picture";
    const std::string odd = Png("odd.png", 5, 5);
    // The unreadable file comes first on purpose: the second one is padded only if the run goes on
    // after a failure.
    EXPECT_EQ(AssetToolCommand::Pad4({text, odd}, out, err), 1);
    EXPECT_NE(err.str().find("notes.png"), std::string::npos);
    EXPECT_EQ(PictureFile::Load(odd)->width, 8) << "the readable picture is still padded";
    std::ifstream kept(text);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "not a picture");
}

TEST_F(AssetToolCommandTest, PanelTemplateWritesFourFilesAndRefusesANameThatIsNoIdentifier) {
    const std::string folder = (dir / "out").string();
    EXPECT_EQ(AssetToolCommand::PanelTemplate("PanelShop", folder, out, err), 0) << err.str();
    for (const char* file : {"PanelShop.h", "PanelShop.cpp", "PanelShopEvent.cpp", "PanelShopBtn.cpp"})
        EXPECT_TRUE(std::filesystem::exists(dir / "out" / file)) << file;
    EXPECT_EQ(AssetToolCommand::PanelTemplate("../Escape", folder, out, err), 1);
    // Joined to the output folder, that name would point to its parent, so this is where a stray
    // file would appear.
    EXPECT_FALSE(std::filesystem::exists(dir / "Escape.h"));
}

}  // namespace
}  // namespace zumzum
