// Loading the shipped data cold: a fresh resource loader reads and indexes the files, every configuration
// table is parsed anew and every shipped object template is instanced.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AwardInfo.gen.h"
#include "BallComponentDataInfo.gen.h"
#include "BallDataInfo.gen.h"
#include "BoxInfo.gen.h"
#include "BuffDataInfo.gen.h"
#include "ChessInfoInfo.gen.h"
#include "DamageColorInfo.gen.h"
#include "EquipBaseInfo.gen.h"
#include "EquipInfo.gen.h"
#include "EquipQualityInfo.gen.h"
#include "EquipSkillInfo.gen.h"
#include "GuideInfo.gen.h"
#include "LevelConfigInfo.gen.h"
#include "MonsterConfigInfo.gen.h"
#include "PlayerExpConfigInfo.gen.h"
#include "PropInfoInfo.gen.h"
#include "ScrollInfo.gen.h"
#include "SkillConfigInfo.gen.h"
#include "SoundInfo.gen.h"
#include "StageGuideInfo.gen.h"
#include "Talent2Info.gen.h"
#include "Talent3Info.gen.h"
#include "TalentInfo.gen.h"
#include "TipsInfo.gen.h"
#include "UnlockSystemInfo.gen.h"
#include "data/tables/LoadedTable.h"
#include "data/tables/TableSource.h"
#include "data/tables/TableSourceFromResources.h"
#include "engine/assets/ResourceStore.h"
#include "engine/time/Engine.h"
#include "foundation/resources/BuiltInResources.h"
#include "foundation/resources/LoadManager.h"
#include "foundation/resources/ResourceInfo.h"
#include "startup/GameTypes.h"

namespace zumzum {
namespace {

// Declared without a body because it is only named inside decltype. Passing a row type's pointer
// converts it to its ConfigTable base, and deduction reads the data type from there. ParseTable
// can therefore be called with the row type alone.
template <class Info, class Data>
Data DataObjectOf(const ConfigTable<Info, Data>*);

// Parses one table from scratch: the table object is local, so no parsed rows carry over from one
// call to the next. The row type must derive from ConfigTable with itself as the first argument,
// or the deduction fails to compile.
template <class Info>
size_t ParseTable() {
    LoadedTable<Info, decltype(DataObjectOf(static_cast<const Info*>(nullptr)))> table(&TableSource::Fetch);
    table.Reslove();
    return table.ListDic().size();
}

// Shared set-up, called ahead of each timing loop so that its cost stays out of the result. The
// library may call a benchmark function several times while settling its iteration count, so this
// has to bear being repeated.
void Prepare() {
    RegisterGameTypes();
    BuiltInResources::UseRoot(engine::ResourceStore::DefaultRoot());
    InstallTableSourceFromResources();
}

void BM_LoadEveryTableCold(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        engine::Engine::Reset();  // a fresh loader: its record cache goes with the old world
        size_t sheets = 0;
        sheets +=
            (ParseTable<AwardInfo>() + ParseTable<BallComponentDataInfo>() + ParseTable<BallDataInfo>() +
             ParseTable<BoxInfo>() + ParseTable<BuffDataInfo>() + ParseTable<ChessInfoInfo>() +
             ParseTable<DamageColorInfo>() + ParseTable<EquipInfo>() + ParseTable<EquipBaseInfo>() +
             ParseTable<EquipQualityInfo>() + ParseTable<EquipSkillInfo>() + ParseTable<GuideInfo>() +
             ParseTable<LevelConfigInfo>() + ParseTable<MonsterConfigInfo>() +
             ParseTable<PlayerExpConfigInfo>() + ParseTable<PropInfoInfo>() + ParseTable<ScrollInfo>() +
             ParseTable<SkillConfigInfo>() + ParseTable<SoundInfo>() + ParseTable<StageGuideInfo>() +
             ParseTable<TalentInfo>() + ParseTable<Talent2Info>() + ParseTable<Talent3Info>() +
             ParseTable<TipsInfo>() + ParseTable<UnlockSystemInfo>());
        // Using the summed row counts keeps the compiler from treating the parses as dead work.
        benchmark::DoNotOptimize(sheets);
    }
    // Written by hand: it has to match the number of ParseTable calls in the sum above.
    state.counters["tables"] = 25;
}
BENCHMARK(BM_LoadEveryTableCold)->Unit(benchmark::kMillisecond);

void BM_InstanceEveryTemplateCold(benchmark::State& state) {
    Prepare();
    // The returned id is dropped; the call is made for its effect, before ListDic is walked.
    ResourceInfo::GetId("UI_Gray");
    std::vector<std::string> templates;
    // The ids are copied as strings, so the timed loop doesn't rely on the table's rows outliving
    // a Reset.
    for (const auto& [id, row] : ResourceInfo::ListDic)
        if (row->type == "Stamplets" || row->type == "FBX") templates.push_back(id);
    for (auto _ : state) {
        // Runs inside the timed loop, so the cost of dropping the previous iteration's world is
        // part of the measured time.
        engine::Engine::Reset();
        for (const std::string& id : templates)
            benchmark::DoNotOptimize(LoadManager::Load(id));
    }
    // An iteration loads the whole list, so the reported time divided by this count gives the mean
    // per template.
    state.counters["templates"] = static_cast<double>(templates.size());
}
BENCHMARK(BM_InstanceEveryTemplateCold)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zumzum
