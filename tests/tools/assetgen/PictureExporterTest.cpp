#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/FileBytes.h"
#include "engine/assets/SpriteAtlas.h"
#include "support/LogCapture.h"
#include "support/ScratchFolder.h"
#include "tools/assetgen/PictureExporter.h"
#include "tools/assetgen/PictureIds.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace {

namespace fs = std::filesystem;
using zumzum::Picture;
using zumzum::PictureExporter;
using zumzum::PictureFolder;
using Bytes = std::vector<std::uint8_t>;

std::uint32_t BigEndianAt(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}

std::string TextOf(const fs::path& path) {
    const auto bytes = engine::FileBytes::Read(path);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::string CaseFlipped(std::string_view id) {
    std::string flipped(id);
    for (char& c : flipped)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return flipped;
}

// The whole output, written once for the suite: every file's bytes by its path under the folder.
class PictureExporterTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        scratch = new zumzum::test::ScratchFolder();
        ASSERT_TRUE(PictureExporter::WriteAll(scratch->Path() / "pictures"));
        files = ReadTree(scratch->Path() / "pictures");
        listing = nlohmann::json::parse(files.at("pictures.json"));
    }
    static void TearDownTestSuite() {
        files.clear();
        delete scratch;
        scratch = nullptr;
    }
    static std::map<std::string, Bytes> ReadTree(const fs::path& root) {
        std::map<std::string, Bytes> tree;
        for (const auto& entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file())
                tree[fs::relative(entry.path(), root).generic_string()] =
                    *engine::FileBytes::Read(entry.path());
        return tree;
    }
    static void ExpectPngOf(const Bytes& png, const Picture& picture, const std::string& file) {
        SCOPED_TRACE(file);
        ASSERT_GT(png.size(), 33u);
        EXPECT_EQ(Bytes(png.begin(), png.begin() + 8), (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
        EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
        EXPECT_EQ(BigEndianAt(png, 16), static_cast<std::uint32_t>(picture.Width()));
        EXPECT_EQ(BigEndianAt(png, 20), static_cast<std::uint32_t>(picture.Height()));
        EXPECT_EQ(png[24], 8);  // bits per channel
        EXPECT_TRUE(png[25] == 6 || png[25] == 2) << "RGBA, or RGB for an opaque picture";
    }

    static inline zumzum::test::ScratchFolder* scratch = nullptr;
    static inline std::map<std::string, Bytes> files;
    static inline nlohmann::json listing;
};

TEST_F(PictureExporterTest, TheListingNamesEveryPictureOnceWithItsFolderKindAtlasAndFile) {
    std::set<std::string> ids;
    std::size_t count = 0;
    for (const PictureFolder& folder : zumzum::kPictureFolders)
        for (std::string_view id : folder.ids) {
            ++count;
            ids.insert(std::string(id));
            SCOPED_TRACE(std::string(id));
            const nlohmann::json& entry = listing["pictures"][std::string(id)];
            ASSERT_TRUE(entry.is_object());
            EXPECT_EQ(entry["folder"], folder.name);
            const bool packed = !folder.atlas.empty();
            EXPECT_EQ(entry["kind"], packed ? "SpriteAtlas" : "Sprite");
            EXPECT_EQ(entry["atlas"], folder.atlas);
            const std::string file = entry["file"];
            const std::string atlasFolder = "SpriteAtlas/" + std::string(folder.atlas) + ".spriteatlas/";
            EXPECT_EQ(file, packed ? atlasFolder + std::string(folder.atlas) + ".spriteatlas"
                                   : "Sprite/" + std::string(folder.name) + "/" + std::string(id) + ".png");
            EXPECT_TRUE(files.contains(file));
        }
    EXPECT_EQ(count, 346u);
    EXPECT_EQ(ids.size(), count) << "an id is listed in two folders";
    EXPECT_EQ(listing["pictures"].size(), count);

    ASSERT_EQ(listing["atlases"].size(), 4u);
    for (const auto& [atlas, entry] : listing["atlases"].items()) {
        EXPECT_EQ(entry["folder"], atlas);
        EXPECT_TRUE(files.contains(entry["description"].get<std::string>())) << atlas;
        EXPECT_TRUE(files.contains(entry["picture"].get<std::string>())) << atlas;
    }
}

TEST_F(PictureExporterTest, NothingIsWrittenBeyondTheListedFiles) {
    std::set<std::string> expected{"pictures.json"};
    for (const auto& [id, entry] : listing["pictures"].items())
        expected.insert(entry["file"].get<std::string>());
    for (const auto& [atlas, entry] : listing["atlases"].items())
        expected.insert(entry["picture"].get<std::string>());
    std::set<std::string> written;
    std::size_t totalBytes = 0;
    for (const auto& [file, bytes] : files) {
        written.insert(file);
        totalBytes += bytes.size();
    }
    EXPECT_EQ(written, expected);
    EXPECT_LT(totalBytes, 15u * 1024 * 1024);
}

TEST_F(PictureExporterTest, SinglePicturesArePngFilesOfTheirRecipesSize) {
    for (const PictureFolder& folder : zumzum::kPictureFolders) {
        if (!folder.atlas.empty()) continue;
        for (std::string_view id : folder.ids) {
            const std::string file = "Sprite/" + std::string(folder.name) + "/" + std::string(id) + ".png";
            ExpectPngOf(files.at(file), PictureExporter::Paint(folder, id), file);
        }
    }
}

TEST_F(PictureExporterTest, EveryAtlasDescriptionFindsEachOfItsPicturesOnTheSheet) {
    for (const PictureFolder& folder : zumzum::kPictureFolders) {
        if (folder.atlas.empty()) continue;
        SCOPED_TRACE(std::string(folder.atlas));
        const std::string base =
            "SpriteAtlas/" + std::string(folder.atlas) + ".spriteatlas/" + std::string(folder.atlas);
        zumzum::test::LogCapture log;
        const auto atlas = engine::SpriteAtlas::Parse(
            TextOf(scratch->Path() / "pictures" / (base + ".spriteatlas")), base + ".spriteatlas");
        ASSERT_NE(atlas, nullptr) << (log.lines.empty() ? "" : log.lines[0].text);
        EXPECT_EQ(atlas->Picture(), base + ".png");
        ASSERT_EQ(atlas->Sprites().size(), folder.ids.size());

        const zumzum::AtlasSheet sheet = PictureExporter::SheetOf(folder);
        ExpectPngOf(files.at(base + ".png"), sheet.Sheet(), base + ".png");
        std::vector<engine::Rect> areas;
        for (std::string_view id : folder.ids) {
            SCOPED_TRACE(std::string(id));
            const engine::Sprite* sprite = atlas->FindSprite(CaseFlipped(id));
            ASSERT_NE(sprite, nullptr);
            EXPECT_EQ(sprite->name, id);
            ASSERT_TRUE(sprite->rect.has_value());
            const engine::Rect area = *sprite->rect;
            EXPECT_GE(area.x, 0);
            EXPECT_GE(area.y, 0);
            EXPECT_LE(area.x + area.width, sheet.Sheet().Width());
            EXPECT_LE(area.y + area.height, sheet.Sheet().Height());
            for (const engine::Rect& earlier : areas)
                EXPECT_FALSE(area.x < earlier.x + earlier.width && earlier.x < area.x + area.width &&
                             area.y < earlier.y + earlier.height && earlier.y < area.y + area.height);
            areas.push_back(area);

            const Picture alone = PictureExporter::Paint(folder, id);
            const zumzum::PixelRect place{static_cast<int>(area.x), static_cast<int>(area.y),
                                          static_cast<int>(area.width), static_cast<int>(area.height)};
            EXPECT_EQ(sheet.Sheet().Crop(place).Rgba(), alone.Rgba()) << "the sheet shows another picture";
        }
    }
}

TEST_F(PictureExporterTest, ADecoderReadsBackThePaintedPixels) {
    const auto decodes = [](const Bytes& png, const Picture& picture) {
        int width = 0, height = 0, channels = 0;
        stbi_uc* pixels =
            stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 4);
        const bool same = pixels && width == picture.Width() && height == picture.Height() &&
                          Bytes(pixels, pixels + picture.Rgba().size()) == picture.Rgba();
        stbi_image_free(pixels);
        return same;
    };
    const PictureFolder& backgrounds = zumzum::kPictureFolders[0];
    EXPECT_TRUE(decodes(files.at("Sprite/Sprite_BG/LoadingBg.png"),
                        PictureExporter::Paint(backgrounds, "LoadingBg")));
    const PictureFolder& hud = zumzum::kPictureFolders[3];
    EXPECT_TRUE(
        decodes(files.at("SpriteAtlas/SpriteAtlas_Vorn_GameUI.spriteatlas/SpriteAtlas_Vorn_GameUI.png"),
                PictureExporter::SheetOf(hud).Sheet()));
}

TEST_F(PictureExporterTest, WritingAgainGivesTheSameBytes) {
    zumzum::test::ScratchFolder second;
    ASSERT_TRUE(PictureExporter::WriteAll(second.Path()));
    const std::map<std::string, Bytes> again = ReadTree(second.Path());
    ASSERT_EQ(again.size(), files.size());
    for (const auto& [file, bytes] : files)
        EXPECT_EQ(again.at(file), bytes) << file;
}

TEST(PictureExporterWriteTest, WriteAllFailsLoudlyWhereNoFolderCanBe) {
    zumzum::test::ScratchFolder other;
    const auto blocker = other.Path() / "taken";
    std::ofstream(blocker) << "a file, not a folder";
    zumzum::test::LogCapture log;
    EXPECT_FALSE(PictureExporter::WriteAll(blocker / "pictures"));
    EXPECT_TRUE(log.Contains("taken"));
}

}  // namespace
