#pragma once
// The battle's head-up display on the game's UI layer: the floating damage texts that pieces and the avatar
// ask for on the battle bus, the ball-count label that follows the launcher, and the pause button. Lives
// for one battle.
#include <string_view>

#include "battle/BattleEvents.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/core/ObjPool.h"
#include "ui/widgets/UiPanel.h"

namespace zumzum {

class PanelGame : public UiPanel<PanelGame> {
  public:
    static constexpr std::string_view kClassName = "PanelGame";
    static constexpr std::string_view kDamageText = "ItemDamageText";
    static constexpr int kPoolSize = 10;
    /// A pooled text is reused only while at least this many are free.
    static constexpr int kLeastFreeToReuse = 2;
    static constexpr float kPopScale = 1.5f;
    static constexpr float kPopSeconds = 0.2f;
    static constexpr float kRiseSeconds = 0.4f;

    /// Parent of the damage texts; their positions are local to it.
    engine::Ref<engine::Transform> DamageParent;
    /// The ball count ("x" and the number).
    engine::Ref<engine::Text> curBallCount;
    /// Free damage-text objects, inactive.
    ObjPool textPools;
    /// The battle controller's pause button.
    engine::Ref<engine::Button> btn_pause;

    /// A new display on the overlay layer; null when the template is missing.
    static PanelGame* Create();
    /// Makes the pool of damage texts.
    void SetInit();
    /// Puts the ball count at that position, local to the display.
    void SetCurBallPos(float x, float y, float z);
    /// Fades the ball count to alpha over seconds of game time (0: at once), replacing a fade under way.
    void FadeBallCount(float alpha, float seconds);
    /// A random offset within the settings' damage-text ranges (x from damageTextXRandomPos, y from
    /// damageTextYRandomPos, each [minimum, maximum]); zero without the settings.
    engine::Vector2 GetRandomPos() const;
    /// Shows one floating text: pops, fades in and rises for 0.4 s of game time, then returns to the pool.
    void DamageFlyText(DamageFlyArgs args);

  protected:
    void RegistEvent() override;
    void RemoveEvent() override;
    void Destroy() override;

  private:
    void InitPool();
    /// A free text when enough are free, else a new one; null when the template is missing.
    engine::GameObject* TakeText();
    void ReturnText(engine::Ref<engine::GameObject> text);
    engine::Callback<void(DamageFlyArgs)> DamageFlyHandler();

    engine::TweenHandle ballCountFade_;
};

}  // namespace zumzum
