/*
 * Supplies a complete small set of built-in resources, with an index, folder objects and asset
 * files that fit together. WriteStandardTree writes the rows first and then, kind by kind, the
 * folder object and the files it points to. Ids, folder names and paths have to agree across all
 * three levels, and tests rely on the exact contents, so a change here needs the matching checks
 * changed too.
 */
#pragma once
// One resource of every kind in the built-in resources, with the index rows that name them.
#include "ResourceFixture.h"
#include "support/SilentClip.h"

namespace zumzum::test {

// The last two rows have no loadable kind: Tree1 has no asset list and the type of Oddity is
// unknown. Tests extend a copy of this list and write it as a new index.
inline const std::vector<IndexRow> kStandardRows = {
    {"PanelHome", "Stamplets", "Stamplets_Panel"},
    {"monster_1", "FBX", "FBX_Monsters"},
    {"Bg22", "Sprite", "Sprite_BG"},
    {"ConfigOther", "Datalith", "Datalith"},
    {"Notes", "TextAsset", "TextAsset"},
    {"SpriteAtlas_Vorn_UI", "SpriteAtlas", "SpriteAtlas_Vorn_UI", "SpriteAtlas_Vorn_UI"},
    {"btn_blue", "SpriteAtlas", "SpriteAtlas_Vorn_UI", "SpriteAtlas_Vorn_UI"},
    {"UI_Gray", "Materials", "Materials"},
    {"SampleClip", "AnimationClip", "AnimationClip"},
    {"MainFont", "Font", "Font"},
    {"Ready", "AudioClip", "AudioClip"},
    {"Tree1", "ExternalBehaviorTree", "Trees"},
    {"Oddity", "Weird", "Datalith"},
};

// The two pictures lie side by side, 64 wide each, so the second starts at x 64. Btn_Blue is
// spelled differently from its index id btn_blue to exercise the search that ignores case.
inline constexpr const char* kAtlasDescription = R"({"picture": "Vorn_UI.png", "sprites": [
    {"name": "Btn_Blue", "x": 0, "y": 0, "width": 64, "height": 32},
    {"name": "btn_red", "x": 64, "y": 0, "width": 64, "height": 32}]})";

/// Writes kStandardRows with their folder index objects and assets under `root`.
inline void WriteStandardTree(const std::filesystem::path& root) {
    auto put = [&](const std::string& name, const std::string& text) { WriteFile(root / name, text); };
    put("Resource.json", IndexJson(kStandardRows));
    auto folder = [&](const std::string& className, const std::string& name,
                      const std::vector<std::string>& ids, const std::string& field,
                      const nlohmann::json& assets) {
        put("AbIndex/" + name + ".json", FolderIndexJson(className, name, ids, field, assets));
    };
    // Braces around a single path still make a JSON array, here with one entry to match the one
    // id.
    folder("ResourceStamplets", "Stamplets_Panel", {"PanelHome"}, "stamplets", {"Panel/PanelHome.json"});
    put("Panel/PanelHome.json", R"({"name": "PanelHome", "children": [{"name": "Title"}]})");
    folder("ResourceFBX", "FBX_Monsters", {"monster_1"}, "fbx", {"Models/monster_1.json"});
    put("Models/monster_1.json", R"({"name": "monster_1"})");
    folder("ResourceSprite", "Sprite_BG", {"Bg22"}, "images", {"Sprite_BG/Bg22.png"});
    // Plain text is enough, as the sprite checks look at the path and the rectangle and not at
    // pixels.
    put("Sprite_BG/Bg22.png", "picture bytes");
    // Oddity shares a valid asset with ConfigOther, so nothing but its type can stop it from
    // loading.
    folder("ResourceDatalith", "Datalith", {"ConfigOther", "Oddity"}, "datalith",
           {"Data/ConfigOther.json", "Data/ConfigOther.json"});
    // The type name has to be registered before this loads, which ResourceTest does once for its
    // suites.
    put("Data/ConfigOther.json", R"({"type": "ResourceTestRecord", "fields": {"value": 7}})");
    folder("ResourceTextAsset", "TextAsset", {"Notes"}, "textAsset", {"Texts/Notes.txt"});
    put("Texts/Notes.txt", "first line\nsecond line\n");
    // Only the atlas id is listed. btn_blue is absent although its row names this folder, because
    // it is found inside the atlas.
    folder("ResourceSpriteAtlas", "SpriteAtlas_Vorn_UI", {"SpriteAtlas_Vorn_UI"}, "spriteAtlas",
           {"Atlas/SpriteAtlas_Vorn_UI.spriteatlas"});
    put("Atlas/SpriteAtlas_Vorn_UI.spriteatlas", kAtlasDescription);
    // The description names its picture without a folder, and the file lies beside it, so it
    // resolves to Atlas/Vorn_UI.png.
    put("Atlas/Vorn_UI.png", "atlas picture bytes");
    folder("ResourceMaterials", "Materials", {"UI_Gray"}, "material", {"Materials/UI_Gray.json"});
    put("Materials/UI_Gray.json", R"({"flags": ["grey"]})");
    folder("ResourceAnimationClip", "AnimationClip", {"SampleClip"}, "animationClip",
           {"Clips/SampleClip.json"});
    put("Clips/SampleClip.json", R"({"length": 2, "events": [{"time": 1.5, "functionName": "OnHit"}]})");
    folder("ResourceFont", "Font", {"MainFont"}, "font", {"Fonts/Main.ttf"});
    put("Fonts/Main.ttf", "font bytes");
    folder("ResourceAudioClip", "AudioClip", {"Ready"}, "audioClip", {"Sounds/Ready.wav"});
    // This clip has to be real audio data, since its length of 0.25 s is checked after loading.
    const std::vector<std::uint8_t> wav = SilentWav(0.25);
    put("Sounds/Ready.wav", std::string(wav.begin(), wav.end()));
    // The empty field name makes FolderIndexJson leave out the asset list, so the null is not
    // written.
    folder("ResourceExternalBehaviorTree", "Trees", {"Tree1"}, "", nullptr);
}

}  // namespace zumzum::test
