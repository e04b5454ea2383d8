// A pack carrying an atlas, its picture and a data object, read the way the loader reads a pack: by asset
// names in another case than the entries'.
#include <gtest/gtest.h>

#include "engine/assets/AssetPack.h"
#include "engine/assets/DataObjectRegistry.h"
#include "engine/assets/SpriteAtlas.h"
#include "support/ZipBuilder.h"

namespace engine {
namespace {

struct Tuning : DataObject {
    float speed = 0;
};

// The length of 20 keeps the zero bytes, so comparing the whole string also proves that reading
// doesn't stop at one.
const std::string kPicture("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40", 20);

// Builds a new pack on every call. The atlas names its picture without a folder although both lie
// in "SpriteAtlas/", and the data object wraps its values in "type" and "fields".
std::unique_ptr<AssetPack> FixturePack() {
    return AssetPack::Open(
        zumzum::test::ZipBuilder()
            .AddFolder("SpriteAtlas/")
            .Add("SpriteAtlas/Vorn_GameUI.json",
                 R"({"picture": "Vorn_GameUI.png",
                     "sprites": [{"name": "HpBoss", "x": 0, "y": 32, "width": 64, "height": 8}]})")
            .Add("SpriteAtlas/Vorn_GameUI.png", kPicture, true)
            .Add("Datalith/GameSceneConfig.json", R"({"type": "Tuning", "fields": {"speed": 2.5}})")
            .Build(),
        "vorn_gameui");
}

TEST(PackContents, AtlasAndItsPictureAreFoundThroughThePack) {
    auto pack = FixturePack();
    ASSERT_NE(pack, nullptr);
    const PackEntry* description = pack->FindAsset("VORN_GAMEUI", "Json");
    ASSERT_NE(description, nullptr);
    // The entry's path goes along with the text because the picture is resolved against the folder
    // of the description.
    auto atlas = SpriteAtlas::Parse(pack->ReadText(*description).value(), description->path);
    ASSERT_NE(atlas, nullptr);

    const Sprite* sprite = atlas->FindSprite("hpboss");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect->y, 32);
    // FindPath needs the full path, so this succeeds only if the atlas turned "Vorn_GameUI.png"
    // into "SpriteAtlas/Vorn_GameUI.png".
    const PackEntry* picture = pack->FindPath(sprite->picture);
    ASSERT_NE(picture, nullptr);
    std::optional<std::vector<std::uint8_t>> bytes = pack->ReadBytes(*picture);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), kPicture);
}

TEST(PackContents, DataObjectIsBuiltFromThePackEntry) {
    DataObjectRegistry registry;
    // The registry picks this function by the "type" in the description and hands it the "fields"
    // object alone. A missing "speed" would make at() throw.
    registry.Register("Tuning", [](const nlohmann::json& fields) {
        auto tuning = std::make_shared<Tuning>();
        tuning->speed = fields.at("speed").get<float>();
        return tuning;
    });
    auto pack = FixturePack();
    ASSERT_NE(pack, nullptr);
    const PackEntry* entry = pack->FindAsset("gamesceneconfig");
    ASSERT_NE(entry, nullptr);
    // Parse returns the base type, so the cast gives null both for a failed parse and for an
    // object of another type; the next check covers the two together.
    auto tuning =
        std::dynamic_pointer_cast<Tuning>(registry.Parse(pack->ReadText(*entry).value(), entry->path));
    ASSERT_NE(tuning, nullptr);
    EXPECT_EQ(tuning->speed, 2.5f);
}

}  // namespace
}  // namespace engine
