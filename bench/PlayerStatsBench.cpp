// The player's stats and the bag's sorted views, against their empty cases:
// - TotalHP with all six slots worn and both talent tracks full, against a fresh player (no talent, nothing
//   worn), as the health label and a battle's start read it;
// - a bag of 500 items sorted by position, level and quality, as the equipment page rebuilds its list.
#include <benchmark/benchmark.h>

#include <string>

#include "EquipInfo.gen.h"
#include "data/player/Data.h"
#include "data/player/LocalData.h"
#include "data/settings/ConfigOther.h"
#include "data/tables/TableSourceFromResources.h"
#include "engine/assets/ResourceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/time/Engine.h"
#include "foundation/resources/BuiltInResources.h"
#include "foundation/utils/NumberText.h"

namespace {

using zumzum::Data;
using zumzum::LocalData;

// A fresh world and an in-memory player store holding `bag` and `worn`, with the shipped tables.
class Player {
  public:
    Player(int talent, int talentR, const std::string& bag, const std::vector<int>& worn) {
        zumzum::BuiltInResources::UseRoot(engine::ResourceStore::DefaultRoot());
        zumzum::InstallTableSourceFromResources();
        zumzum::ConfigOther::isReady = true;
        zumzum::ConfigOther::Instance = std::make_shared<zumzum::ConfigOther>();
        engine::Engine::Reset();
        LocalData::SetStore(&m_store);
        LocalData::SetTalent(talent);
        LocalData::SetTalentR(talentR);
        LocalData::SetEquipList(bag);
        void (*slots[])(int) = {&LocalData::SetEquip1, &LocalData::SetEquip2, &LocalData::SetEquip3,
                                &LocalData::SetEquip4, &LocalData::SetEquip5, &LocalData::SetEquip6};
        for (std::size_t slot = 0; slot < worn.size(); ++slot)
            slots[slot](worn[slot]);
    }
    ~Player() {
        engine::Engine::Reset();
        LocalData::SetStore(nullptr);
    }
    Data& data() { return *Data::i(); }

  private:
    engine::PreferenceStore m_store{":memory:"};
};

void TotalHP(benchmark::State& state, int talent, int talentR, std::vector<int> worn) {
    Player player(talent, talentR, "{}", worn);
    Data& data = player.data();
    for (auto _ : state)
        benchmark::DoNotOptimize(data.TotalHP());
    state.counters["TotalHP"] = data.TotalHP();
}

void BM_TotalHPFullyGeared(benchmark::State& state) {
    TotalHP(state, 30, 15, {101006001, 201006001, 301006001, 401006001, 501006001, 601006001});
}
void BM_TotalHPFreshPlayer(benchmark::State& state) {
    TotalHP(state, 0, 0, {});
}

// 500 items over every type, quality and level 1..5, several of each row.
std::string FiveHundredItems() {
    std::string bag = "{";
    int items = 0;
    for (int row = 0; items < 500; ++row) {
        const int base = (row % 6 + 1) * 100 + row / 6 % 3 + 1;
        const int quality = row / 18 % 7 + 1;
        const int level = row / 126 % 5 + 1;
        const int count = row % 4 + 1;
        const int id = base * 1000000 + (quality - 1) * 1000 + level;
        if (bag.size() > 1) bag += ",";
        bag.append("{").append(zumzum::NumberText::IntegerText(id)).append(" = ");
        bag.append(zumzum::NumberText::IntegerText(count)).append("}");
        items += count;
    }
    return bag + "}";
}

void BM_SortBag500(benchmark::State& state) {
    Player player(0, 0, FiveHundredItems(), {});
    Data& data = player.data();
    const auto sort = static_cast<zumzum::EquipSort>(state.range(0));
    data.EquipList();
    for (auto _ : state)
        benchmark::DoNotOptimize(data.EquipListSort(sort));
    state.counters["items"] = static_cast<double>(data.EquipList().size());
}

}  // namespace

BENCHMARK(BM_TotalHPFullyGeared)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TotalHPFreshPlayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SortBag500)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
