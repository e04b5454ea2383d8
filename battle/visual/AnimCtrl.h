#pragma once
// The battle scene's effect animations: the combo banner and full-screen bomb, pooled prop effects, 3 x 3
// bombs and flying score labels, the red-bag reward flight and the guide hand. Pools are filled on first
// use and grow by one copy whenever they run dry; a copy goes back once its animation has played.
#include <functional>
#include <optional>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/time/Routine.h"
#include "foundation/core/ObjPool.h"

namespace zumzum {

class AnimCtrl : public engine::Behaviour {
  public:
    static constexpr int kPropPoolSize = 2;
    static constexpr int kBomb9PoolSize = 5;
    static constexpr int kFlyScorePoolSize = 30;
    /// Units a score label rises, and its seconds.
    static constexpr float kFlyScoreRise = 60;
    static constexpr float kFlyScoreTime = 0.8f;
    /// Shortest red-bag flight, and the seconds of its light's turn.
    static constexpr float kRedBagMinFlight = 0.3f;
    static constexpr float kRedBagLightTurn = 1.5f;
    static constexpr int kGuidePlays = 2;

    /// The board's cell height (GameData.monsterHeight), which the red bag is sized against; set by the
    /// battle when it starts. Unset or not above 0: the bag keeps its own size.
    static inline std::function<float()> CellHeight;

    AnimCtrl() = default;
    /// A copy for instancing: the settings; pools, rainbow and guide routine start empty.
    AnimCtrl(const AnimCtrl& other);

    engine::Ref<engine::SkeletonAnimation> combo;
    engine::Ref<engine::SkeletonAnimation> allSceneBomb;
    engine::Ref<engine::SkeletonAnimation> propAnim;
    engine::Ref<engine::SkeletonAnimation> chessBomb9Anim;
    /// Has the children "light" and "redbag".
    engine::Ref<engine::Transform> redbagAnim;
    engine::Ref<engine::Transform> flyScoreAnimParent;
    /// Has a child "Text".
    engine::Ref<engine::GameObject> flyScoreItem;
    /// Has the children "click" and "clickAnim" and an animator with the clip "guideAnim".
    engine::Ref<engine::GameObject> guideAnim;
    std::optional<ObjPool> m_propAnimPool;
    std::optional<ObjPool> m_bomb9Pool;
    std::optional<ObjPool> m_flyScorePool;
    engine::Ref<engine::SkeletonAnimation> m_propRainBowAnim;
    /// -1 until measured at the first red bag.
    float redbagRatio = -1;
    float redbagMoveSpeed = 500;
    engine::Vector2 startSize;
    engine::RoutineHandle guideAnimIE;

    /// Shows the banner and plays name on track 0; the banner hides when that entry first completes.
    void PlayComboAnim(const std::string& name, bool isLoop);
    void PlayAllSceneBombAnim(const std::string& name, bool isLoop);
    void InitBomb9Pool();
    void InitPropPool();
    void InitFlyScorePool();
    /// One more prop copy when none is free.
    void checkAddPropCount();
    /// A label showing score rises from startPos (local to its parent).
    void PlayFlyScoreAnim(engine::Vector3 startPos, int score);
    /// Returns the seconds of the bomb animation (0 when it cannot play).
    float PlayPropBombAnim();
    /// Returns the seconds of the first part, after which the wheel shows at targetPos.
    float PlayPropFlyWheelAnim(engine::Vector3 targetPos);
    /// The rainbow at pos until HideRainBowAnim; a rainbow still showing is put away first.
    void PlayRainBowAnim(engine::Vector3 pos);
    void HideRainBowAnim();
    void PlayBomb9Anim(engine::Vector3 targetPos);
    /// The bag grows and flies to the centre on the unscaled clock, its light turns, then callback.
    void PlayGetRedBagAnim(engine::Vector3 startPos, engine::Callback<void()> callback);
    /// Starts the guide hand from the beginning.
    void PlayGuideAnim();
    void HideGuideAnim();
    /// Shows the graphic and plays animName once on track 0; returns its seconds (0 when it cannot play).
    float PlayGuideSkelvoAnim(engine::SkeletonAnimation* effect, const std::string& animName);

  protected:
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    static void FillPool(std::optional<ObjPool>& pool, const engine::Ref<engine::GameObject>& source,
                         engine::Transform* parent, int count);
    /// One more copy made under this object when the pool has none free.
    void TopUp(std::optional<ObjPool>& pool, const engine::Ref<engine::GameObject>& source);
    /// A free copy, topped up first.
    engine::GameObject* Take(std::optional<ObjPool>& pool, const engine::Ref<engine::GameObject>& source);
    static void PutBack(std::optional<ObjPool>& pool, engine::GameObject* copy);
    /// A free prop copy, shown at the controller's origin.
    engine::GameObject* TakeProp();
    /// Plays on the copy's graphic; when the entry ends the copy goes back to the pool.
    engine::TrackEntry* PlayThenReturn(engine::GameObject* copy, std::optional<ObjPool>& pool,
                                       const std::string& name);
    void ShowUntilComplete(engine::SkeletonAnimation* graphic, const std::string& name, bool isLoop);
    engine::GameObject* PropSource() const;
    engine::Routine GuideRoutine();
};

}  // namespace zumzum
