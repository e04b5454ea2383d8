// Run-time fields of UnlockSystemInfo, inside the generated class: filled once, never stored.
static inline bool isResolveBase = false;
/// Feature flag name to the unlock rank it needs.
static inline std::unordered_map<std::string, int> SystemDic;
