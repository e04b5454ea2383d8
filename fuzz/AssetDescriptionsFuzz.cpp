// The engine's asset descriptions, each a small JSON document: sprite atlases, animation clips and materials.
// Every input goes to all three parsers.
#include "engine/assets/AnimationClip.h"
#include "engine/assets/Material.h"
#include "engine/assets/SpriteAtlas.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zumzum::fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = zumzum::fuzz::Text(data, size);
    engine::SpriteAtlas::Parse(text, "Res/SpriteAtlas/fuzz.spriteatlas/fuzz.spriteatlas");
    engine::AnimationClip::Parse(text, "fuzz", "fuzz");
    engine::Material::Parse(text, "fuzz", "fuzz");
    return 0;
}
