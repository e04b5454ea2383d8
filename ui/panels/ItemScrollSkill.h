#pragma once
// One reel of the skill pick: a column of skill icons that, after its start delay, slides down in real time
// until the skill it stops on (the list's last) shows; its name label steps through the list with it. The
// reel can be picked once it has stopped.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace zumzum {

class SkillConfigInfo;

class ItemScrollSkill : public engine::Behaviour {
  public:
    static constexpr std::string_view kTemplate = "ItemSkillScroll";
    static constexpr int kSelectSound = 1;

    /// The model of the reel's icons; kept hidden.
    engine::Ref<engine::GameObject> item_icon;
    /// The moving strip of icons.
    engine::Ref<engine::Transform> skillIconParent;
    engine::Ref<engine::Text> skillNameLabel;
    /// What the shown skill does: its row's description, stepping with the name.
    engine::Ref<engine::Text> skillDesLabel;
    engine::Ref<engine::Button> btn_select;
    /// The skill the reel stops on (owned by its table).
    SkillConfigInfo* info = nullptr;
    /// Run when the reel is picked, before the pick is posted.
    std::function<void()> closePanel;

    /// Builds the strip from skillList (the stopping skill last) and starts it after delayTime seconds of
    /// real time; it then spins for scrollTime real seconds. An empty list builds nothing.
    void SetInit(std::vector<SkillConfigInfo*> skillList, float scrollTime, float delayTime,
                 std::function<void()> onPicked);
    /// The reel's button: closes the panel and posts SelectSkill with info; nothing until it has stopped
    /// or once picking is over.
    void OnSelectSkill();
    /// The strip has stopped and the reel may be picked.
    bool IsStopped() const;
    /// No more picking: the button is switched off.
    void Lock();

  private:
    /// The strip of icons, one per skill, copied from item_icon; logged and left empty without it.
    void BuildIcons();
    void StartScroll();
    void ShowProgress(float progress);
    void Stop();
    void ShowSkill(const SkillConfigInfo& skill);

    std::vector<SkillConfigInfo*> skills_;
    float scrollTime_ = 0;
    float stripStartY_ = 0;
    float iconHeight_ = 0;
};

}  // namespace zumzum
