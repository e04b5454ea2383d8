#pragma once
// Plays named animations on a skeletal-animation graphic, hiding its own object when an animation played
// once ends. Subclasses may react to the animation's events and ends.
#include <any>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace zumzum {

enum class animalLoopType { notLoop = 0, loop = 1 };

class animalTools : public engine::Behaviour {
  public:
    /// The idle animation: playing it leaves the event and end handlers as they are.
    static constexpr const char* kIdleName = "daiji";

    animalTools() = default;
    animalTools(const animalTools& other) = default;

    engine::Ref<engine::SkeletonAnimation> animal;
    animalLoopType loop = animalLoopType::notLoop;
    std::string nowPlayName;
    std::string currPlayName;
    bool nowLoop = false;
    bool currLoop = false;
    std::any data;

    /// Puts the skin on and rebuilds the graphic from its data.
    virtual void setSkinName(const std::string& skinName);
    /// Plays playName on track 0 unless the graphic already starts with it and the same loop flag.
    virtual void showPlay(const std::string& playName, bool isLoop, std::any data, float timeScale);
    virtual void showPlayingEvent(engine::TrackEntry& entry, const engine::AnimationEvent& event);
    /// An animation played once ends: the graphic forgets it and this object switches off.
    virtual void showPlayEndEvent(engine::TrackEntry& entry);
    /// The bone's position scaled by the graphic's scale and 100; zero when there is no such bone.
    engine::Vector3 getBonePoint(const std::string& boneName) const;

  protected:
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(animal); }

  private:
    void RemoveHandlers();
};

}  // namespace zumzum
