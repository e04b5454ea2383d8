#pragma once
// The skill pick's and the revive offer's tests: the screens' fixture with a scripted ads bridge, the battle
// bus posts of the pick and the revive recorded, and the toasts on screen read back.
#include <string>
#include <vector>

#include "SkillConfigInfo.gen.h"
#include "TipsInfo.gen.h"
#include "battle/BattleEvents.h"
#include "battle/skills/SkillSystem.h"
#include "engine/ui/Text.h"
#include "foundation/events/GEM.h"
#include "support/TestAdsBridge.h"
#include "tests/ui/UiFixture.h"
#include "ui/items/ItemTips.h"

namespace zumzum::test {

class PickPanelFixture : public UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        SkillSystem::Instance()->Clear();
        GEM::Hook(true, GameEventEnum::SelectSkill, m_onSelect);
        GEM::Hook(true, GameEventEnum::resurgence, m_onRevive);
    }
    void TearDown() override {
        GEM::Hook(false, GameEventEnum::SelectSkill, m_onSelect);
        GEM::Hook(false, GameEventEnum::resurgence, m_onRevive);
        SkillSystem::Instance()->Clear();
        engine::Time::SetTimeScale(1);
        UiFixture::TearDown();
    }

    /// The texts of the toasts now on their layer.
    static std::vector<std::string> Toasts() {
        std::vector<std::string> texts;
        for (ItemTips* toast : LayerControl::Tips->gameObject()->GetComponentsInChildren<ItemTips>())
            texts.push_back(toast->m_Des->text());
        return texts;
    }
    static std::string Tip(int id) { return TipsInfo::GetInfoById(id)->m_Tips; }

    TestAdsScope ads;
    /// The skills posted by picks, in order.
    std::vector<SkillConfigInfo*> picked;
    /// The time scale each pick found when it reached the battle.
    std::vector<float> scaleAtPick;
    std::vector<eResurgenceType> revived;

  private:
    engine::Callback<void(SkillConfigInfo*)> m_onSelect =
        engine::Callback<void(SkillConfigInfo*)>::FromLambda([this](SkillConfigInfo* info) {
            picked.push_back(info);
            scaleAtPick.push_back(engine::Time::timeScale());
        });
    engine::Callback<void(eResurgenceType)> m_onRevive = engine::Callback<void(eResurgenceType)>::FromLambda(
        [this](eResurgenceType type) { revived.push_back(type); });
};

}  // namespace zumzum::test
