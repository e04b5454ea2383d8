#pragma once
// The one path to the player's stored values: typed reads through a read cache, and writes that reach the
// preference store at once. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "data/player/LocalEntry.h"
#include "engine/prefs/IPreferenceStore.h"

namespace zumzum {

class LocalData {
  public:
    /// Key to value, of one kind.
    template <class T>
    using KeyMap = std::map<std::string, T, std::less<>>;

    /// Reads and writes go to `store` from now on (not owned; nullptr detaches); the read caches start empty.
    static void SetStore(engine::IPreferenceStore* store);
    /// Opens the store file "prefs.sqlite" in the data folder and uses it; start-up calls this once.
    static void OpenStore();
    /// The store in use; throws std::logic_error when none is set.
    static engine::IPreferenceStore& Store();

    /// The key's value, or `def` when the store has none; a default is cached, never written.
    static int GetInt(std::string_view key, int def);
    static float GetFloat(std::string_view key, float def);
    static std::string GetString(std::string_view key, std::string_view def);
    /// Stored as the integer 1 or 0; only a stored 1 reads as true.
    static bool GetBool(std::string_view key, bool def);
    /// Writes to the store at once (throws engine::PreferenceError when it cannot), then caches the value.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void SetBool(std::string_view key, bool value);
    /// Stores the negation of the current value (`def` for a missing key).
    static void ChangeBool(std::string_view key, bool def);
    /// Deletes every key of the store and empties the read caches, so nothing wiped is read again.
    static void DeleteAll();
    /// Empties the written-keys maps; writes nothing and leaves every stored and cached value.
    static void Save();

    // The written-keys maps: every key stored through this class since the last Save, with its last value
    // (also when a transaction later undid it). Nothing in the game reads them.
    static const KeyMap<int>& LocalSaveInt();
    static const KeyMap<float>& LocalSaveFloat();
    static const KeyMap<std::string>& LocalSaveString();
    static const KeyMap<bool>& LocalSaveBool();

    /// A key table entry read with its own default.
    template <class T>
    static T Get(const LocalEntry<T>& entry);
    /// A key table entry written.
    static void Set(const LocalEntry<int>& entry, int value) { SetInt(entry.key, value); }
    static void Set(const LocalEntry<float>& entry, float value) { SetFloat(entry.key, value); }
    static void Set(const LocalEntry<std::string>& entry, std::string_view value) {
        SetString(entry.key, value);
    }
    static void Set(const LocalEntry<bool>& entry, bool value) { SetBool(entry.key, value); }

    // The player properties of the key table.
    static bool is8080();
    static void Setis8080(bool value);
    static int Gold();
    static void SetGold(int value);
    static int Diamond();
    static void SetDiamond(int value);
    static int lv();
    static void Setlv(int value);
    static int power();
    static void Setpower(int value);
    static int lvProgress();
    static void SetlvProgress(int value);
    static bool isMusic();
    static void SetisMusic(bool value);
    static bool IsSound();
    static void SetIsSound(bool value);
    static int Language();
    static void SetLanguage(int value);
    static std::string EquipList();
    static void SetEquipList(std::string_view value);
    static int Equip1();
    static void SetEquip1(int value);
    static int Equip2();
    static void SetEquip2(int value);
    static int Equip3();
    static void SetEquip3(int value);
    static int Equip4();
    static void SetEquip4(int value);
    static int Equip5();
    static void SetEquip5(int value);
    static int Equip6();
    static void SetEquip6(int value);
    static int Scroll1();
    static void SetScroll1(int value);
    static int Scroll2();
    static void SetScroll2(int value);
    static int Scroll3();
    static void SetScroll3(int value);
    static int Scroll4();
    static void SetScroll4(int value);
    static int Scroll5();
    static void SetScroll5(int value);
    static int Scroll6();
    static void SetScroll6(int value);
    static int powerTime();
    static void SetpowerTime(int value);
    static int Talent();
    static void SetTalent(int value);
    static int TalentR();
    static void SetTalentR(int value);
    static int Stone();
    static void SetStone(int value);
    static int BoxIndex();
    static void SetBoxIndex(int value);
    static int LevelIndex();
    static void SetLevelIndex(int value);
    static bool isShopState();
    static void SetisShopState(bool value);
    static bool isfreePower();
    static void SetisfreePower(bool value);
    static int GuideIndex();
    static void SetGuideIndex(int value);
    static bool FirstBegin();
    static void SetFirstBegin(bool value);
    static int LaunchTime();
    static void SetLaunchTime(int value);
    static int WinStreak();
    static void SetWinStreak(int value);
    static bool DayFirstBegin();
    static void SetDayFirstBegin(bool value);
    static bool isLaucherEntryLevel();
    static void SetisLaucherEntryLevel(bool value);
    static int OpenNum();
    static void SetOpenNum(int value);
    static int PlayDays();
    static void SetPlayDays(int value);
    static int AdsNum();
    static void SetAdsNum(int value);
    static bool isEquipAni();
    static void SetisEquipAni(bool value);
    static bool isTalentAni();
    static void SetisTalentAni(bool value);

  private:
    friend class LocalTransaction;
    /// Forgets every cached value; the next reads go to the store.
    static void ClearCaches();
};

template <class T>
T LocalData::Get(const LocalEntry<T>& entry) {
    if constexpr (std::is_same_v<T, int>) return GetInt(entry.key, entry.def);
    if constexpr (std::is_same_v<T, float>) return GetFloat(entry.key, entry.def);
    if constexpr (std::is_same_v<T, std::string>) return GetString(entry.key, entry.def);
    if constexpr (std::is_same_v<T, bool>) return GetBool(entry.key, entry.def);
}

}  // namespace zumzum
