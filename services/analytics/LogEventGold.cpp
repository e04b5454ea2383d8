/*
 * Turns changes of currencies, energy, items and levels into records that mix the caller's
 * arguments with values read from a registered source. The public methods only choose names,
 * fields and source getters; small helpers for each record shape pass a fill function to Record,
 * which does the sending. The records are built on the shared LogEvent builder, so each call
 * discards whatever record was in progress there. SetSource has to come first, otherwise a call
 * ends in an error line.
 */
#include "services/analytics/LogEventGold.h"

#include "engine/core/Log.h"
#include "foundation/utils/Commonfun.h"
#include "services/analytics/LogEvent.h"

namespace zumzum {
namespace {
using Source = EconomyReportSource;
using ReasonName = std::string_view (Source::*)() const;

// Borrowed, not owned: Record dereferences it after a null test only, so the source must outlive
// its registration.
const Source* registeredSource = nullptr;

// Builds one record with fill(builder, source), sends it to both services, then writes its developer line.
template <class Fill>
void Record(std::string_view name, Fill fill) {
    // Tested before Track, so a call without a source leaves the builder's current name and fields
    // as they were.
    if (registeredSource == nullptr) {
        engine::Log::Error(std::string("analytics: no economy report source for ").append(name));
        return;
    }
    LogEvent& builder = LogEvent::I().Track(name);
    // fill runs before Record returns, which is why the lambdas below may capture their arguments
    // by reference.
    fill(builder, *registeredSource);
    builder.Send(true);
    // Send leaves the fields in place, so the line shows the same list that was sent.
    LogEvent::DebugLog(name, builder.Fields());
}

// Callers put their own fields in first, so isNew and Level_ID close the record.
LogEvent& AddNewAndLevel(LogEvent& builder, const Source& source) {
    return builder.Add("isNew", source.isNewUsed()).Add("Level_ID", source.LevelIndex());
}

// reason points to a getter of the source, so one helper serves coins, diamonds and stones.
// Coins_Get(50) gives CoinNum = 50, Type = ChangeTypeGoldName(), then isNew and Level_ID.
void Amount(std::string_view name, std::string_view countKey, int count, ReasonName reason) {
    Record(name, [&](LogEvent& builder, const Source& source) {
        AddNewAndLevel(builder.Add(countKey, count).Add("Type", (source.*reason)()), source);
    });
}

// Curr is read while the record is built, so the moment of the call decides whether it shows the
// energy before or after a change.
void Power(std::string_view name, int count) {
    Record(name, [&](LogEvent& builder, const Source& source) {
        builder.Add("Count", count).Add("Type", source.ChangeTypePowerName()).Add("Curr", source.Power());
        AddNewAndLevel(builder, source);
    });
}

// Both fields come from the source, so the caller must have stored the new value before the call.
// These records carry no isNew or Level_ID.
void Index(std::string_view name, int (Source::*value)() const, ReasonName reason) {
    Record(name, [&](LogEvent& builder, const Source& source) {
        builder.Add("Index", (source.*value)()).Add("Type", (source.*reason)());
    });
}

void Item(std::string_view name, std::string_view id, int count) {
    Record(name, [&](LogEvent& builder, const Source& source) {
        builder.Add("TtemType", id).Add("Count", count).Add("Type", source.ChangeTypeItemName());
        AddNewAndLevel(builder, source);
    });
}
}  // namespace

void LogEventGold::SetSource(const EconomyReportSource* source) {
    registeredSource = source;
}

void LogEventGold::Coins_Get(int count) {
    Amount("Coins_Get", "CoinNum", count, &Source::ChangeTypeGoldName);
}
// The count is passed on with its sign: Coins_Use(-30) gives CoinNum = -30.
void LogEventGold::Coins_Use(int count) {
    Amount("Coins_Use", "CoinNum", count, &Source::ChangeTypeGoldName);
}
void LogEventGold::Diamond_Get(int count) {
    Amount("Diamond_Get", "DiamondNum", count, &Source::ChangeTypeDiamondName);
}
void LogEventGold::Diamond_Use(int count) {
    Amount("Diamond_Use", "DiamondNum", count, &Source::ChangeTypeDiamondName);
}
void LogEventGold::Stone_Get(int count) {
    Amount("Stone_Get", "StoneNum", count, &Source::ChangeTypeStoneName);
}
void LogEventGold::Stone_Use(int count) {
    Amount("Stone_Use", "StoneNum", count, &Source::ChangeTypeStoneName);
}

void LogEventGold::Power_Get(int count) {
    Power("Power_Get", count);
}
void LogEventGold::Power_Use(int count) {
    Power("Power_Use", count);
}

// Has the same event name as LogEvent::Deduct_Energy but other fields, and goes to attribution
// too, whereas that one is for analytics only.
void LogEventGold::Deduct_Energy() {
    Record("Deduct_Energy", [](LogEvent& builder, const Source& source) {
        AddNewAndLevel(builder.Add("Remaining", source.Power()).Add("reason", source.ReasonName()), source);
    });
}

void LogEventGold::Level_Set() {
    Record("Level_Set", [](LogEvent& builder, const Source& source) {
        builder.Add("Level", source.lv())
            .Add("Time", Commonfun::GetTime3(source.NetworkTimeNow()))
            .Add("Type", source.ChangeTypelvName());
    });
}

void LogEventGold::Talent_Set() {
    Index("Talent_Set", &Source::Talent, &Source::ChangeTypeTalentName);
}
void LogEventGold::TalentR_Set() {
    Index("TalentR_Set", &Source::TalentR, &Source::ChangeTypeTalentRName);
}

void LogEventGold::Item_Get(std::string_view id, int count) {
    Item("Item_Get", id, count);
}
void LogEventGold::Item_Use(std::string_view id, int count) {
    Item("Item_Use", id, count);
}

void LogEventGold::Home_Button_Click(ButtonType type) {
    Record("Home_Button_Click", [type](LogEvent& builder, const Source& source) {
        AddNewAndLevel(builder.Add("type", ToString(type)), source);
    });
}

// Shares its name with LogEvent::LevelBox_Reward, which sends RewardType, BoxLevel and TaskItem to
// analytics only.
void LogEventGold::LevelBox_Reward(std::string_view des) {
    Record("LevelBox_Reward", [des](LogEvent& builder, const Source& source) {
        AddNewAndLevel(builder.Add("des", des), source);
    });
}

}  // namespace zumzum
