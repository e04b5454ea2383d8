// Data: level and experience, the stage frontier and layers, counters, flags, boxes and unlocks.
#include <algorithm>
#include <optional>
#include <string>

#include "BoxInfo.gen.h"
#include "PlayerExpConfigInfo.gen.h"
#include "UnlockSystemInfo.gen.h"
#include "data/player/Data.h"
#include "data/player/DataTexts.h"
#include "data/player/ExperienceLadder.h"
#include "data/player/GameDay.h"
#include "data/player/LocalData.h"
#include "data/player/LocalKeyTable.h"
#include "data/player/LocalTransaction.h"
#include "engine/core/Log.h"
#include "engine/device/DeviceInfo.h"
#include "foundation/utils/NumberText.h"
#include "services/analytics/LogEventGold.h"

namespace zumzum {
namespace {

// The level table as the experience rules read it.
const ExperienceLadder& Ladder() {
    // Built once and kept; it asks the table through the function given here, and a level without
    // a row is reported as no value instead of a need of 0.
    static const ExperienceLadder ladder([](int level) -> std::optional<int> {
        const PlayerExpConfigInfo* row = PlayerExpConfigInfo::GetInfoById(level);
        return row != nullptr ? std::optional<int>(row->m_exp) : std::nullopt;
    });
    return ladder;
}

// The experience that completes the current level; 0 without a row.
int NeedOf(const PlayerExpConfigInfo* row) {
    return row != nullptr ? row->m_exp : 0;
}

// The first box in row order not yet claimed; end() when all are.
std::vector<BoxInfo*>::const_iterator FirstOpenBox(const std::vector<BoxInfo*>& boxes) {
    return std::find_if(boxes.begin(), boxes.end(), [](const BoxInfo* box) { return !box->isAlready(); });
}

}  // namespace

int Data::lv() const {
    return LocalData::lv();
}

// At the top level every call is ignored, lower values included. A level that the table does not
// know is logged and refused, so the stored level keeps pointing at a row.
void Data::Setlv(int value) {
    if (isFullLevel() || value == lv()) return;
    if (PlayerExpConfigInfo::GetInfoBySheetId(1, value) == nullptr) {
        engine::Log::Error("Data.lv: the level table has no level " + NumberText::IntegerText(value) +
                           "; the level stays " + NumberText::IntegerText(lv()));
        return;
    }
    LocalData::Setlv(value);
    Report(&LogEventGold::Level_Set);
    Post(DataTexts::kLvUpdata);
    Post(DataTexts::kLvProgressUpdata);
}

PlayerExpConfigInfo* Data::GetLevelProp() const {
    return PlayerExpConfigInfo::GetInfoById(lv());
}

bool Data::isFullLevel() const {
    return Ladder().IsTop(lv());
}

int Data::CurrExp() const {
    return LocalData::lvProgress();
}

// Replaces the experience instead of adding to it. When the ladder reports a climb the level goes
// up by a single step, unlike AddLvValue, which takes as many steps as reported.
void Data::SetCurrExp(int value) {
    const ExperienceLadder::Climb climb = Ladder().Set(lv(), value);
    LocalTransaction transaction;
    LocalData::SetlvProgress(climb.exp);
    if (climb.levels > 0) Setlv(lv() + 1);
    transaction.Commit();
    Post(DataTexts::kLvProgressUpdata);
}

// The ladder works out the whole climb first, from the level and experience before the change. The
// result tells whether at least one level was gained.
bool Data::AddLvValue(int value) {
    const ExperienceLadder::Climb climb = Ladder().Add(lv(), CurrExp(), value);
    LocalTransaction transaction;
    // One level at a time, so each level passed gets its own report and broadcasts: a climb of 2
    // from level 4 sets 5 and then 6.
    for (int step = 0; step < climb.levels; ++step)
        Setlv(lv() + 1);
    LocalData::SetlvProgress(climb.exp);
    transaction.Commit();
    // Setlv posts this only when the level changes, so a gain within one level depends on this
    // post.
    Post(DataTexts::kLvProgressUpdata);
    return climb.levels > 0;
}

std::string Data::LvDes() const {
    // The top level is shown as the one below it: if 31 is the top, both 30 and 31 read as "30".
    return NumberText::IntegerText(isFullLevel() ? lv() - 1 : lv());
}

std::string Data::ProgressDes() const {
    if (isFullLevel()) return std::string(DataTexts::kMaxProgress);
    return Ratio(CurrExp(), NeedOf(GetLevelProp()));
}

float Data::ProgressValue() const {
    // A full level and a missing row both end up with a need of 0, which shows a full bar and
    // avoids dividing by zero. Otherwise 30 of 120 gives 0.25.
    const int need = isFullLevel() ? 0 : NeedOf(GetLevelProp());
    return need > 0 ? static_cast<float>(CurrExp()) / static_cast<float>(need) : 1.0f;
}

int Data::LevelIndex() const {
    return LocalData::LevelIndex();
}

void Data::SetLevelIndex(int value) {
    // Read before the store, since the property sent below carries the frontier being left: going
    // from 4 to 5 sends 4. Setting the same or a lower value sends none.
    const int cleared = LevelIndex();
    // The record comes before the store; it waits for it.
    LocalTransaction transaction;
    if (cleared < value) SetUserProperty(DataTexts::kMaxLevelProperty, cleared);
    LocalData::SetLevelIndex(value);
    Post(DataTexts::kHomeEventUpdate, value);
    Post(DataTexts::kHomeEventChoose, value);
    Post(DataTexts::kHomeEventUpdateItemPos, value - 1);
    transaction.Commit();
}

int Data::GetLevelLayer(int level) const {
    return LocalData::Get(LocalKeyTable::LevelLayer(level));
}

void Data::SetLevelLayer(int level, int layer) {
    LocalData::Set(LocalKeyTable::LevelLayer(level), layer);
}

int Data::BoxIndex() const {
    return LocalData::BoxIndex();
}

void Data::SetBoxIndex(int value) {
    LocalData::SetBoxIndex(value);
    Post(DataTexts::kEventUpdateBox);
}

int Data::AdsNum() const {
    return LocalData::AdsNum();
}

void Data::SetAdsNum(int value) {
    LocalData::SetAdsNum(value);
    SetUserProperty(DataTexts::kAdsNumProperty, value);
}

bool Data::isFristSelectSkill() const {
    return LocalData::Get(LocalKeyTable::IsFristSelectSkill);
}

void Data::SetisFristSelectSkill(bool value) {
    LocalData::Set(LocalKeyTable::IsFristSelectSkill, value);
}

bool Data::isNewUsed() const {
    return GameDay() == 1;
}

bool Data::DayFirstBegin() const {
    // The day is part of the key, so a new day starts with a value of its own and nothing has to
    // be reset.
    return LocalData::Get(LocalKeyTable::DayFirstBeginOfDay(GameDay()));
}

void Data::SetDayFirstBegin(bool value) {
    LocalData::Set(LocalKeyTable::DayFirstBeginOfDay(GameDay()), value);
}

int Data::GameDay() const {
    // The namespace is spelled out because inside the class plain GameDay means this method.
    return zumzum::GameDay::Today();
}

const std::string& Data::DeviceID() {
    return engine::DeviceInfo::deviceUniqueIdentifier();
}

std::string_view Data::VERSION() {
    return DataTexts::kUnknownDevice;
}

std::string_view Data::MODEL() {
    return DataTexts::kUnknownDevice;
}

// With every box claimed the last one stays on show; null comes back only when the table has no
// rows.
BoxInfo* Data::GetHomeBox() const {
    const std::vector<BoxInfo*> boxes = BoxInfo::GetAllInfo(1);
    const auto open = FirstOpenBox(boxes);
    if (open != boxes.end()) return *open;
    return boxes.empty() ? nullptr : boxes.back();
}

// A window of up to three boxes that starts one before the first unclaimed box, so the last
// claimed one stays visible. With ten boxes and box 5 open it shows 4, 5 and 6.
std::vector<BoxInfo*> Data::GetBoxList() const {
    const std::vector<BoxInfo*> boxes = BoxInfo::GetAllInfo(1);
    const auto open = FirstOpenBox(boxes);
    int start = open == boxes.end() ? 1 : std::max((*open)->m_Id - 1, 1);
    // Keeps the window inside the table: with ten boxes and box 10 open, 9 is pulled back to 8,
    // giving 8, 9 and 10. The bound is a row count used as an id, so ids have to run from 1
    // without gaps. The outer limit of 1 covers tables of fewer than three boxes.
    start = std::max(std::min(start, static_cast<int>(boxes.size()) - 2), 1);
    std::vector<BoxInfo*> window;
    for (int id = start; id < start + 3; ++id)
        if (BoxInfo* box = BoxInfo::GetInfoById(id)) window.push_back(box);
    return window;
}

bool Data::isUnlockSystemEquip() const {
    return UnlockSystemInfo::GetStatue(DataTexts::kEquipFlag);
}

bool Data::isUnlockSystemLatent() const {
    return UnlockSystemInfo::GetStatue(DataTexts::kLatentFlag);
}

}  // namespace zumzum
