// AnimCtrl: the guide hand, two plays of tap, ring and hand clip.
#include "battle/visual/AnimCtrl.h"
#include "engine/anim/Animator.h"
#include "engine/time/Time.h"

namespace zumzum {
namespace {
constexpr const char* kGuideClip = "guideAnim";

/// The clip's seconds at the application's frame rate; its own seconds when no frame rate is set.
float ClipSeconds(const engine::AnimationClip& clip) {
    int target = engine::Time::targetFrameRate();
    // A 1 second clip made at 30 frames a second gives 0.5 seconds at a target of 60. The test
    // also keeps a target of 0 out of the division.
    return target > 0 ? clip.length() * (clip.frameRate() / static_cast<float>(target)) : clip.length();
}
}  // namespace

void AnimCtrl::PlayGuideAnim() {
    // A routine still running is stopped first, or two would switch the same objects on and off.
    StopCoroutine(guideAnimIE);
    guideAnimIE = StartCoroutine(GuideRoutine());
}

void AnimCtrl::HideGuideAnim() {
    // Without this the remaining plays would go on after the hand is hidden.
    StopCoroutine(guideAnimIE);
    guideAnimIE = {};
    if (guideAnim != nullptr) guideAnim->SetActive(false);
}

engine::Routine AnimCtrl::GuideRoutine() {
    if (guideAnim == nullptr) co_return;
    guideAnim->SetActive(true);
    engine::Transform* click = guideAnim->transform()->Find("click");
    engine::Transform* clickAnim = guideAnim->transform()->Find("clickAnim");
    engine::Ref<engine::Animator> animator(guideAnim->GetComponent<engine::Animator>());
    const engine::AnimationClip* clip = animator == nullptr ? nullptr : animator->FindClip(kGuideClip);
    if (click == nullptr || clickAnim == nullptr || clip == nullptr) co_return;
    engine::Ref<engine::GameObject> tap(click->gameObject());
    engine::Ref<engine::SkeletonAnimation> ring(clickAnim->GetComponent<engine::SkeletonAnimation>());
    // Read before the first wait, so the plain clip pointer is not used after the routine has been
    // suspended.
    float clipTime = ClipSeconds(*clip);
    for (int plays = kGuidePlays; plays > 0; --plays) {
        // On the second play this hides the tap that the first left shown.
        tap->SetActive(false);
        // Without a ring graphic the wait is 0 seconds and the play moves on to the hand clip.
        co_await engine::WaitSeconds{PlayGuideSkelvoAnim(ring.Get(), "dianji")};
        co_await engine::WaitSeconds{PlayGuideSkelvoAnim(ring.Get(), "guangquan")};
        if (ring != nullptr) ring->gameObject()->SetActive(false);
        tap->SetActive(true);
        animator->Play(kGuideClip);
        // Play only starts the clip; this wait keeps the next pass, or the hiding after the loop,
        // from cutting it short.
        co_await engine::WaitSeconds{clipTime};
    }
    guideAnim->SetActive(false);
}

}  // namespace zumzum
