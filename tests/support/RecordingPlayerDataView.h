#pragma once
// A player data view that writes down each call it gets, as "RollGold 300 350", "FlyPower 5", "CheckGuide",
// and gives the game-UI layer a test sets.
#include <string>
#include <vector>

#include "data/player/PlayerDataView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace zumzum::test {

class RecordingPlayerDataView final : public PlayerDataView {
  public:
    void RollGold(int from, int to) override { Note("RollGold", from, to); }
    void RollDiamond(int from, int to) override { Note("RollDiamond", from, to); }
    void FlyGold(int count) override { Note("FlyGold", count); }
    void FlyDiamond(int count) override { Note("FlyDiamond", count); }
    void FlyPower(int count) override { Note("FlyPower", count); }
    void FlyStone(int count) override { Note("FlyStone", count); }
    void CheckGuide() override { calls.push_back("CheckGuide"); }
    engine::GameObject* GameLayer() override { return gameLayer.Get(); }

    std::vector<std::string> calls;
    engine::Ref<engine::GameObject> gameLayer;

  private:
    template <class... Values>
    void Note(const char* name, Values... values) {
        std::string call = name;
        ((call.append(" ").append(std::to_string(values))), ...);
        calls.push_back(call);
    }
};

}  // namespace zumzum::test
