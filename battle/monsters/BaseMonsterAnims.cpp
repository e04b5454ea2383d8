// The piece's named skeleton animations, with what happens when the skeleton lacks one.
#include "battle/board/GameData.h"
#include "battle/monsters/BaseMonster.h"
#include "data/settings/GameSceneConfig.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/Tween.h"
#include "foundation/timers/DelayFunction.h"

namespace zumzum {

namespace {

// Does not scale with the clip: a 1 s attack lands its hit at 0.4 s and ends at 1 s.
constexpr float kAttackHitMoment = 0.4f;

/// The first idle animation started in the run; later idles start in its phase.
engine::Ref<engine::SkeletonAnimation> s_idleReference;

// Several of the functions passed here test a Ref to the piece first, as the piece may be gone
// when the time is up.
void After(engine::GameObject* owner, float seconds, std::function<void()> then) {
    DelayFunction::Static_RunFunctionForSeconds(DelayFunction::VoidDelegate::FromLambda(std::move(then)),
                                                owner, seconds);
}

}  // namespace

// Looked up afresh on each call. A skeleton that is present but not valid counts as none, so
// callers need only the null test.
engine::SkeletonAnimation* BaseMonster::Skeleton() const {
    engine::SkeletonAnimation* skeleton =
        gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    return skeleton != nullptr && skeleton->IsValid() ? skeleton : nullptr;
}

// Returns the clip's length in seconds, or -1 when the skeleton or the clip is missing. Callers
// must test for below 0, since 0 is a possible length. The clip is looked up first, so a missing
// name leaves the current animation running.
float BaseMonster::PlayAnim(std::string_view name, bool loop) {
    engine::SkeletonAnimation* skeleton = Skeleton();
    const engine::AnimationClip* clip =
        skeleton == nullptr ? nullptr : skeleton->skeletonDataAsset->FindAnimation(name);
    if (clip == nullptr) return -1;
    skeleton->AnimationState()->SetAnimation(0, name, loop);
    return clip->length();
}

float BaseMonster::PlayInAnim() {
    // Slots an earlier animation changed go back to their setup state, so nothing of it shows
    // during the entry.
    if (engine::SkeletonAnimation* skeleton = Skeleton()) skeleton->Skeleton()->SetSlotsToSetupPose();
    const float seconds = PlayAnim("in", false);
    // With no entry clip there is nothing to wait for: the hit points show at once, and 0 tells
    // the caller so.
    if (seconds < 0) {
        isShowHp(true);
        return 0;
    }
    const engine::Ref<BaseMonster> self(this);
    After(gameObject(), seconds, [self] {
        if (!self) return;
        self->isShowHp(true);
        // Readiness is read when the clip ends, so a piece frozen during its entry goes to idle.
        if (self->isCanAtk())
            self->PlayReadyAtk();
        else
            self->PlayIdleAnim();
    });
    return seconds;
}

// The clip "animation" is only looked up, as the condition for showing a hit. The hit itself is
// made of two tweens, a flash of the highlight and a pulse of the scale.
void BaseMonster::PlayHitAnim() {
    engine::SkeletonAnimation* skeleton = Skeleton();
    if (skeleton == nullptr || skeleton->skeletonDataAsset->FindAnimation("animation") == nullptr) return;
    isPlayingHit = true;
    // Each tween goes out and back, so each way takes half the time: a monsterHitTime of 0.2 gives
    // 0.1 s out and 0.1 s back.
    const float half = GameData::ConfigValue(&GameSceneConfig::monsterHitTime) * 0.5f;
    if (highLight) {
        engine::Color colour = highLight->color();
        colour.a = 0;
        highLight->SetColor(colour);
        // A second hit during the rise restarts the running tween, so two rises never work on the
        // same image.
        if (lightAnim.IsPlaying()) {
            lightAnim.Restart();
        } else {
            const engine::Ref<engine::Image> light = highLight;
            lightAnim =
                engine::Tween::Fade(highLight.Get(),
                                    GameData::ConfigValue(&GameSceneConfig::monsterHitHighLightValue), half)
                    .OnComplete([light, half] {
                        if (light) engine::Tween::Fade(light.Get(), 0.0f, half);
                    });
        }
    }
    // This branch leaves the method, so anything added for every hit must stand above it.
    if (scaleAnim.IsPlaying()) {
        scaleAnim.Restart();
        return;
    }
    const engine::Ref<engine::Transform> graphic(skeleton->transform());
    // The way back aims at startScale and not at the scale of the moment, so repeated hits cannot
    // leave the piece enlarged.
    const engine::Vector3 back = startScale;
    scaleAnim = engine::Tween::Scale(skeleton->transform(), endScale, half).OnComplete([graphic, back, half] {
        if (graphic) engine::Tween::Scale(graphic.Get(), back, half);
    });
}

void BaseMonster::PlayIdleAnim() {
    if (PlayAnim("idle", true) < 0) return;
    // Not null here: PlayAnim has just found this skeleton.
    engine::SkeletonAnimation* skeleton = Skeleton();
    // Keeps the idles in step. If the reference is 0.7 s into its animation, a piece that starts
    // to idle now is moved on by 0.7 s. Once the reference is gone, the next piece to idle takes
    // its place.
    if (!s_idleReference) {
        s_idleReference = skeleton;
    } else if (s_idleReference.Get() != skeleton) {
        if (const engine::TrackEntry* reference = s_idleReference->AnimationState()->GetCurrent(0))
            skeleton->AnimationState()->Update(reference->AnimationTime());
    }
}

// Returns how long the move lasts. Without a clip that is DownMoveTime, so the caller still gets a
// time to wait.
float BaseMonster::PlayMoveAnim() {
    const float seconds = PlayAnim("move", false);
    if (seconds < 0) return GameData::ConfigValue(&GameSceneConfig::DownMoveTime);
    const engine::Ref<BaseMonster> self(this);
    After(gameObject(), seconds, [self] {
        if (self) self->PlayIdleAnim();
    });
    return seconds;
}

void BaseMonster::PlayReadyAtk() {
    if (PlayAnim("readyattack", true) < 0) PlayIdleAnim();
}

void BaseMonster::PlayAtkAnim(std::function<void()> callback, std::function<void()> atkCallBack) {
    // Bones start from the setup pose, so a pose left by the ready or idle animation does not
    // carry over into the attack.
    if (engine::SkeletonAnimation* skeleton = Skeleton()) skeleton->Skeleton()->SetBonesToSetupPose();
    const float seconds = PlayAnim("attack", false);
    if (seconds < 0) {
        // No attack animation: the hit and the end happen at once rather than never.
        if (atkCallBack) atkCallBack();
        if (callback) callback();
        return;
    }
    if (atkCallBack) After(gameObject(), kAttackHitMoment, std::move(atkCallBack));
    const engine::Ref<BaseMonster> self(this);
    // The callback comes last, after the next animation is chosen. It is dropped if the piece is
    // gone by then.
    After(gameObject(), seconds, [self, callback] {
        if (!self) return;
        if (self->isCanAtk())
            self->PlayReadyAtk();
        else
            self->PlayIdleAnim();
        if (callback) callback();
    });
}

void BaseMonster::PlayDeathAnim(std::function<void()> callBack) {
    const float seconds = PlayAnim("die", false);
    if (seconds < 0) {
        gameObject()->SetActive(false);
        if (callBack) callBack();
        return;
    }
    // The collider is off while the clip plays, so a dying piece stops nothing. It is switched on
    // again only after the object is inactive, ready for the next time the object is activated.
    engine::BoxCollider2D* box = gameObject()->GetComponent<engine::BoxCollider2D>();
    if (box != nullptr) box->SetEnabled(false);
    const engine::Ref<BaseMonster> self(this);
    const engine::Ref<engine::BoxCollider2D> collider(box);
    After(gameObject(), seconds, [self, collider, callBack] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        if (collider) collider->SetEnabled(true);
        if (callBack) callBack();
    });
}

}  // namespace zumzum
