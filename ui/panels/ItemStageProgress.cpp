/*
 * Rewrites both stage labels each frame from the player data and the running battle, keeping no
 * state of its own.
 */
#include "ui/panels/ItemStageProgress.h"

#include <algorithm>
#include <string>

#include "battle/GameCtrl.h"
#include "battle/board/GameData.h"
#include "battle/board/MyStageInfo.h"
#include "data/player/Data.h"

namespace zumzum {

void ItemStageProgress::Update() {
    if (engine::Text* stage = stageLabel.Get())
        stage->SetText(std::string(kStagePrefix) + std::to_string(Data::Instance()->HomeLevelIndex));
    engine::Text* left = leftLabel.Get();
    if (left == nullptr) return;
    const GameCtrl* scene = GameCtrl::Instance();
    if (scene == nullptr || scene->m_info == nullptr) {
        left->SetText("");
        return;
    }
    // CurStageLayer is one ahead of the layers counted as spawned: at 6 with 20 in total, 5 are
    // out and 15 left. The max stops the text going negative.
    const int spawned = GameData::CurStageLayer - 1;
    left->SetText(std::to_string(std::max(0, scene->m_info->totalLayer - spawned)) +
                  std::string(kLeftSuffix));
}

}  // namespace zumzum
