// Run-time fields of BoxInfo, inside the generated class: computed once per row, neither stored nor cloned.
bool isResolveAwardList = false;
/// The box's reward: award lines of the box's own, empty until resolved.
std::vector<AwardInfo> AwardListCache;
