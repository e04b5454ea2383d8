/*
 * Starts the update and ticks frames until the game scene's registered callback sets one flag
 * shared by the whole process.
 */
#include "startup/UpdateScene.h"

#include "engine/core/Scene.h"
#include "foundation/resources/ResourceLoadType.h"
#include "startup/HotUpdate.h"

namespace zumzum {
namespace {
bool& HandedOver() {
    static bool handed = false;
    return handed;
}
}  // namespace

void UpdateScene::Begin(const std::string& server) {
    if (ResourceLoadType* settings = ResourceLoadType::i()) settings->AndroidURL = server;
    // Cleared before registering, so an earlier hand-over cannot end this run at once.
    HandedOver() = false;
    engine::SceneManager::Register(std::string(HotUpdate::kGameScene), [] { HandedOver() = true; });
    HotUpdate::Create();
}

bool UpdateScene::Handed() {
    return HandedOver();
}

bool UpdateScene::Run(const std::function<bool()>& frame, const std::function<double()>& now,
                      double longestSeconds) {
    const double until = now() + longestSeconds;
    // The deadline is tested between frames, so a long frame can overrun it.
    while (!Handed() && now() < until)
        if (!frame()) return false;
    return Handed();
}

}  // namespace zumzum
