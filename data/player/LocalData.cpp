/*
 * Reads look in a cache per kind, go to the preference store on a miss and keep the result; writes
 * reach the store first, then the written-keys map, then the cache. Everything hangs on one
 * process-wide State, so SetStore or OpenStore must come before the first read or write. Replacing
 * or wiping the store empties the read caches but not the written-keys maps, which Save clears.
 * The named properties at the end are thin pairs over Get and Set, with LocalKeyTable supplying
 * key, kind and default.
 */
#include "data/player/LocalData.h"

#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "data/player/LocalKeyTable.h"
#include "engine/device/DataFolder.h"
#include "engine/prefs/PreferenceStore.h"

namespace zumzum {
namespace {

constexpr const char* kStoreFileName = "prefs.sqlite";

// The is_transparent tag, together with std::equal_to<>, lets find take a string_view without
// building a std::string for each lookup.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// Per kind, the value last read or written through LocalData.
template <class T>
using Cache = std::unordered_map<std::string, T, KeyHash, std::equal_to<>>;

// The value last written per key and kind, since the last Save.
template <class T>
using Written = LocalData::KeyMap<T>;

// Each kind has its own cache, so a key must keep to one kind: SetBool does not refresh an int
// already cached under the same key.
struct State {
    engine::IPreferenceStore* store = nullptr;
    // Set when OpenStore made the store; a store handed to SetStore from outside stays the
    // caller's to destroy.
    std::unique_ptr<engine::PreferenceStore> owned;
    Cache<int> ints;
    Cache<float> floats;
    Cache<std::string> strings;
    Cache<bool> bools;
    Written<int> writtenInts;
    Written<float> writtenFloats;
    Written<std::string> writtenStrings;
    Written<bool> writtenBools;
};

// The state is built on the first call, so it exists whenever any LocalData method needs it.
State& Current() {
    static State state;
    return state;
}

// The first read settles the value, default included: for a missing key, GetInt(key, 5) followed
// by GetInt(key, 7) gives 5 both times, until a write or ClearCaches.
template <class T, class Read>
T CachedRead(Cache<T>& cache, std::string_view key, Read read) {
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    T value = read(LocalData::Store());
    cache.emplace(std::string(key), value);
    return value;
}

// The store first: a write that fails leaves the cache agreeing with the store and is not recorded.
template <class T, class Write>
void WriteThrough(Cache<T>& cache, Written<T>& written, std::string_view key, T value, Write write) {
    write(LocalData::Store());
    written.insert_or_assign(std::string(key), value);
    // Moving comes last because the line above still copies the value.
    cache.insert_or_assign(std::string(key), std::move(value));
}

template <class... Maps>
void ClearEach(Maps&... maps) {
    (maps.clear(), ...);
}

}  // namespace

// Passing the store already owned keeps it; any other pointer, nullptr included, destroys the
// owned one. The caches must go too, since their values came from the former store.
void LocalData::SetStore(engine::IPreferenceStore* store) {
    State& state = Current();
    state.store = store;
    if (store != state.owned.get()) state.owned.reset();
    ClearCaches();
}

// The new store is built before anything changes, so if its constructor throws, the former store
// stays in use. SetStore then drops the former owned store, and ownership of the new one is taken
// last.
void LocalData::OpenStore() {
    auto opened = std::make_unique<engine::PreferenceStore>(engine::DataFolder::Path() / kStoreFileName);
    SetStore(opened.get());
    Current().owned = std::move(opened);
}

// The reference lasts only as long as the store does, so fetch it again after SetStore or
// OpenStore.
engine::IPreferenceStore& LocalData::Store() {
    engine::IPreferenceStore* store = Current().store;
    if (!store) throw std::logic_error("LocalData has no preference store: start-up must open it first");
    return *store;
}

// Needed whenever stored values change other than through the setters. The written-keys maps stay,
// being a record of writes and not a source for reads.
void LocalData::ClearCaches() {
    State& state = Current();
    ClearEach(state.ints, state.floats, state.strings, state.bools);
}

int LocalData::GetInt(std::string_view key, int def) {
    return CachedRead(Current().ints, key, [&](auto& store) { return store.GetInt(key, def); });
}

float LocalData::GetFloat(std::string_view key, float def) {
    return CachedRead(Current().floats, key, [&](auto& store) { return store.GetFloat(key, def); });
}

// Returns a copy, so a later SetString does not alter a string the caller already holds.
std::string LocalData::GetString(std::string_view key, std::string_view def) {
    return CachedRead(Current().strings, key, [&](auto& store) { return store.GetString(key, def); });
}

bool LocalData::GetBool(std::string_view key, bool def) {
    // A missing key gives def's own encoding back, so it reads as def.
    return CachedRead(Current().bools, key, [&](auto& store) { return store.GetInt(key, def ? 1 : 0) == 1; });
}

void LocalData::SetInt(std::string_view key, int value) {
    State& state = Current();
    WriteThrough(state.ints, state.writtenInts, key, value, [&](auto& store) { store.SetInt(key, value); });
}

void LocalData::SetFloat(std::string_view key, float value) {
    State& state = Current();
    WriteThrough(state.floats, state.writtenFloats, key, value,
                 [&](auto& store) { store.SetFloat(key, value); });
}

// The maps keep their own copies of key and value.
void LocalData::SetString(std::string_view key, std::string_view value) {
    State& state = Current();
    WriteThrough(state.strings, state.writtenStrings, key, std::string(value),
                 [&](auto& store) { store.SetString(key, value); });
}

void LocalData::SetBool(std::string_view key, bool value) {
    State& state = Current();
    WriteThrough(state.bools, state.writtenBools, key, value,
                 [&](auto& store) { store.SetInt(key, value ? 1 : 0); });
}

// A missing key becomes a stored one: with def true, the first call stores 0 and the second stores
// 1.
void LocalData::ChangeBool(std::string_view key, bool def) {
    SetBool(key, !GetBool(key, def));
}

// If the store throws, the caches are left as they were. The written-keys maps still list the
// deleted keys until Save.
void LocalData::DeleteAll() {
    Store().DeleteAll();
    ClearCaches();
}

void LocalData::Save() {
    State& state = Current();
    ClearEach(state.writtenInts, state.writtenFloats, state.writtenStrings, state.writtenBools);
}

// These four return the live maps, not snapshots: later setters add to them and Save empties them,
// so copy one to keep its contents.
const LocalData::KeyMap<int>& LocalData::LocalSaveInt() {
    return Current().writtenInts;
}
const LocalData::KeyMap<float>& LocalData::LocalSaveFloat() {
    return Current().writtenFloats;
}
const LocalData::KeyMap<std::string>& LocalData::LocalSaveString() {
    return Current().writtenStrings;
}
const LocalData::KeyMap<bool>& LocalData::LocalSaveBool() {
    return Current().writtenBools;
}

// The entry's type picks the kind in each pair below, so changing a kind in the table also changes
// which cache and store call are used. The setters store the value as given, without a range
// check.
bool LocalData::is8080() {
    return Get(LocalKeyTable::is8080);
}
void LocalData::Setis8080(bool value) {
    Set(LocalKeyTable::is8080, value);
}
// Reads 300 until a value is stored; a stored 0 is a real value and does not bring the default
// back.
int LocalData::Gold() {
    return Get(LocalKeyTable::Gold);
}
void LocalData::SetGold(int value) {
    Set(LocalKeyTable::Gold, value);
}
int LocalData::Diamond() {
    return Get(LocalKeyTable::Diamond);
}
void LocalData::SetDiamond(int value) {
    Set(LocalKeyTable::Diamond, value);
}
int LocalData::lv() {
    return Get(LocalKeyTable::lv);
}
void LocalData::Setlv(int value) {
    Set(LocalKeyTable::lv, value);
}
int LocalData::power() {
    return Get(LocalKeyTable::power);
}
void LocalData::Setpower(int value) {
    Set(LocalKeyTable::power, value);
}
int LocalData::lvProgress() {
    return Get(LocalKeyTable::lvProgress);
}
void LocalData::SetlvProgress(int value) {
    Set(LocalKeyTable::lvProgress, value);
}
bool LocalData::isMusic() {
    return Get(LocalKeyTable::isMusic);
}
void LocalData::SetisMusic(bool value) {
    Set(LocalKeyTable::isMusic, value);
}
bool LocalData::IsSound() {
    return Get(LocalKeyTable::IsSound);
}
void LocalData::SetIsSound(bool value) {
    Set(LocalKeyTable::IsSound, value);
}
int LocalData::Language() {
    return Get(LocalKeyTable::Language);
}
void LocalData::SetLanguage(int value) {
    Set(LocalKeyTable::Language, value);
}
// The text is passed on unparsed. With nothing stored it is the table's starting list, not an
// empty string.
std::string LocalData::EquipList() {
    return Get(LocalKeyTable::EquipList);
}
void LocalData::SetEquipList(std::string_view value) {
    Set(LocalKeyTable::EquipList, value);
}
// Each numbered key is written on its own, so a change that spans several of them, or EquipList as
// well, needs an EquipmentTransaction to be stored as a whole.
int LocalData::Equip1() {
    return Get(LocalKeyTable::Equip1);
}
void LocalData::SetEquip1(int value) {
    Set(LocalKeyTable::Equip1, value);
}
int LocalData::Equip2() {
    return Get(LocalKeyTable::Equip2);
}
void LocalData::SetEquip2(int value) {
    Set(LocalKeyTable::Equip2, value);
}
int LocalData::Equip3() {
    return Get(LocalKeyTable::Equip3);
}
void LocalData::SetEquip3(int value) {
    Set(LocalKeyTable::Equip3, value);
}
int LocalData::Equip4() {
    return Get(LocalKeyTable::Equip4);
}
void LocalData::SetEquip4(int value) {
    Set(LocalKeyTable::Equip4, value);
}
int LocalData::Equip5() {
    return Get(LocalKeyTable::Equip5);
}
void LocalData::SetEquip5(int value) {
    Set(LocalKeyTable::Equip5, value);
}
int LocalData::Equip6() {
    return Get(LocalKeyTable::Equip6);
}
void LocalData::SetEquip6(int value) {
    Set(LocalKeyTable::Equip6, value);
}
int LocalData::Scroll1() {
    return Get(LocalKeyTable::Scroll1);
}
void LocalData::SetScroll1(int value) {
    Set(LocalKeyTable::Scroll1, value);
}
int LocalData::Scroll2() {
    return Get(LocalKeyTable::Scroll2);
}
void LocalData::SetScroll2(int value) {
    Set(LocalKeyTable::Scroll2, value);
}
int LocalData::Scroll3() {
    return Get(LocalKeyTable::Scroll3);
}
void LocalData::SetScroll3(int value) {
    Set(LocalKeyTable::Scroll3, value);
}
int LocalData::Scroll4() {
    return Get(LocalKeyTable::Scroll4);
}
void LocalData::SetScroll4(int value) {
    Set(LocalKeyTable::Scroll4, value);
}
int LocalData::Scroll5() {
    return Get(LocalKeyTable::Scroll5);
}
void LocalData::SetScroll5(int value) {
    Set(LocalKeyTable::Scroll5, value);
}
int LocalData::Scroll6() {
    return Get(LocalKeyTable::Scroll6);
}
void LocalData::SetScroll6(int value) {
    Set(LocalKeyTable::Scroll6, value);
}
int LocalData::powerTime() {
    return Get(LocalKeyTable::powerTime);
}
void LocalData::SetpowerTime(int value) {
    Set(LocalKeyTable::powerTime, value);
}
int LocalData::Talent() {
    return Get(LocalKeyTable::Talent);
}
void LocalData::SetTalent(int value) {
    Set(LocalKeyTable::Talent, value);
}
int LocalData::TalentR() {
    return Get(LocalKeyTable::TalentR);
}
void LocalData::SetTalentR(int value) {
    Set(LocalKeyTable::TalentR, value);
}
int LocalData::Stone() {
    return Get(LocalKeyTable::Stone);
}
void LocalData::SetStone(int value) {
    Set(LocalKeyTable::Stone, value);
}
int LocalData::BoxIndex() {
    return Get(LocalKeyTable::BoxIndex);
}
void LocalData::SetBoxIndex(int value) {
    Set(LocalKeyTable::BoxIndex, value);
}
// Starts at 1, whereas BoxIndex above starts at 0.
int LocalData::LevelIndex() {
    return Get(LocalKeyTable::LevelIndex);
}
void LocalData::SetLevelIndex(int value) {
    Set(LocalKeyTable::LevelIndex, value);
}
bool LocalData::isShopState() {
    return Get(LocalKeyTable::isShopState);
}
void LocalData::SetisShopState(bool value) {
    Set(LocalKeyTable::isShopState, value);
}
bool LocalData::isfreePower() {
    return Get(LocalKeyTable::isfreePower);
}
void LocalData::SetisfreePower(bool value) {
    Set(LocalKeyTable::isfreePower, value);
}
// Missing reads as -1, which keeps "nothing stored" apart from a stored 0.
int LocalData::GuideIndex() {
    return Get(LocalKeyTable::GuideIndex);
}
void LocalData::SetGuideIndex(int value) {
    Set(LocalKeyTable::GuideIndex, value);
}
// Stays true however often it is read; the caller has to store false.
bool LocalData::FirstBegin() {
    return Get(LocalKeyTable::FirstBegin);
}
void LocalData::SetFirstBegin(bool value) {
    Set(LocalKeyTable::FirstBegin, value);
}
// GameDay::Today counts from this time, so storing one that is 86400 seconds later lowers the
// current game day by one.
int LocalData::LaunchTime() {
    return Get(LocalKeyTable::LaunchTime);
}
void LocalData::SetLaunchTime(int value) {
    Set(LocalKeyTable::LaunchTime, value);
}
int LocalData::WinStreak() {
    return Get(LocalKeyTable::WinStreak);
}
void LocalData::SetWinStreak(int value) {
    Set(LocalKeyTable::WinStreak, value);
}
// This single key is separate from the per-day ones of DayFirstBeginOfDay, which add a day number
// to the same text.
bool LocalData::DayFirstBegin() {
    return Get(LocalKeyTable::DayFirstBegin);
}
void LocalData::SetDayFirstBegin(bool value) {
    Set(LocalKeyTable::DayFirstBegin, value);
}
// The stored key has this exact spelling; under any other, existing players would read the
// default, true.
bool LocalData::isLaucherEntryLevel() {
    return Get(LocalKeyTable::isLaucherEntryLevel);
}
void LocalData::SetisLaucherEntryLevel(bool value) {
    Set(LocalKeyTable::isLaucherEntryLevel, value);
}
// The setter replaces the count, so adding one takes a read and a write: SetOpenNum(OpenNum() +
// 1). PlayDays and AdsNum work alike.
int LocalData::OpenNum() {
    return Get(LocalKeyTable::OpenNum);
}
void LocalData::SetOpenNum(int value) {
    Set(LocalKeyTable::OpenNum, value);
}
int LocalData::PlayDays() {
    return Get(LocalKeyTable::PlayDays);
}
void LocalData::SetPlayDays(int value) {
    Set(LocalKeyTable::PlayDays, value);
}
int LocalData::AdsNum() {
    return Get(LocalKeyTable::AdsNum);
}
void LocalData::SetAdsNum(int value) {
    Set(LocalKeyTable::AdsNum, value);
}
// Here and in isTalentAni the default is false, so a missing key and a stored 0 read the same.
bool LocalData::isEquipAni() {
    return Get(LocalKeyTable::isEquipAni);
}
void LocalData::SetisEquipAni(bool value) {
    Set(LocalKeyTable::isEquipAni, value);
}
bool LocalData::isTalentAni() {
    return Get(LocalKeyTable::isTalentAni);
}
void LocalData::SetisTalentAni(bool value) {
    Set(LocalKeyTable::isTalentAni, value);
}

}  // namespace zumzum
