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

// Derived members (TalentInfo.cpp): ownership and purchase rules on both tracks, read live from the
// player's stored tracks, level and balances.
/// Owned on the first track.
bool isOwer() const;
/// Owned on the second track.
bool isOwerR() const;
/// The node before it on the first track is not owned yet.
bool isInsufficientCondition() const;
bool isInsufficientConditionR() const;
/// The player's level is below the node's (both tracks).
bool isInsufficientLevel() const;
bool isInsufficientGold() const;
bool isInsufficientStone() const;
/// Order, level or gold stands in the way on the first track.
bool isInsufficient() const;
/// Order, level or stones stand in the way on the second track.
bool isInsufficientR() const;
/// The node can be bought now on the first track.
bool isUpgradeTip() const {
    return !isOwer() && !isInsufficient();
}
bool isUpgradeTipR() const {
    return !isOwerR() && !isInsufficientR();
}
/// The row has a second-track talent.
bool isShowRTalent() const {
    return m_Type2 > 0;
}
TalentBuff01 Buff01() const {
    return static_cast<TalentBuff01>(m_Type);
}
TalentBuff02 Buff02() const {
    return static_cast<TalentBuff02>(m_Type2);
}
/// Even nodes are drawn on the left of the talent tree.
bool isleftPos() const {
    return m_Id % 2 == 0;
}
/// The tree shows a level badge where the required level changes from the node before.
bool isShowLv() const;

// First-track texts and amount: the Talent2 row m_Type, looked up on every read (empty or 0 without one).
std::string Tatle() const;
std::string Des() const;
std::string Icon() const;
int Value() const;
std::string buffDes() const;

// Second-track texts and amount: the Talent3 row m_Type2, looked up once per row (empty or 0 without one).
const std::string& RName() {
    return ResolveRTalent().RNameCache;
}
const std::string& RIcon() {
    return ResolveRTalent().RIconCache;
}
const std::string& RDes() {
    return ResolveRTalent().RDesCache;
}
int RValue() {
    return ResolveRTalent().RValueCache;
}
const std::string& RBiffDes() {
    return ResolveRTalent().RBiffDesCache;
}

/// The shared rows of sheet 1 by first-track kind, in table order; built once.
static const std::map<TalentBuff01, std::vector<TalentInfo*>>& classify01();
/// The same by second-track kind, rows without a second-track talent left out.
static const std::map<TalentBuff02, std::vector<TalentInfo*>>& classify02();

private:
TalentInfo& ResolveRTalent();
static void Resolveclassify();

public:
