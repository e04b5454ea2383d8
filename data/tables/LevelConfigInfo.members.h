// Run-time fields of LevelConfigInfo, inside the generated class: computed once per row, neither stored nor
// cloned.
bool isshowMonster = false;
/// The monsters shown on the stage card: shared monster rows, empty until resolved.
std::vector<MonsterConfigInfo*> MonsterConfigInfoListCache;
bool isResolveAwardList = false;
/// The stage's reward preview: award lines of the stage's own, empty until resolved.
std::vector<AwardInfo> AwardListCache;

// Derived members (LevelConfigInfo.cpp).
/// The stage is beyond the highest unlocked one.
bool isLock() const;
/// "layers reached-wave text" of the stage card.
std::string WaveDes() const;
/// The monsters of m_showMonster that have a row, resolved once.
const std::vector<MonsterConfigInfo*>& MonsterConfigInfoList();
/// The stage's reward preview, resolved once from m_AwardKey1 and m_AwardCount1.
const std::vector<AwardInfo>& AwardList();
