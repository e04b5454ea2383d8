// Run-time fields of LevelConfigInfo, inside the generated class: computed once per row, neither stored nor
// cloned.
bool isshowMonster = false;
/// The monsters shown on the stage card: shared monster rows, empty until resolved.
std::vector<MonsterConfigInfo*> MonsterConfigInfoListCache;
bool isResolveAwardList = false;
/// The stage's reward preview: award lines of the stage's own, empty until resolved.
std::vector<AwardInfo> AwardListCache;
