/*
 * Plays the battle's effect animations, reusing object copies from three pools. A pooled effect
 * fills its pool if needed, takes a copy, places and shows it, then starts an animation or tween
 * whose completion callback hides the copy and puts it back. The rainbow differs: its second part
 * loops, so its copy stays out until HideRainBowAnim. The combo banner and the full-screen bomb
 * use no pool and are shown and hidden in place.
 */
#include "battle/visual/AnimCtrl.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace zumzum {
namespace {

using EndListener = engine::Callback<void(engine::TrackEntry&)>;

engine::GameObject* SourceOf(const engine::Ref<engine::SkeletonAnimation>& graphic) {
    return graphic == nullptr ? nullptr : graphic->gameObject();
}

/// Local position `at`, no rotation, scale 1.
void Place(engine::Transform* item, engine::Vector3 at) {
    item->SetLocalPosition(at);
    item->SetLocalEulerAngles({0, 0, 0});
    item->SetLocalScale({1, 1, 1});
}

/// The entry playing name on track 0; null when the graphic cannot play it.
engine::TrackEntry* Play(engine::SkeletonAnimation* graphic, const std::string& name, bool loop) {
    if (graphic == nullptr || graphic->AnimationState() == nullptr) return nullptr;
    return graphic->AnimationState()->SetAnimation(0, name, loop);
}

// The animation's own length, with no playback speed applied; a null entry gives 0, so callers can
// pass on the result of Play unchecked.
float Seconds(const engine::TrackEntry* entry) {
    return entry == nullptr ? 0 : entry->Animation().length();
}

}  // namespace

// Members are listed by hand, so a new setting must be added here or copies get its default.
// redbagRatio is carried over, so a copy of a controller that has measured it keeps the
// measurement.
AnimCtrl::AnimCtrl(const AnimCtrl& other)
    : engine::Behaviour(other),
      combo(other.combo),
      allSceneBomb(other.allSceneBomb),
      propAnim(other.propAnim),
      chessBomb9Anim(other.chessBomb9Anim),
      redbagAnim(other.redbagAnim),
      flyScoreAnimParent(other.flyScoreAnimParent),
      flyScoreItem(other.flyScoreItem),
      guideAnim(other.guideAnim),
      redbagRatio(other.redbagRatio),
      redbagMoveSpeed(other.redbagMoveSpeed),
      startSize(other.startSize) {}

// Covers the references the copy constructor takes over; a new reference field needs a line in
// both places. The rainbow is absent because a copy starts without one.
void AnimCtrl::RemapReferences(const engine::CloneMap& map) {
    map.Remap(combo);
    map.Remap(allSceneBomb);
    map.Remap(propAnim);
    map.Remap(chessBomb9Anim);
    map.Remap(redbagAnim);
    map.Remap(flyScoreAnimParent);
    map.Remap(flyScoreItem);
    map.Remap(guideAnim);
}

void AnimCtrl::ShowUntilComplete(engine::SkeletonAnimation* graphic, const std::string& name, bool isLoop) {
    if (graphic == nullptr) return;
    graphic->gameObject()->SetActive(true);
    engine::TrackEntry* entry = Play(graphic, name, isLoop);
    if (entry == nullptr) return;
    engine::Ref<engine::GameObject> shown(graphic->gameObject());
    // The listener belongs to this one entry, not to the graphic, so each play adds its own. It
    // runs later, hence the second null test.
    entry->Complete.Add(EndListener::FromLambda(graphic, [shown](engine::TrackEntry&) {
        if (shown != nullptr) shown->SetActive(false);
    }));
}

void AnimCtrl::PlayComboAnim(const std::string& name, bool isLoop) {
    ShowUntilComplete(combo.Get(), name, isLoop);
}

void AnimCtrl::PlayAllSceneBombAnim(const std::string& name, bool isLoop) {
    ShowUntilComplete(allSceneBomb.Get(), name, isLoop);
}

void AnimCtrl::FillPool(std::optional<ObjPool>& pool, const engine::Ref<engine::GameObject>& source,
                        engine::Transform* parent, int count) {
    // An engaged optional marks the pool as filled, so later calls do nothing. It is engaged
    // before the source is tested, so even without a source there is a pool to dereference.
    if (pool) return;
    pool.emplace();
    if (source == nullptr) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*source, parent);
        copy->SetActive(false);
        pool->Put(copy);
    }
}

engine::GameObject* AnimCtrl::PropSource() const {
    return SourceOf(propAnim);
}

void AnimCtrl::InitPropPool() {
    FillPool(m_propAnimPool, PropSource(), transform(), kPropPoolSize);
}

void AnimCtrl::InitBomb9Pool() {
    FillPool(m_bomb9Pool, SourceOf(chessBomb9Anim), transform(), kBomb9PoolSize);
}

void AnimCtrl::InitFlyScorePool() {
    FillPool(m_flyScorePool, flyScoreItem, flyScoreAnimParent.Get(), kFlyScorePoolSize);
}

void AnimCtrl::TopUp(std::optional<ObjPool>& pool, const engine::Ref<engine::GameObject>& source) {
    if (pool->size() == 0 && source != nullptr)
        pool->Put(engine::GameObject::Instantiate(*source, transform()));
}

// The pool's Init method must run first, since the optional is dereferenced unchecked here and in
// TopUp. Without a source nothing can be added, so callers test the result for null.
engine::GameObject* AnimCtrl::Take(std::optional<ObjPool>& pool,
                                   const engine::Ref<engine::GameObject>& source) {
    TopUp(pool, source);
    return pool->Get();
}

void AnimCtrl::checkAddPropCount() {
    InitPropPool();
    TopUp(m_propAnimPool, PropSource());
}

void AnimCtrl::PutBack(std::optional<ObjPool>& pool, engine::GameObject* copy) {
    // Completion callbacks pass what their Ref holds by then, which may be null.
    if (copy == nullptr) return;
    copy->SetActive(false);
    pool->Put(copy);
}

// The listener uses pool by reference after this method has returned, so pass one of the object's
// own pools, not a local. A copy that cannot play goes back at once, and the null result becomes 0
// in Seconds. Playing without a loop makes the entry complete, and so return its copy, once.
engine::TrackEntry* AnimCtrl::PlayThenReturn(engine::GameObject* copy, std::optional<ObjPool>& pool,
                                             const std::string& name) {
    engine::TrackEntry* entry = Play(copy->GetComponent<engine::SkeletonAnimation>(), name, false);
    if (entry == nullptr) {
        PutBack(pool, copy);
        return nullptr;
    }
    engine::Ref<engine::GameObject> used(copy);
    entry->Complete.Add(
        EndListener::FromLambda(this, [used, &pool](engine::TrackEntry&) { PutBack(pool, used.Get()); }));
    return entry;
}

engine::GameObject* AnimCtrl::TakeProp() {
    InitPropPool();
    engine::GameObject* copy = Take(m_propAnimPool, PropSource());
    if (copy == nullptr) return nullptr;
    copy->SetActive(true);
    // A reused copy keeps the place its last user gave it, such as the wheel's target, so it is
    // reset.
    copy->transform()->SetLocalPosition({0, 0, 0});
    copy->transform()->SetLocalScale({1, 1, 1});
    return copy;
}

float AnimCtrl::PlayPropBombAnim() {
    engine::GameObject* copy = TakeProp();
    if (copy == nullptr) return 0;
    return Seconds(PlayThenReturn(copy, m_propAnimPool, "4_3"));
}

float AnimCtrl::PlayPropFlyWheelAnim(engine::Vector3 targetPos) {
    engine::GameObject* copy = TakeProp();
    if (copy == nullptr) return 0;
    engine::TrackEntry* fly = Play(copy->GetComponent<engine::SkeletonAnimation>(), "1_1", false);
    if (fly == nullptr) {
        PutBack(m_propAnimPool, copy);
        return 0;
    }
    engine::Ref<engine::GameObject> used(copy);
    // The same copy serves both parts, so it is not put back in between. It moves to targetPos,
    // and PlayThenReturn puts it back when 1_2 ends or cannot start.
    fly->Complete.Add(EndListener::FromLambda(this, [this, used, targetPos](engine::TrackEntry&) {
        if (used == nullptr) return;
        used->transform()->SetLocalPosition(targetPos);
        PlayThenReturn(used.Get(), m_propAnimPool, "1_2");
    }));
    return Seconds(fly);
}

void AnimCtrl::PlayRainBowAnim(engine::Vector3 pos) {
    // Must come before m_propRainBowAnim is overwritten, as that is the handle by which the old
    // copy gets back to the pool. The freed copy can then be taken again just below.
    HideRainBowAnim();
    engine::GameObject* copy = TakeProp();
    if (copy == nullptr) return;
    m_propRainBowAnim = copy->GetComponent<engine::SkeletonAnimation>();
    Place(copy->transform(), pos);
    engine::TrackEntry* start = Play(m_propRainBowAnim.Get(), "2_1", false);
    if (start == nullptr) return;
    engine::Ref<engine::SkeletonAnimation> rainbow = m_propRainBowAnim;
    // 2_1 plays once and leads into 2_2, which loops without a listener, so no callback returns
    // this copy.
    start->Complete.Add(EndListener::FromLambda(this, [rainbow](engine::TrackEntry&) {
        if (rainbow != nullptr) Play(rainbow.Get(), "2_2", true);
    }));
}

void AnimCtrl::HideRainBowAnim() {
    if (m_propRainBowAnim == nullptr) return;
    if (m_propAnimPool) PutBack(m_propAnimPool, m_propRainBowAnim->gameObject());
    // Clearing the handle makes a second call do nothing, so the same copy is not put back twice.
    m_propRainBowAnim = nullptr;
}

void AnimCtrl::PlayBomb9Anim(engine::Vector3 targetPos) {
    InitBomb9Pool();
    engine::GameObject* copy = Take(m_bomb9Pool, SourceOf(chessBomb9Anim));
    if (copy == nullptr) return;
    // Placed before it is shown, so a reused copy does not appear at its old position.
    Place(copy->transform(), targetPos);
    copy->SetActive(true);
    PlayThenReturn(copy, m_bomb9Pool, "4_2");
}

void AnimCtrl::PlayFlyScoreAnim(engine::Vector3 startPos, int score) {
    InitFlyScorePool();
    engine::GameObject* label = Take(m_flyScorePool, flyScoreItem);
    if (label == nullptr) return;
    label->SetActive(true);
    Place(label->transform(), startPos);
    if (engine::Transform* text = label->transform()->Find("Text"))
        if (auto* shown = text->GetComponent<engine::Text>()) shown->SetText(std::to_string(score));
    engine::Ref<engine::GameObject> used(label);
    // A label starting at y 100 ends at 160 after 0.8 seconds.
    engine::Tween::LocalMoveY(label->transform(), startPos.y + kFlyScoreRise, kFlyScoreTime)
        .OnComplete([this, self = engine::Ref<AnimCtrl>(this), used] {
            // The tween may finish after this controller is gone, so self is tested before the
            // member pool is touched.
            if (self != nullptr) PutBack(m_flyScorePool, used.Get());
        });
}

// Adds no completion listener, so the effect stays shown afterwards. The caller waits for the
// returned seconds and hides it, as GuideRoutine does.
float AnimCtrl::PlayGuideSkelvoAnim(engine::SkeletonAnimation* effect, const std::string& animName) {
    if (effect == nullptr) return 0;
    effect->gameObject()->SetActive(true);
    return Seconds(Play(effect, animName, false));
}

}  // namespace zumzum
