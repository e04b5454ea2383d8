// The packtool's output for the shipped assets: what any static file server will hand to the update.
#include "tools/packtool/PackTool.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/AssetPack.h"
#include "engine/assets/FileBytes.h"
#include "engine/assets/Md5.h"
#include "engine/assets/ResourceStore.h"
#include "startup/CrateonVersionList.h"
#include "support/TempDir.h"

namespace zumzum::test {
namespace {

std::string Read(const std::filesystem::path& path) {
    // Binary mode keeps every byte as stored. A file that cannot be opened gives an empty string,
    // so a missing file shows up as a failed comparison in the caller.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PackToolTest, EveryListedPackHasItsDigestAndSizeAndCarriesItsFolderIndexObject) {
    TempDir scratch;
    const std::filesystem::path out = scratch / "server";
    PackToolResult result = PackTool::Build(engine::ResourceStore::DefaultRoot(), out, "stamp-7");
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    ASSERT_TRUE(result.problems.empty()) << result.problems.front();
    EXPECT_EQ(Read(out / "_BuildingTime.txt"), "stamp-7");
    const std::string list = Read(out / "CrateonVersion.txt");
    EXPECT_EQ(list.substr(0, list.find('\n')), "stamp-7");
    EXPECT_NE(list.back(), '\n') << "the list has no empty line at its end";
    std::string error;
    // The list is read back with the startup code's own parser, so a format which that parser
    // refuses fails here.
    std::optional<std::vector<CrateonLine>> packs = CrateonVersionList::Parse(list, error);
    ASSERT_TRUE(packs) << error;
    ASSERT_EQ(packs->size(), result.packs.size());
    for (const CrateonLine& line : *packs) {
        // The id serves twice: as the pack's file name in the output folder and, further down, as
        // the name of the index object inside the pack.
        std::optional<std::vector<std::uint8_t>> bytes = engine::FileBytes::Read(out / line.id);
        ASSERT_TRUE(bytes) << line.id;
        // Digest and size are worked out again from the bytes on disk, not taken from the build's
        // result.
        EXPECT_EQ(engine::Md5::Hex(*bytes), line.md5) << line.id;
        EXPECT_EQ(static_cast<std::int64_t>(bytes->size()), line.size) << line.id;
        std::unique_ptr<engine::AssetPack> pack = engine::AssetPack::Open(*bytes, line.id);
        ASSERT_NE(pack, nullptr) << line.id;
        EXPECT_NE(pack->FindAsset(line.id, "json"), nullptr) << line.id << " carries its folder index object";
    }
    // The manifest is opened by its fixed file name rather than through an entry of the list.
    std::unique_ptr<engine::AssetPack> manifest = engine::AssetPack::OpenFile(out / "Crateon_Android");
    ASSERT_NE(manifest, nullptr);
    EXPECT_NE(manifest->FindAsset("CrateonManifest", "json"), nullptr);
}

TEST(PackToolTest, TheSameAssetsGiveTheSameDigestsSoAnUnchangedPackIsNotDownloadedAgain) {
    TempDir scratch;
    // The two builds differ in their stamp and write to separate folders, so the second cannot
    // pick up files from the first.
    PackTool::Build(engine::ResourceStore::DefaultRoot(), scratch / "a", "one");
    PackTool::Build(engine::ResourceStore::DefaultRoot(), scratch / "b", "two");
    const std::string a = Read(scratch / "a" / "CrateonVersion.txt");
    const std::string b = Read(scratch / "b" / "CrateonVersion.txt");
    // The first line holds the stamp and has to differ. Comparing from the first line break
    // onwards leaves just the pack lines with their digests and sizes.
    EXPECT_EQ(a.substr(a.find('\n')), b.substr(b.find('\n')));
}

TEST(PackToolTest, AFolderWithoutFolderIndexObjectsWritesNothing) {
    TempDir scratch;
    std::filesystem::create_directories(scratch / "assets");
    PackToolResult result = PackTool::Build(scratch / "assets", scratch / "out", "stamp");
    EXPECT_FALSE(result.problems.empty());
    // Not even the output folder may appear, so the problem has to be found before anything is
    // created.
    EXPECT_FALSE(std::filesystem::exists(scratch / "out"));
}

}  // namespace
}  // namespace zumzum::test
