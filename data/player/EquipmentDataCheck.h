#pragma once
// What the equipment and talent rules need of the shipped tables, checked in one place: the data lint runs
// it over every row, and the game writes each problem to the log once per run when it first builds the bag,
// so a missing row shows at load instead of as a wrong value in the middle of a game.
#include <string>
#include <vector>

namespace zumzum {

class EquipInfo;

class EquipmentDataCheck {
  public:
    EquipmentDataCheck() = delete;

    /// Every problem of the equipment, talent and scroll tables, one line each; empty when all is sound.
    static std::vector<std::string> Problems();
    /// The problems of one equipment row: the rows it names, its level chain, its next and combine rows,
    /// and its key and value lists.
    static std::vector<std::string> RowProblems(const EquipInfo& row);
    /// Writes Problems() to the error log, the first time only.
    static void LogProblemsOnce();
};

}  // namespace zumzum
