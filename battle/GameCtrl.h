#pragma once
// The battle's turn controller. So far it holds the stage layout and spawns its layers onto the board; the
// turns themselves are not built yet.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "MonsterConfigInfo.gen.h"
#include "battle/board/MyStageInfo.h"
#include "battle/board/StageLayoutFaults.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2Int.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/core/ObjPool.h"

namespace zumzum {

class GameCtrl : public engine::Behaviour {
  public:
    /// The loaded layout.
    std::shared_ptr<const MyStageInfo> m_info;
    /// What the layout check found in m_info; faulty records spawn nothing.
    StageLayoutFaults m_layoutFaults;
    /// Idle piece objects by monster id.
    std::map<int, ObjPool> allMonsterPools;
    /// The board's rectangle and its size in board units.
    engine::Ref<engine::RectTransform> chess_content;
    engine::Vector2 chessboard_size;
    /// Parent of every piece; placed on the centre of cell (0, 0).
    engine::Ref<engine::Transform> chess_parent;
    engine::Ref<engine::Transform> monsterShowTipsParent;
    engine::Ref<engine::Text> layerText;

    /// Loads the layout "StageInfo" + stage and starts it (StartStage). Without the layout, or with a fault
    /// of the stage's own fields, it logs and nothing spawns: nullopt. Otherwise the first layer's entry
    /// time, after which the turn controller starts the first turn.
    std::optional<float> LoadStageData(int stage);
    /// Checks the layout (one log line per fault), sizes the board and spawns the first layer; nullopt, with
    /// nothing spawned, when the stage's own fields are faulty. Does not yet give the player the first ball.
    std::optional<float> StartStage(std::shared_ptr<const MyStageInfo> info, std::string_view name);
    /// Spawns the next layer, or the boss-phase pieces once every layer has spawned; the longest entry time
    /// of the pieces made, 0 when none.
    float CreateLayerMonster();
    /// Every layer has spawned.
    bool isTopLayer() const;
    /// Where a layer boss goes: one row under the first spawn cell whose lower neighbour starts a free square
    /// of the boss's larger side (that spawn cell leaves the list), else the highest such square. Nullopt
    /// when the board has none.
    std::optional<engine::Vector2Int> GetBossCreatePos(std::vector<engine::Vector2Int>& createPosList,
                                                       const MonsterConfigInfo& info);
    /// The boss phase: a few pieces of the pool on free squares off the spawn row and row 0.
    float CreateBossRandomMonster();
    /// Creates, binds, places and registers one piece; its entry time. Refused (0, logged) when its whole
    /// footprint is not free on the board.
    float CreateMonster(int monsterId, int monsterHp, engine::Vector2Int pos);
    /// An idle object of that monster id, instancing one from the template when none is idle; null when the
    /// template is missing.
    engine::GameObject* GetMonsterForObjectPool(int monsterID, const std::string& stampletName);
    /// "Boss", or the number of layers spawned.
    void UpdateLayerLabel(bool isCreateBoss);

  protected:
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    /// Spawns a piece of a layer at the drawn cell of the working list, which it leaves (a boss goes where it
    /// fits instead); the piece's entry time.
    float SpawnDrawn(int monsterId, int hp, std::vector<engine::Vector2Int>& working, int drawn);
    /// An entry of a weighted pool: the first whose running total reaches a draw in [0, sum].
    static const RandomMonsterInfo& PickByWeight(const std::vector<RandomMonsterInfo>& pool);
};

}  // namespace zumzum
