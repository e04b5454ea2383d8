// Run-time fields of UnlockSystemInfo, inside the generated class: filled once, never stored.
static inline bool isResolveBase = false;
/// Feature flag name to the unlock rank it needs.
static inline std::unordered_map<std::string, int> SystemDic;

// Derived members (UnlockSystemInfo.cpp).
/// Whether the feature with this flag name (exact) is open at the player's level; false for a flag no row
/// carries or a level the level table has no row for.
static bool GetStatue(std::string_view system);
