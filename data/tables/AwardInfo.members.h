// Run-time field of AwardInfo, inside the generated class: neither stored nor cloned.
/// The amount of this award line.
int Count = 0;

// Derived members (AwardInfo.cpp).
/// The kind of reward: m_Id.
AwardType type() const;
/// "x" + Count, the award cell's count text.
std::string CountDes() const;
