#include "engine/tween/TweenModule.h"

#include <algorithm>
#include <iterator>

#include "engine/core/World.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
// The module whose index freed tweens leave; the engine keeps one at a time.
TweenModule* liveModule = nullptr;
}  // namespace

TweenModule::TweenModule() {
    liveModule = this;
}

TweenModule::~TweenModule() {
    tweens_.clear();
    added_.clear();
    liveModule = nullptr;
}

TweenState& TweenModule::Add(std::unique_ptr<TweenState> tween) {
    TweenState& added = *tween;
    index_[added.Id()] = &added;
    (running_ ? added_ : tweens_).push_back(std::move(tween));
    return added;
}

TweenState* TweenModule::Find(uint64_t id) const {
    auto it = index_.find(id);
    return it == index_.end() || it->second->killed ? nullptr : it->second;
}

std::unique_ptr<TweenState> TweenModule::Release(uint64_t id) {
    // Newest first: what is released is nearly always a tween just made (a step being appended).
    for (auto* list : {&added_, &tweens_}) {
        auto found = std::find_if(list->rbegin(), list->rend(),
                                  [id](const std::unique_ptr<TweenState>& t) { return t && t->Id() == id; });
        if (found == list->rend() || (*found)->killed || (*found)->complete()) continue;
        auto it = std::prev(found.base());
        std::unique_ptr<TweenState> released = std::move(*it);
        // During a pass the emptied slot stays, so the pass walks on by index; it is dropped after.
        if (!running_) list->erase(it);
        return released;
    }
    return nullptr;
}

uint64_t TweenModule::NextId() {
    static uint64_t next = 0;
    return ++next;
}

void TweenModule::Forget(uint64_t id) {
    if (liveModule) liveModule->index_.erase(id);
}

size_t TweenModule::Count() const {
    auto live = [](const std::unique_ptr<TweenState>& t) { return t && !t->killed; };
    return size_t(std::count_if(tweens_.begin(), tweens_.end(), live) +
                  std::count_if(added_.begin(), added_.end(), live));
}

void TweenModule::Step(TweenState& tween) {
    if (tween.killed) return;
    if (!tween.TargetsAlive()) {
        tween.killed = true;
        return;
    }
    float dt = tween.unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    World::SafeCall(nullptr, "tween", [&] { tween.GoTo(tween.elapsed() + dt); });
    if (tween.complete()) tween.killed = true;
}

void TweenModule::RunTweens() {
    running_ = true;
    // By index: callbacks may add tweens (they wait in added_) or kill any tween (it is only marked).
    for (size_t i = 0; i < tweens_.size(); ++i)
        if (tweens_[i]) Step(*tweens_[i]);
    running_ = false;
    std::erase_if(tweens_, [](const std::unique_ptr<TweenState>& t) { return !t || t->killed; });
    std::erase_if(added_, [](const std::unique_ptr<TweenState>& t) { return !t; });
    for (auto& tween : added_)
        tweens_.push_back(std::move(tween));
    added_.clear();
}

}  // namespace engine
