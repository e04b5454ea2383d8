// Run-time fields of TalentInfo, inside the generated class: neither stored nor cloned.
// Second-track texts of the row, looked up once.
bool isResolveRTalent = false;
std::string RNameCache;
std::string RIconCache;
std::string RDesCache;
int RValueCache = 0;
std::string RBiffDesCache;
// The shared rows of sheet 1 by effect kind, built once.
static inline bool isResolveclassify = false;
static inline std::map<TalentBuff01, std::vector<TalentInfo*>> classify01Cache;
static inline std::map<TalentBuff02, std::vector<TalentInfo*>> classify02Cache;
