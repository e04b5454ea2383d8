/*
 * Turns the animation recipes into JSON documents and writes one file for each. WriteAll goes
 * through the skeletons and then the avatar clips, and both kinds build their animations with
 * ClipDocument, so a clip looks the same inside a skeleton as in a file of its own. WriteDocument
 * does all the disk work, and its first failure ends the run.
 */
#include "tools/assetgen/AnimationExporter.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/FileBytes.h"
#include "engine/core/Log.h"

namespace zumzum {
namespace {
nlohmann::json FrameDocument(const engine::AnimationFrame& frame) {
    nlohmann::json document = {{"offset", {frame.offset.x, frame.offset.y}},
                               {"scale", frame.scale},
                               {"tint", {frame.tint.r, frame.tint.g, frame.tint.b, frame.tint.a}}};
    // Piece frames have an empty name and so get no "sprite" key; the avatar frames do get one.
    if (!frame.sprite.empty()) document["sprite"] = frame.sprite;
    return document;
}

bool WriteDocument(const std::filesystem::path& folder, const std::string& id,
                   const nlohmann::json& document) {
    // With an error code the failure comes back as a value to log instead of an exception. A
    // folder that already exists is not an error.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        engine::Log::Error("cannot create the folder " + folder.string() + ": " + error.message());
        return false;
    }
    const std::string text = document.dump(1) + "\n";
    return engine::FileBytes::WriteAtomically(folder / (id + ".json"),
                                              std::vector<std::uint8_t>(text.begin(), text.end()));
}
}  // namespace

nlohmann::json AnimationExporter::ClipDocument(const AnimationRecipe& animation) {
    // Starting from an explicit array makes a recipe without frames come out as [] and not as
    // null.
    nlohmann::json frames = nlohmann::json::array();
    for (const engine::AnimationFrame& frame : animation.frames)
        frames.push_back(FrameDocument(frame));
    return {{"name", animation.name},
            {"length", animation.length},
            {"loop", animation.loop},
            {"events", nlohmann::json::array()},
            {"frames", std::move(frames)}};
}

nlohmann::json AnimationExporter::SkeletonDocument(const SkeletonRecipe& skeleton) {
    nlohmann::json animations = nlohmann::json::array();
    for (const AnimationRecipe& animation : skeleton.animations)
        animations.push_back(ClipDocument(animation));
    // Every skeleton gets these same two bones, whatever its recipe says.
    nlohmann::json bones = {{{"name", "root"}, {"x", 0}, {"y", 0}}, {{"name", "head"}, {"x", 0}, {"y", 40}}};
    return {
        {"type", "SkeletonData"},
        {"fields",
         {{"sprite", skeleton.sprite}, {"bones", std::move(bones)}, {"animations", std::move(animations)}}}};
}

// Files written before a failure stay on disk, so false can mean a partly updated folder.
bool AnimationExporter::WriteAll(const std::filesystem::path& resFolder) {
    for (const SkeletonRecipe& skeleton : AnimationRecipes::Skeletons())
        if (!WriteDocument(resFolder / "Datalith" / "Datalith_Skeletons", skeleton.id,
                           SkeletonDocument(skeleton)))
            return false;
    for (const AnimationRecipe& clip : AnimationRecipes::AvatarClips())
        if (!WriteDocument(resFolder / "AnimationClip" / "AnimationClip_Avatar",
                           AnimationRecipes::AvatarClipId(clip.name), ClipDocument(clip)))
            return false;
    return true;
}

}  // namespace zumzum
