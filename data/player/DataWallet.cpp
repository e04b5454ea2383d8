// Data: the wallet, energy and its recovery, the economy records' source and the object's wiring.
#include <algorithm>
#include <memory>
#include <string>

#include "data/player/Data.h"
#include "data/player/DataTexts.h"
#include "data/player/EconomyReportSnapshot.h"
#include "data/player/LocalData.h"
#include "data/player/LocalKeyTable.h"
#include "data/player/LocalTransaction.h"
#include "data/player/NetworkTime.h"
#include "data/player/PlayerDataView.h"
#include "data/player/StoredInt.h"
#include "data/player/StoredTime.h"
#include "data/settings/ConfigOther.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/events/DispathMethod.h"
#include "foundation/utils/Commonfun.h"
#include "foundation/utils/NumberText.h"
#include "services/analytics/LogEvent.h"
#include "services/analytics/LogEventGold.h"

namespace zumzum {
namespace {

// The Data whose Awake registered the records' source and the tick; a later one replaces it.
const Data* registered = nullptr;

}  // namespace

// What the three balance setters do differently: their key, records, user property and broadcast.
struct Data::WalletValue {
    // Held by reference, so the entry must outlive the static WalletValue objects of the setters.
    const LocalEntry<int>& entry;
    // Called with the change when the balance rises.
    void (*get)(int);
    // Called with the change when the balance falls; the change keeps its negative sign.
    void (*use)(int);
    /// Set to the balance before the change, ahead of the store; empty for none.
    std::string_view propertyBefore;
    /// Set to the stored balance after the store; empty for none.
    std::string_view propertyAfter;
    std::string_view broadcast;
};

// Only the registered instance unhooks itself. A Data that a later Awake has replaced leaves the
// source and the tick of its successor alone.
Data::~Data() {
    if (registered != this) return;
    LogEventGold::SetSource(nullptr);
    NetworkTime::SetCountDownHook(nullptr);
    registered = nullptr;
}

// The energy rules are loaded before the countdown hook is set, because OnCountDown reads
// m_energy. A stored level without a row is logged and does not stop the setup.
void Data::Awake() {
    Singleton<Data>::Awake();
    m_energy = EnergyRecovery::FromSettings(ConfigOther::i());
    if (GetLevelProp() == nullptr)
        engine::Log::Error("PlayerExpConfig has no row for the stored level " +
                           NumberText::IntegerText(lv()) + "; the level rules treat it as the top level");
    LogEventGold::SetSource(this);
    NetworkTime::SetCountDownHook([] { Data::i()->OnCountDown(); });
    registered = this;
}

// The name is copied into a string because the callback may run after the caller's view has ended.
// It also captures this, so the Data must still exist when the callback runs.
void Data::Post(std::string_view name, const std::any& payload) {
    LocalTransaction::AfterCommit([this, event = std::string(name), payload] {
        const std::string hook = "a listener of " + event;
        engine::World::SafeCall(gameObject(), hook.c_str(),
                                [&] { DispathMethod::dispathEvent(event, payload); });
    });
}

// Without an open transaction the record is sent at once and reads the live source. Inside one it
// is queued with a snapshot, so a change type or level set later in the same transaction does not
// alter it.
void Data::Report(const std::function<void()>& record) {
    if (!LocalTransaction::IsOpen()) return record();
    // The record reads the player values when it is sent; it reads them as they are now.
    std::shared_ptr<const EconomyReportSnapshot> values;
    if (registered != nullptr) values = std::make_shared<const EconomyReportSnapshot>(*registered);
    LocalTransaction::AfterCommit([values, record] {
        // A destructor puts the live source back, so this also happens if the record throws. It
        // reads registered at that moment, which gives null if the Data has gone since the record
        // was queued.
        struct Restore {
            ~Restore() { LogEventGold::SetSource(registered); }
        } restore;
        LogEventGold::SetSource(values.get());
        record();
    });
}

// The view is tested when the effect runs, not when it is queued, so a view that was detached in
// between is skipped.
void Data::Show(std::function<void(PlayerDataView&)> effect) {
    LocalTransaction::AfterCommit([this, effect = std::move(effect)] {
        if (m_view != nullptr) effect(*m_view);
    });
}

std::string Data::Ratio(int value, int of) {
    return NumberText::IntegerText(value) + std::string(DataTexts::kRatioSeparator) +
           NumberText::IntegerText(of);
}

// The value is fixed at the call, so a later change in the same transaction does not alter this
// property.
void Data::SetUserProperty(std::string_view name, int value) {
    LocalTransaction::AfterCommit(
        [property = std::string(name), value] { LogEvent::I().Track("").Add(property, value).UserSet(); });
}

// An unchanged balance returns early, with no record, property or broadcast. Otherwise the sign of
// the change picks the record: gold going from 100 to 30 passes -70 to Coins_Use.
void Data::SetWallet(const WalletValue& wallet, int value) {
    const int old = LocalData::Get(wallet.entry);
    if (value == old) return;
    const int change = StoredInt::Difference(value, old);
    // The records come before the store; they wait for it.
    LocalTransaction transaction;
    Report([record = change > 0 ? wallet.get : wallet.use, change] { record(change); });
    if (!wallet.propertyBefore.empty()) SetUserProperty(wallet.propertyBefore, old);
    // A balance below zero is stored as 0. The property after the store reads the entry back and
    // so carries the stored value, not the requested one.
    LocalData::Set(wallet.entry, std::max(value, 0));
    if (!wallet.propertyAfter.empty()) SetUserProperty(wallet.propertyAfter, LocalData::Get(wallet.entry));
    Post(wallet.broadcast);
    transaction.Commit();
}

int Data::Gold() const {
    return LocalData::Gold();
}
void Data::SetGold(int value) {
    // The initialisers follow the field order: entry, gain record, use record, property before,
    // property after, broadcast. An empty view in a property slot turns that property off, so gold
    // sends only its balance before the change.
    static const WalletValue gold{LocalKeyTable::Gold,
                                  &LogEventGold::Coins_Get,
                                  &LogEventGold::Coins_Use,
                                  DataTexts::kMoneyProperty,
                                  {},
                                  DataTexts::kGoldUpdata};
    SetWallet(gold, value);
}
int Data::Stone() const {
    return LocalData::Stone();
}
void Data::SetStone(int value) {
    // Both property slots are empty, so a stone change sends records and a broadcast but no user
    // property.
    static const WalletValue stone{
        LocalKeyTable::Stone,   &LogEventGold::Stone_Get, &LogEventGold::Stone_Use, {}, {},
        DataTexts::kStoneUpdata};
    SetWallet(stone, value);
}
int Data::Diamond() const {
    return LocalData::Diamond();
}
void Data::SetDiamond(int value) {
    // The diamond property sits in the second slot, so it is sent with the balance after the
    // store.
    static const WalletValue diamond{LocalKeyTable::Diamond,      &LogEventGold::Diamond_Get,
                                     &LogEventGold::Diamond_Use,  {},
                                     DataTexts::kDiamondProperty, DataTexts::kDiamondUpdata};
    SetWallet(diamond, value);
}

std::string Data::GoldDes() const {
    return Commonfun::Num2String(Gold());
}
std::string Data::StoneDes() const {
    return Commonfun::Num2String(Stone());
}
std::string Data::DiamondDes() const {
    return Commonfun::Num2String(Diamond());
}

int Data::Power() const {
    return LocalData::power();
}

// Unlike the wallet setters, this one sends the property and the broadcast even when the energy
// stays the same; only the records and the store are skipped. The value is not capped at the
// maximum, so energy can stand above it.
void Data::SetPower(int value) {
    const int energy = Power();
    if (value != energy) {
        // Worked out before the store, since the rule compares the old energy with the new. With a
        // maximum of 30, going from 30 to 25 starts a countdown, and going from 28 to 30 clears it
        // to 0.
        const int64_t powerTime =
            m_energy.TimeAfterSet(energy, value, LocalData::powerTime(), NetworkTime::Now());
        LocalTransaction transaction;
        if (value > energy) {
            Report([change = StoredInt::Difference(value, energy)] { LogEventGold::Power_Get(change); });
        } else {
            Report([change = StoredInt::Difference(value, energy)] { LogEventGold::Power_Use(change); });
            // A fall in energy queues a second record besides Power_Use.
            Report(&LogEventGold::Deduct_Energy);
        }
        LocalData::Setpower(std::max(value, 0));
        LocalData::SetpowerTime(StoredTime::FromSeconds(powerTime));
        transaction.Commit();
    }
    SetUserProperty(DataTexts::kPowerProperty, Power());
    Post(DataTexts::kPowerUpdata);
}

void Data::OnCountDown() {
    if (const auto grant = m_energy.Due(Power(), LocalData::powerTime(), NetworkTime::Now())) {
        // Set before SetPower, whose record takes this name as the reason for the gain.
        ChangeTypePower = ChangeType::Nature;
        // The countdown first, so the setter keeps it and the energy listeners see the new one.
        LocalTransaction transaction;
        // If the energy already stood at or above the maximum, SetPower gets an equal value and
        // stores nothing, so this line alone clears the countdown.
        LocalData::SetpowerTime(StoredTime::FromSeconds(grant->powerTime));
        SetPower(grant->power);
        transaction.Commit();
    }
    // Sent on every tick, with or without a grant, so a listener can follow the remaining time.
    Post(DataTexts::kPowerTimeUpdata);
    Show([](PlayerDataView& view) { view.CheckGuide(); });
}

// Too few diamonds return false before anything is changed. Both change types are set ahead of the
// setters, whose records read them.
bool Data::BuyPowerWithDiamond(int price, int power) {
    if (Diamond() < price) return false;
    ChangeTypePower = ChangeType::PowerByg;
    ChangeTypeDiamond = ChangeType::PowerByg;
    // The two setters open transactions of their own inside this one, which ties the payment and
    // the energy together.
    LocalTransaction transaction;
    SetDiamond(StoredInt::Difference(Diamond(), price));
    SetPower(StoredInt::Sum(Power(), power));
    transaction.Commit();
    return true;
}

// Energy above the maximum shows as it is, for example "35/30".
std::string Data::PowerDes() const {
    return Ratio(Power(), m_energy.Max());
}

// A powerTime of 0 means that no countdown runs, so the text is empty.
std::string Data::PowerTimeDes() const {
    const int powerTime = LocalData::powerTime();
    if (powerTime == 0) return {};
    return Commonfun::IntChooseTime2(StoredTime::FromSeconds(powerTime - NetworkTime::Now()));
}

bool Data::isFullPower() const {
    return Power() >= m_energy.Max();
}

// The full case comes first and holds the result at 1 when energy exceeds the maximum. The casts
// avoid integer division: 15 of 30 gives 0.5.
float Data::PoweProgressValue() const {
    return isFullPower() ? 1.0f : static_cast<float>(Power()) / static_cast<float>(m_energy.Max());
}

// The name getters from here on, with Talent, TalentR and NetworkTimeNow, belong to the source
// that the economy records and the snapshot read.
std::string_view Data::ChangeTypeGoldName() const {
    return ToString(ChangeTypeGold);
}
std::string_view Data::ChangeTypeDiamondName() const {
    return ToString(ChangeTypeDiamond);
}
std::string_view Data::ChangeTypeStoneName() const {
    return ToString(ChangeTypeStone);
}
std::string_view Data::ChangeTypePowerName() const {
    return ToString(ChangeTypePower);
}
std::string_view Data::ChangeTypelvName() const {
    return ToString(ChangeTypelv);
}
std::string_view Data::ChangeTypeTalentName() const {
    return ToString(ChangeTypeTalent);
}
std::string_view Data::ChangeTypeTalentRName() const {
    return ToString(ChangeTypeTalentR);
}
std::string_view Data::ChangeTypeItemName() const {
    return ToString(ChangeTypeItem);
}
std::string_view Data::ReasonName() const {
    return ToString(m_reason);
}
int Data::Talent() const {
    return LocalData::Talent();
}
int Data::TalentR() const {
    return LocalData::TalentR();
}
int Data::NetworkTimeNow() const {
    return StoredTime::FromSeconds(NetworkTime::Now());
}

}  // namespace zumzum
