// Data: scroll counts, reward lists and box claims.
#include <algorithm>
#include <string>

#include "AwardInfo.gen.h"
#include "BoxInfo.gen.h"
#include "ScrollInfo.gen.h"
#include "data/player/Data.h"
#include "data/player/DataTexts.h"
#include "data/player/LocalData.h"
#include "data/player/LocalKeyTable.h"
#include "data/player/LocalTransaction.h"
#include "data/player/PlayerDataView.h"
#include "data/player/StoredInt.h"
#include "data/tables/AwardType.h"
#include "foundation/utils/NumberText.h"
#include "services/analytics/LogEventGold.h"

namespace zumzum {
namespace {

constexpr int kScrollTypes = 6;
constexpr int kMostScrolls = 9999;

// The stored count of scroll type 1..6.
const LocalEntry<int>& ScrollEntry(int type) {
    // Index 0 holds type 1, so the order of the entries is the mapping. There is no range check
    // here: callers must pass 1..6.
    static const LocalEntry<int>* const entries[kScrollTypes] = {
        &LocalKeyTable::Scroll1, &LocalKeyTable::Scroll2, &LocalKeyTable::Scroll3,
        &LocalKeyTable::Scroll4, &LocalKeyTable::Scroll5, &LocalKeyTable::Scroll6,
    };
    return *entries[type - 1];
}

bool IsScrollType(int type) {
    return type >= 1 && type <= kScrollTypes;
}

}  // namespace

int Data::Scroll1() const {
    return GetScroll(1);
}
void Data::SetScroll1(int value) {
    SetScroll(1, value);
}
int Data::Scroll2() const {
    return GetScroll(2);
}
void Data::SetScroll2(int value) {
    SetScroll(2, value);
}
int Data::Scroll3() const {
    return GetScroll(3);
}
void Data::SetScroll3(int value) {
    SetScroll(3, value);
}
int Data::Scroll4() const {
    return GetScroll(4);
}
void Data::SetScroll4(int value) {
    SetScroll(4, value);
}
int Data::Scroll5() const {
    return GetScroll(5);
}
void Data::SetScroll5(int value) {
    SetScroll(5, value);
}
int Data::Scroll6() const {
    return GetScroll(6);
}
void Data::SetScroll6(int value) {
    SetScroll(6, value);
}

int Data::GetScroll(int type) const {
    // The range test must come first, because ScrollEntry would index outside its array for type 0
    // or 7.
    return IsScrollType(type) ? LocalData::Get(ScrollEntry(type)) : 0;
}

// Needs a type in 1..6: the numbered setters pass constants and AddScroll checks first.
void Data::SetScroll(int type, int value) {
    const int count = GetScroll(type);
    // An unchanged count opens no transaction and sends no record.
    if (value == count) return;
    // The record comes before the store; it waits for it.
    LocalTransaction transaction;
    // The record carries the difference before clamping: from 9998, a request for 10003 reports 5
    // while 9999 is stored.
    ItemChange(std::string(DataTexts::kScrollItemPrefix) + NumberText::IntegerText(type),
               StoredInt::Difference(value, count));
    LocalData::Set(ScrollEntry(type), std::clamp(value, 0, kMostScrolls));
    transaction.Commit();
}

void Data::ItemChange(std::string_view id, int count) {
    // The id is copied into the closure because the record may run after this call returns, when
    // the temporary string SetScroll passes is gone.
    Report([item = std::string(id), count] {
        // The count keeps its sign, so a use is passed on as a negative number.
        if (count <= 0)
            LogEventGold::Item_Use(item, count);
        else
            LogEventGold::Item_Get(item, count);
    });
}

void Data::AddScroll(int id, int count) {
    if (!IsScrollType(id)) return;
    SetScroll(id, StoredInt::Sum(GetScroll(id), count));
}

void Data::AddScrollList(const std::vector<ScrollInfo>& list) {
    // Spans the SetScroll transactions inside the loop, so the list is stored as a whole. Each
    // step reads the count again, so a kind listed twice gains two.
    LocalTransaction transaction;
    for (const ScrollInfo& entry : list)
        AddScroll(entry.m_Id, 1);
    transaction.Commit();
}

std::vector<ScrollInfo*> Data::ScrollList() const {
    std::vector<ScrollInfo*> owned;
    for (int type = 1; type <= kScrollTypes; ++type)
        if (GetScroll(type) >= 2)
            if (ScrollInfo* row = ScrollInfo::GetInfoById(type)) owned.push_back(row);
    return owned;
}

bool Data::isScroll() const {
    return !ScrollList().empty();
}

void Data::Grant(const std::vector<AwardInfo>& list, bool isAnim, BoxInfo* claimed) {
    LocalTransaction transaction;
    // The flag shares the transaction with the rewards, so a box cannot end up claimed without its
    // reward, or rewarded yet still claimable.
    if (claimed != nullptr) claimed->SetisAlready(true);
    for (const AwardInfo& line : list) {
        const int count = line.Count;
        switch (line.type()) {
            case AwardType::Gold: {
                // Read before the setter, as the start of the counter's roll.
                const int from = Gold();
                SetGold(StoredInt::Sum(from, count));
                // The end is read back because the setter may clamp. Both balances are captured
                // now, not when the effect runs, so with 100 gold, lines of 50 and 30 roll 100 to
                // 150, then 150 to 180.
                Show([from, to = Gold()](PlayerDataView& v) { v.RollGold(from, to); });
                if (isAnim) Show([count](PlayerDataView& v) { v.FlyGold(count); });
                break;
            }
            case AwardType::Diamond: {
                const int from = Diamond();
                SetDiamond(StoredInt::Sum(from, count));
                Show([from, to = Diamond()](PlayerDataView& v) { v.RollDiamond(from, to); });
                if (isAnim) Show([count](PlayerDataView& v) { v.FlyDiamond(count); });
                break;
            }
            case AwardType::Power:
                SetPower(StoredInt::Sum(Power(), count));
                if (isAnim) Show([count](PlayerDataView& v) { v.FlyPower(count); });
                break;
            case AwardType::Stone:
                SetStone(StoredInt::Sum(Stone(), count));
                if (isAnim) Show([count](PlayerDataView& v) { v.FlyStone(count); });
                break;
            case AwardType::Scroll01:
            case AwardType::Scroll02:
            case AwardType::Scroll03:
            case AwardType::Scroll04:
            case AwardType::Scroll05:
            case AwardType::Scroll06:
                // Relies on the six scroll values being consecutive: an m_Id two above Scroll01
                // gives type 3.
                AddScroll(line.m_Id - static_cast<int>(AwardType::Scroll01) + 1, count);
                break;
            case AwardType::Exp:
                // Changes nothing here; whoever grants the list must add the experience
                // separately.
                break;
        }
    }
    transaction.Commit();
}

void Data::Award(const std::vector<AwardInfo>& list, bool isAnim) {
    Grant(list, isAnim, nullptr);
}

bool Data::ClaimBox(BoxInfo& box) {
    // Rejects a second claim before any reason is overwritten.
    if (box.isAlready() || !box.isCanGet()) return false;
    // The reasons must be set before Grant, whose setters report with them; they keep this value
    // afterwards.
    ChangeTypeGold = ChangeType::Box;
    ChangeTypeStone = ChangeType::Box;
    ChangeTypeDiamond = ChangeType::Box;
    ChangeTypePower = ChangeType::Box;
    Grant(box.AwardList(), true, &box);
    return true;
}

}  // namespace zumzum
