/*
 * Walks a stage layout once and gathers its faults instead of stopping at the first. The stage's
 * own fields come first, then each layer record, then the boss-phase pool. Every finding goes
 * through one of three reporters, which add a text line and mark the stage, the layer or the pool,
 * so the result says both what is wrong and what must not spawn. Piece sizes come from the monster
 * table and are measured against the board constants in GameData.
 */
#include "battle/board/StageLayoutCheck.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "MonsterConfigInfo.gen.h"
#include "battle/board/GameData.h"

namespace zumzum {
namespace {

using engine::Vector2Int;

// Collects the faults of one layout, each line prefixed with the layout's name and the record.
class Checker {
  public:
    // Keeps a reference and a view, not copies, so the layout and the name must outlive the
    // checker.
    Checker(const MyStageInfo& info, std::string_view name) : m_info(info), m_name(name) {}

    // Layers and pool are checked even after a stage fault, so one run lists everything; the later
    // checks must therefore cope with a bad rowCount. All records are visited, also those beyond
    // totalLayer. The faults are moved out at the end, which makes a checker good for a single
    // run.
    StageLayoutFaults Run() {
        CheckStage();
        const int layers = static_cast<int>(m_info.stageInfoList.size());
        for (int index = 0; index < layers; ++index)
            CheckLayer(index, m_info.stageInfoList[index]);
        CheckBossPool();
        return std::move(m_faults);
    }

  private:
    void Fault(const std::string& record, const std::string& text) {
        m_faults.lines.push_back(std::string(m_name) + ": " + record + text);
    }
    void StageFault(const std::string& text) {
        Fault("", text);
        m_faults.stageFaulty = true;
    }
    // Takes the index from 0 but prints the layer from 1, to match the numbering of the boss list:
    // index 0 is stored in faultyLayers as 0 and reads "layer 1" in the text.
    void LayerFault(int index, const std::string& text) {
        Fault("layer " + std::to_string(index + 1) + ": ", text);
        m_faults.faultyLayers.insert(index);
    }
    void PoolFault(const std::string& text) {
        Fault("boss phase: ", text);
        m_faults.bossPoolFaulty = true;
    }

    void CheckStage() {
        if (m_info.rowCount < 1)
            StageFault("rowCount " + std::to_string(m_info.rowCount) + " gives no column");
        if (m_info.totalLayer < 1)
            StageFault("totalLayer " + std::to_string(m_info.totalLayer) + " gives no layer");
        // Fewer records than layers is a fault, while surplus records are accepted.
        if (static_cast<int>(m_info.stageInfoList.size()) < m_info.totalLayer)
            StageFault(std::to_string(m_info.stageInfoList.size()) + " layer records for totalLayer " +
                       std::to_string(m_info.totalLayer));
        if (m_info.totalMonsterCount <= 0) StageFault("the total piece count is 0");
        // Boss layers count from 1, so with totalLayer 10 the values 1 to 10 pass and 0 or 11 are
        // reported.
        for (int layer : m_info.m_bossShowList)
            if (layer < 1 || layer > m_info.totalLayer)
                StageFault("boss layer " + std::to_string(layer) + " is not a layer of the stage");
    }

    // The row of an id and its footprint; null (with the fault reported by the caller) when unusable.
    static const MonsterConfigInfo* Row(int id) { return MonsterConfigInfo::GetInfoBySheetId(1, id); }
    // Turns the three ways a size can be unusable into one false: an empty text, a text GetSize
    // rejects with std::invalid_argument, and a side below 1. After false, size must not be used,
    // as it may hold a rejected value.
    static bool ReadSize(const MonsterConfigInfo& row, Vector2Int& size) {
        if (row.m_sizeType.empty()) return false;
        try {
            size = row.GetSize();
        } catch (const std::invalid_argument&) {
            return false;
        }
        return size.x >= 1 && size.y >= 1;
    }
    // A piece that the random or required draw may spawn: known, sized, and placed by its whole footprint.
    void CheckDrawnPiece(int index, int id) {
        const MonsterConfigInfo* row = Row(id);
        if (row == nullptr) return LayerFault(index, "unknown monster id " + std::to_string(id));
        Vector2Int size;
        if (!ReadSize(*row, size)) return LayerFault(index, "monster " + std::to_string(id) + " has no size");
        if (!row->isBoss()) {
            if (size.x > 1 || size.y > 1)
                LayerFault(index, "monster " + std::to_string(id) + " is " + row->m_sizeType +
                                      " but a drawn piece takes a single spawn cell; place it in a fixed row "
                                      "or make it a boss");
            return;
        }
        // A layer boss takes a free square of its larger side, anchored in rows 1 to 6.
        if (std::max(size.x, size.y) > std::min(m_info.rowCount, GameData::MonsterYCount - 1))
            LayerFault(index, "boss " + std::to_string(id) + " of " + row->m_sizeType +
                                  " fits no square of the board");
    }

    // Checks the hit points, the fixed rows, then the required and random pieces. The random count
    // range matters only when there is a random list, so a layer without one may carry any range.
    void CheckLayer(int index, const RowStageInfo& layer) {
        if (layer.monsterHP <= 0)
            LayerFault(index, "monsterHP " + std::to_string(layer.monsterHP) + " is not positive");
        if (static_cast<int>(layer.fixMonsterList.size()) > GameData::MonsterYCount)
            LayerFault(index, std::to_string(layer.fixMonsterList.size()) + " fixed rows for " +
                                  std::to_string(GameData::MonsterYCount) + " board rows");
        CheckFixedRows(index, layer);
        for (int id : layer.mustMonsterList)
            CheckDrawnPiece(index, id);
        if (!layer.randomMonsterList.empty()) {
            // Equal bounds are fine: 2..2 passes, while 3..2 and -1..2 are reported.
            if (layer.randomCountMin < 0 || layer.randomCountMin > layer.randomCountMax)
                LayerFault(index, "random count range " + std::to_string(layer.randomCountMin) + ".." +
                                      std::to_string(layer.randomCountMax) + " is empty or negative");
            for (const RandomMonsterInfo& entry : layer.randomMonsterList) {
                if (entry.weight < 0)
                    LayerFault(index,
                               "monster " + std::to_string(entry.monsterId) + " has a negative weight");
                CheckDrawnPiece(index, entry.monsterId);
            }
        }
    }

    // Every fixed piece lies wholly inside the board and overlaps no other fixed piece of the layer.
    void CheckFixedRows(int index, const RowStageInfo& layer) {
        // A negative rowCount is already a stage fault but still gets here; clamped to 0 it gives
        // an empty table instead of a huge size after the cast to size_t.
        const int columns = std::max(m_info.rowCount, 0);
        // One counter per cell in the same column-major order as the grid: with 7 rows, cell (2,
        // 5) is at 2 * 7 + 5 = 19. It starts afresh for each layer, so pieces of different layers
        // never clash here.
        std::vector<int> taken(static_cast<size_t>(columns * GameData::MonsterYCount), 0);
        // Rows past the board's height are reported by the caller and skipped here, because entry
        // 7 would land on row 6 - 7 = -1.
        for (size_t i = 0; i < layer.fixMonsterList.size() && static_cast<int>(i) < GameData::MonsterYCount;
             ++i) {
            const std::vector<int>& ids = layer.fixMonsterList[i].rowList;
            const int rowY = GameData::MonsterCreateY - static_cast<int>(i);
            if (static_cast<int>(ids.size()) > columns)
                LayerFault(index, "fixed row " + std::to_string(i) + " lists " + std::to_string(ids.size()) +
                                      " columns of " + std::to_string(columns));
            // Columns beyond the board are covered by the single line above and not looked at one
            // by one.
            for (int column = 0; column < static_cast<int>(ids.size()) && column < columns; ++column) {
                const int id = ids[column];
                if (id == 0) continue;
                const MonsterConfigInfo* row = Row(id);
                if (row == nullptr) {
                    LayerFault(index, "unknown monster id " + std::to_string(id));
                    continue;
                }
                // A fixed piece with an empty size text counts as 1x1; only a text that is present
                // but unusable is a fault.
                Vector2Int size{1, 1};
                if (!row->m_sizeType.empty() && !ReadSize(*row, size)) {
                    LayerFault(index, "monster " + std::to_string(id) + " has no readable size");
                    continue;
                }
                const std::string at = " at (" + std::to_string(column) + ", " + std::to_string(rowY) + ")";
                // The listed cell is the lower-left corner and the piece grows right and up. A
                // piece 2 high in entry 0 starts at row 6 and would need 6 + 2 = 8 rows of 7, so
                // it has to be listed in entry 1 or lower. Skipping it here also keeps the loop
                // below inside the table.
                if (column + size.x > columns || rowY + size.y > GameData::MonsterYCount) {
                    LayerFault(index, "monster " + std::to_string(id) + at + " reaches past the board");
                    continue;
                }
                for (int cx = column; cx < column + size.x; ++cx)
                    for (int cy = rowY; cy < rowY + size.y; ++cy)
                        if (taken[cx * GameData::MonsterYCount + cy]++ > 0)
                            LayerFault(index, "monster " + std::to_string(id) + at +
                                                  " overlaps another fixed piece");
            }
        }
    }

    // An empty pool is valid and its count range is then ignored. Otherwise each entry is checked
    // on its own, and one bad entry marks the whole pool.
    void CheckBossPool() {
        if (m_info.m_bossRandomMonsterList.empty()) return;
        if (m_info.m_bossRandomMonsterMin < 0 ||
            m_info.m_bossRandomMonsterMin > m_info.m_bossRandomMonsterMax)
            PoolFault("count range " + std::to_string(m_info.m_bossRandomMonsterMin) + ".." +
                      std::to_string(m_info.m_bossRandomMonsterMax) + " is empty or negative");
        for (const RandomMonsterInfo& entry : m_info.m_bossRandomMonsterList) {
            const std::string id = std::to_string(entry.monsterId);
            if (entry.weight < 0) PoolFault("monster " + id + " has a negative weight");
            const MonsterConfigInfo* row = Row(entry.monsterId);
            if (row == nullptr) {
                PoolFault("unknown monster id " + id);
                continue;
            }
            Vector2Int size;
            if (!ReadSize(*row, size)) {
                PoolFault("monster " + id + " has no size text");
                continue;
            }
            // Boss-phase pieces take free squares of rows 1 to 5 (the spawn row is left out).
            if (std::max(size.x, size.y) > std::min(m_info.rowCount, GameData::MonsterYCount - 2))
                PoolFault("monster " + id + " of " + row->m_sizeType + " fits no square of the board");
        }
    }

    const MyStageInfo& m_info;
    std::string_view m_name;
    StageLayoutFaults m_faults;
};

}  // namespace

// The checker lives only for this expression, so the layout and name it refers to stay valid
// throughout.
StageLayoutFaults StageLayoutCheck::Check(const MyStageInfo& info, std::string_view name) {
    return Checker(info, name).Run();
}

}  // namespace zumzum
