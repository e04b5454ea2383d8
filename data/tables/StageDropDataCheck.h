#pragma once
// What the stage drop budget reads of a stage row, checked in one place for the data lint: the lists it
// draws from are filled, their weights can pick more than one entry, and its equipment keys name qualities
// that have items.
#include <string>
#include <vector>

namespace zumzum {

class LevelConfigInfo;

class StageDropDataCheck {
  public:
    StageDropDataCheck() = delete;

    /// The problems of every stage row, one line each; empty when all is sound.
    static std::vector<std::string> Problems();
    /// The problems of one stage row.
    static std::vector<std::string> RowProblems(const LevelConfigInfo& row);
    /// The item quality an equipment drop key draws from: key mod 100, less 1.
    static int QualityOfKey(int key) { return key % 100 - 1; }
};

}  // namespace zumzum
