/*
 * Drives a skeletal graphic by animation name. showPlay notes the request, hooks the event and end
 * handlers and starts the animation; the end handler hides the object after a single play and
 * unhooks both. The graphic's startingAnimation and startingLoop serve as the record of what is
 * playing: showPlay compares against them and updates them, and the end handler clears the name.
 */
#include "battle/visual/animalTools.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace zumzum {
namespace {
using EventHandler = engine::Callback<void(engine::TrackEntry&, const engine::AnimationEvent&)>;
using EndHandler = engine::Callback<void(engine::TrackEntry&)>;
}  // namespace

void animalTools::setSkinName(const std::string& skinName) {
    if (animal == nullptr) return;
    animal->initialSkinName = skinName;
    animal->Initialize(true);
}

void animalTools::showPlay(const std::string& playName, bool isLoop, std::any playData, float timeScale) {
    if (animal == nullptr) return;
    animal->gameObject()->SetActive(true);
    animal->timeScale = timeScale;
    nowPlayName = playName;
    data = std::move(playData);
    nowLoop = isLoop;
    // The animation state is read right after this, so a graphic that has not been set up yet must
    // be built first.
    if (!animal->IsValid()) animal->Initialize(false);
    engine::AnimationState* state = animal->AnimationState();
    if (state == nullptr) return;  // no skeleton data: nothing to play
    // Taken before the record is overwritten below, so these two hold what the graphic was playing
    // until now.
    currPlayName = animal->startingAnimation;
    currLoop = animal->startingLoop;
    if (playName != kIdleName) {
        // Removing first leaves one subscription however often showPlay is called; otherwise a
        // single end would run the handler several times.
        RemoveHandlers();
        state->Event.Add(EventHandler::bind<&animalTools::showPlayingEvent>(this));
        state->Complete.Add(EndHandler::bind<&animalTools::showPlayEndEvent>(this));
    }
    // The same name with the same loop flag plays on without a restart, though the data, time
    // scale and handlers above are already renewed. Changing only the loop flag does restart it.
    if (playName == currPlayName && isLoop == currLoop) return;
    gameObject()->SetActive(true);
    // Without the reset, bones and slots that the new animation does not key would keep the pose
    // the old one left them in.
    animal->Skeleton()->SetToSetupPose();
    state->ClearTracks();
    state->SetAnimation(0, playName, isLoop);
    animal->Update(0);
    animal->startingAnimation = playName;
    animal->startingLoop = isLoop;
}

void animalTools::showPlayingEvent(engine::TrackEntry&, const engine::AnimationEvent&) {}

void animalTools::showPlayEndEvent(engine::TrackEntry&) {
    if (!nowLoop) {
        // With the name cleared, the same single animation passes the comparison in showPlay next
        // time and plays again.
        if (animal != nullptr) animal->startingAnimation.clear();
        gameObject()->SetActive(false);
    }
    // Runs for looped animations too, so their handlers hear no more after the first completed
    // pass.
    RemoveHandlers();
}

engine::Vector3 animalTools::getBonePoint(const std::string& boneName) const {
    if (animal == nullptr || animal->Skeleton() == nullptr) return {0, 0, 0};
    const engine::Bone* bone = animal->Skeleton()->FindBone(boneName);
    if (bone == nullptr) return {0, 0, 0};
    engine::Vector3 scale = animal->transform()->localScale();
    // A bone at x = 1.5 under a graphic scale of 2 gives 300. The graphic's own position and
    // rotation are not included.
    return {bone->position.x * scale.x * 100, bone->position.y * scale.y * 100, 0};
}

void animalTools::RemoveHandlers() {
    if (animal == nullptr || animal->AnimationState() == nullptr) return;
    // Binding the same method to the same object again yields an equal callback, which is how the
    // list finds the one to remove.
    animal->AnimationState()->Event.Remove(EventHandler::bind<&animalTools::showPlayingEvent>(this));
    animal->AnimationState()->Complete.Remove(EndHandler::bind<&animalTools::showPlayEndEvent>(this));
}

}  // namespace zumzum
