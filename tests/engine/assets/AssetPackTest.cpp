/*
 * Opens zip archives built in memory and checks how AssetPack lists, finds and reads their
 * entries. Lookup by asset name or by path gives an entry, which is then passed to ReadText or
 * ReadBytes. Problems show up at two stages: a broken archive doesn't open at all, while a damaged
 * entry fails only when it is read. LogCapture holds the messages that go with the null and empty
 * results.
 */
#include "engine/assets/AssetPack.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/LogCapture.h"
#include "support/ZipBuilder.h"

namespace engine {
namespace {

using zumzum::test::LogCapture;
using zumzum::test::ZipBuilder;

// The second argument is the name the pack carries in its log messages.
std::unique_ptr<AssetPack> OpenBuilt(const ZipBuilder& builder) {
    return AssetPack::Open(builder.Build(), "test.pack");
}

TEST(AssetPack, ListsFileEntriesWithTheirAssetNames) {
    auto pack = OpenBuilt(ZipBuilder()
                              .AddFolder("AbIndex/")
                              .Add("AbIndex/Sprite_BG.json", "{}")
                              .Add("Bg22.PNG", "picture")
                              .Add("a.b.txt", "x")
                              .Add(".keep", ""));
    ASSERT_NE(pack, nullptr);
    struct Expected {
        const char* path;
        const char* assetName;
        const char* extension;
        std::uint64_t size;
    };
    // Five entries go in but the folder isn't listed, and the rest keep the order they were added
    // in. Paths keep their case, while asset name and extension are lowered. Only the last dot
    // splits off an extension, so "a.b.txt" is "a.b" with "txt", and the leading dot of ".keep"
    // splits off nothing.
    const Expected expected[] = {{"AbIndex/Sprite_BG.json", "sprite_bg", "json", 2},
                                 {"Bg22.PNG", "bg22", "png", 7},
                                 {"a.b.txt", "a.b", "txt", 1},
                                 {".keep", ".keep", "", 0}};
    ASSERT_EQ(pack->Entries().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const PackEntry& entry = pack->Entries()[i];
        EXPECT_EQ(entry.path, expected[i].path);
        EXPECT_EQ(entry.assetName, expected[i].assetName);
        EXPECT_EQ(entry.extension, expected[i].extension);
        EXPECT_EQ(entry.size, expected[i].size);
    }
}

TEST(AssetPack, FindsAssetsByNameIgnoringCase) {
    auto pack = OpenBuilt(ZipBuilder().Add("AbIndex/Sprite_BG.json", "{}").Add("Pics/Home001.png", "p"));
    ASSERT_NE(pack, nullptr);
    struct Case {
        const char* name;
        const char* extension;
        const char* foundPath;  // null: not found
    };
    // An empty extension in the query matches whatever the entry has; a given one must agree, in
    // either case.
    const Case cases[] = {
        {"sprite_bg", "", "AbIndex/Sprite_BG.json"},
        {"SPRITE_BG", "", "AbIndex/Sprite_BG.json"},
        {"Sprite_Bg", "JSON", "AbIndex/Sprite_BG.json"},
        {"home001", "png", "Pics/Home001.png"},
        {"home001", "json", nullptr},        // wrong extension
        {"AbIndex/Sprite_BG", "", nullptr},  // folders are not part of the name
        {"Sprite_BG.json", "", nullptr},     // nor is the extension
        {"sprite_b", "", nullptr},
    };
    for (const Case& c : cases) {
        const PackEntry* entry = pack->FindAsset(c.name, c.extension);
        if (c.foundPath) {
            ASSERT_NE(entry, nullptr) << c.name;
            EXPECT_EQ(entry->path, c.foundPath) << c.name;
        } else {
            EXPECT_EQ(entry, nullptr) << c.name << " ." << c.extension;
        }
    }
}

TEST(AssetPack, SharedNameIsAmbiguousUntilTheExtensionIsGiven) {
    auto pack = OpenBuilt(ZipBuilder().Add("Vorn_UI.json", "{}").Add("vorn_ui.png", "p"));
    ASSERT_NE(pack, nullptr);
    LogCapture log;
    // Both entries reduce to the asset name "vorn_ui". With no extension to choose by, the lookup
    // returns null and logs the ambiguity instead of picking the first.
    EXPECT_EQ(pack->FindAsset("Vorn_UI"), nullptr);
    EXPECT_TRUE(log.Contains("ambiguous"));
    const PackEntry* picture = pack->FindAsset("VORN_UI", "PNG");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->path, "vorn_ui.png");
}

TEST(AssetPack, FindsPathsIgnoringCase) {
    auto pack = OpenBuilt(ZipBuilder().Add("SpriteAtlas/Vorn.png", "p").Add("Other/Vorn.png", "q"));
    ASSERT_NE(pack, nullptr);
    const PackEntry* entry = pack->FindPath("spriteatlas/VORN.PNG");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->path, "SpriteAtlas/Vorn.png");
    // Paths must match in full: the bare file name finds nothing, though two entries end in it.
    EXPECT_EQ(pack->FindPath("Vorn.png"), nullptr);
}

TEST(AssetPack, ReadsDeflatedAndStoredEntriesExactly) {
    // Repetitive rows make a text that compresses well, so the deflated branch has real work to
    // do; the picture below is added as stored through the third argument.
    std::string text;
    for (int i = 0; i < 2000; ++i)
        text += "row " + std::to_string(i) + "\n";
    // The length is given because the data contains zero bytes; built from the pointer alone, the
    // string would end after the 8-byte signature.
    const std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    auto pack = OpenBuilt(ZipBuilder().Add("big.txt", text).Add("pic.png", binary, true));
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->ReadText(*pack->FindAsset("big")), text);
    std::optional<std::vector<std::uint8_t>> bytes = pack->ReadBytes(*pack->FindAsset("pic"));
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), binary);
}

TEST(AssetPack, BytesThatAreNotAnArchiveDoNotOpen) {
    std::vector<std::uint8_t> valid = ZipBuilder().Add("a.txt", "some text").Build();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // A zip keeps its directory at the end of the file, so cutting off the tail loses it, and even
    // one missing byte must be noticed.
    const Case cases[] = {
        {"empty", {}},
        {"plain text", {'n', 'o', 't', ' ', 'a', ' ', 'z', 'i', 'p'}},
        {"cut in half", std::vector<std::uint8_t>(valid.begin(), valid.begin() + valid.size() / 2)},
        {"last byte missing", std::vector<std::uint8_t>(valid.begin(), valid.end() - 1)},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(AssetPack::Open(c.bytes, "broken.pack"), nullptr) << c.what;
        // One failure gives exactly one error line, which carries the pack's name.
        ASSERT_EQ(log.lines.size(), 1u) << c.what;
        EXPECT_EQ(log.lines[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Contains("asset pack 'broken.pack' cannot be opened")) << c.what;
    }
}

TEST(AssetPack, DamagedEntryFailsToReadAndOthersStillRead) {
    const std::string content = "the entry's stored content";
    std::vector<std::uint8_t> bytes = ZipBuilder().Add("a.txt", content, true).Add("b.txt", "fine").Build();
    // The content can be found in the raw archive only because the entry is stored and not
    // compressed. Flipping one bit turns its first "t" into "T": the size stays right, so just the
    // entry's checksum gives the damage away.
    auto at = std::search(bytes.begin(), bytes.end(), content.begin(), content.end());
    ASSERT_NE(at, bytes.end());
    *at ^= 0x20;
    auto pack = AssetPack::Open(bytes, "damaged.pack");
    // The directory is untouched, so the pack still opens and lists both entries.
    ASSERT_NE(pack, nullptr);
    LogCapture log;
    EXPECT_EQ(pack->ReadText(*pack->FindAsset("a")), std::nullopt);
    EXPECT_TRUE(log.Contains("damaged.pack': cannot read 'a.txt'"));
    // The damage stays with one entry; its neighbour must read as before.
    EXPECT_EQ(pack->ReadText(*pack->FindAsset("b")), "fine");
}

}  // namespace
}  // namespace engine
