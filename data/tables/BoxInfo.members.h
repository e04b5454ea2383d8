// Run-time fields of BoxInfo, inside the generated class: computed once per row, neither stored nor cloned.
bool isResolveAwardList = false;
/// The box's reward: award lines of the box's own, empty until resolved.
std::vector<AwardInfo> AwardListCache;

// Derived members (BoxInfo.cpp).
/// The stage m_Level is unlocked and played to at least m_Layer layers.
bool isCanGet() const;
/// "m_Level - m_Layer", the box's label.
std::string m_BoxDes() const;
/// The box has been claimed (stored).
bool isAlready() const;
void SetisAlready(bool value);
/// The box's reward, resolved once from m_AwardKey and m_AwardCount.
const std::vector<AwardInfo>& AwardList();
