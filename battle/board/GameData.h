#pragma once
// The battle state the turn controller, balls, pieces and panels share, centred on the board grid. Nothing is
// saved; it is reset at each stage start and when the battle scene is left.
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "battle/board/Cell.h"
#include "battle/monsters/MonsterTypes.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2Int.h"
#include "foundation/core/ObjPool.h"

namespace zumzum {

class BaseMonster;
class GameSceneConfig;

/// Free squares: lower-left cell -> side, column by column, bottom to top.
using FreeSquares = engine::OrderedMap<engine::Vector2Int, int, CellHash>;

class GameData {
  public:
    GameData() = delete;

    // Board geometry, in board units (design units of the battle canvas).
    static inline float ballRadius = 18;
    static inline float SceneScale = 1.2f;
    /// Cell size, set when the stage loads.
    static inline float monsterWidth = 0;
    static inline float monsterHeight = 0;
    /// Gap between cells.
    static inline float monsterInterval = 0;
    static inline int SpeedTimeScale = 2;
    static inline int NormalTimeScale = 1;
    static constexpr std::string_view IgnoreCollisionTag = "Player";
    static constexpr std::string_view defaultTag = "Untagged";

    // The stage's running values.
    static inline int CurStageAtk = 0;
    /// Number, from 1, of the next layer to spawn.
    static inline int CurStageLayer = 1;
    static inline int CurLayerMonsterHp = 0;
    static inline float CurStageHealthVal = 1;
    static inline int MonsterXCount = 1;
    static inline int MonsterYCount = 7;
    static inline int MonsterCreateY = 6;
    static inline int CreateMonsterCount = 0;
    static inline bool isResurgence = false;
    /// Device-clock second at which the stage was entered.
    static inline int64_t EnterGameTime = 0;
    static inline std::vector<int> showedMonsterDetailsList;
    static inline const std::vector<int> NotShowMonsterDetailsList{9001, 9002, 1};

    /// The grid, MonsterXCount x MonsterYCount cells, column-major: cell (x, y) at x * MonsterYCount + y.
    static inline std::vector<engine::Ref<BaseMonster>> monsterArr;
    static inline std::vector<engine::Vector2Int> MonsterBirthPointList;
    static inline engine::Ref<engine::Transform> MonsterBulletParent;
    static inline std::map<int, ObjPool> allMonsterBulletPool;
    static inline ObjPool placeHolderPool;
    static inline std::map<eMonsterActionType, int> moveSequenceList;
    static inline std::map<eMonsterActionType, int> bossMoveSequenceList;

    // The avatar's animation names.
    static constexpr std::string_view playerAtkAnim = "attackready";
    static constexpr std::string_view playerAtkEndAnim = "attackend";
    static constexpr std::string_view playerInAnim = "in";
    static constexpr std::string_view playerDieAnim = "die";
    static constexpr std::string_view playerHitAnim = "hit";
    static constexpr std::string_view playerLevelAnim = "levelup";
    static constexpr std::string_view playerRunRAnim = "run_R";
    static constexpr std::string_view playerRunLAnim = "run_L";
    static constexpr std::string_view playerIdleAnim = "idle";
    static constexpr std::string_view playerWinAnim = "win";
    static constexpr std::string_view playerWinIdleAnim = "winidle";

    /// startVal raised by the avatar's health talent percentage, rounded down; the talent counts 0 without an
    /// avatar.
    static int GetHealthVal(float startVal);
    /// The battle settings object "GameSceneConfig", loaded on first use and kept; null while it cannot be
    /// loaded (tried again at the next call).
    static std::shared_ptr<GameSceneConfig> gameConfig();
    /// One value of the battle settings; 0 while the settings cannot be loaded.
    static float ConfigValue(float GameSceneConfig::*field);

    // The grid.
    /// A new empty grid of that many columns.
    static void NewGrid(int columns);
    static bool IsInside(engine::Vector2Int cell);
    /// What the cell holds (anchor or placeholder); null when empty or outside.
    static BaseMonster* GetCell(engine::Vector2Int cell);
    /// The piece at the cell, a placeholder resolved to its anchor; null for an empty cell.
    static BaseMonster* GetMonster(engine::Vector2Int cell);
    /// Whether a footprint anchored at cell lies wholly on the board with every cell empty.
    static bool IsFootprintFree(engine::Vector2Int cell, engine::Vector2Int size);
    /// Registers a piece anchored at cell, with placeholders in the rest of its footprint. Refused (false)
    /// for a missing piece, a placeholder, or a footprint that is taken or leaves the board.
    static bool AddMonster(engine::Vector2Int cell, BaseMonster* piece);
    /// Unregisters the anchor at cell and pools its placeholders; nothing for an empty or placeholder cell.
    /// The piece object itself is not touched.
    static void RemoveMonster(engine::Vector2Int cell);
    /// Moves a registered anchor and its placeholders to cell; the caller makes sure the new footprint is
    /// free.
    static void MoveMonster(BaseMonster* piece, engine::Vector2Int cell);
    /// Each column's spawn cell: from the spawn row down to row 1, past obstacles.
    static void RefreshMonsterBirthPointList();
    /// The free squares of the grid (rebuilding the spawn cells first); spawn cells excluded unless asked,
    /// row 0 only when asked.
    static FreeSquares GetMaxSizeDict(bool isContainBirthPoint, bool isContainLastCow);
    /// ResetMoveData on every anchor on the board.
    static void ResetMonsterMoveData();

    // Move steps.
    static void InitMoveSequenceList();
    /// The step of a move kind; 0 for a kind not in the table.
    static int GetMoveSequence(eMonsterActionType type, bool isBoss);

    // Monster bullets.
    /// An idle bullet object of that id from its pool, instancing "monsterBullet_" + id under
    /// MonsterBulletParent when none is idle; not activated. Null when the template is missing.
    static engine::GameObject* CreateMonsterBullet(int bulletID);
    /// Switches the bullet off and pools it; without a pool for the id it logs and stays off.
    static void RecycleMonsterBullet(int bulletID, engine::GameObject* bullet);

    /// An alive idle object of the pool; when none is left, a new copy of the template stamplet under parent
    /// is taken through the pool. Not activated; null when the template is missing.
    static engine::GameObject* TakeOrInstance(ObjPool& pool, std::string_view stamplet,
                                              const engine::Ref<engine::Transform>& parent);

    /// Introduces a monster kind once per stage: its tip under parent (none without one). True when the tip
    /// was due.
    static bool ShowMonsterDetailsTips(int monsterId, engine::Transform* parent);

    /// A ball has come back in this turn.
    static bool isFristBallBack() { return s_isFristBallBack; }
    static void SetisFristBallBack(bool value);
    /// The board still holds a piece that counts.
    static bool isHasMonster() { return s_isHasMonster; }
    /// Setting either flag, when afterwards a ball is back and no piece counts, recalls every ball still in
    /// flight with animation.
    static void SetisHasMonster(bool value);

    /// Whole seconds since EnterGameTime.
    static int GetGameDurationTime();

    /// Stage start: counters and the shown tips.
    static void ClearOnStart();
    /// Battle scene exit: move tables and pools, and the avatar's battle stats.
    static void ClearOnExitScene();

  private:
    static int Index(engine::Vector2Int cell) { return cell.x * MonsterYCount + cell.y; }
    static void SetCell(engine::Vector2Int cell, BaseMonster* piece);
    /// A placeholder object for a piece's extra cell: from the pool or new, inactive, under the piece's
    /// parent.
    static BaseMonster* TakePlaceHolder(const BaseMonster& piece);
    static inline std::shared_ptr<GameSceneConfig> s_gameConfig;
    static inline bool s_isFristBallBack = false;
    static inline bool s_isHasMonster = false;
    /// The recall the two flags call for.
    static void RecallWhenBoardIsClear();
};

}  // namespace zumzum
