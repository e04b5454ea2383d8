#pragma once
// Fixture of the equipment and talent tests: the player data fixture plus the equipment broadcasts in its
// journal, and helpers to seed and read the bag, the worn slots and what the player owns.
#include <algorithm>
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "DataFixture.h"
#include "EquipInfo.gen.h"
#include "data/player/EquipmentTexts.h"
#include "data/player/LocalData.h"
#include "foundation/events/DispathMethod.h"
#include "foundation/utils/Commonfun.h"
#include "foundation/utils/NumberText.h"

namespace zumzum::test {

/// Item ids with their counts: the bag, the worn items or both.
using Owned = std::map<int, int>;

class EquipmentTest : public DataTest {
  protected:
    void SetUp() override {
        DataTest::SetUp();
        for (std::string_view name : kEquipmentEvents) {
            const std::string event(name);
            DispathMethod::registerEvent(
                event, DispathMethod::MethodDelgate::FromLambda([this, event](const std::any& payload) {
                    NoteIfInsideTransaction();
                    m_equipmentPosts.push_back({Journal().size(), "post " + event + PayloadText(payload)});
                }));
        }
    }
    void TearDown() override {
        for (std::string_view name : kEquipmentEvents)
            DispathMethod::removeEvent(name);
        DataTest::TearDown();
    }

    /// The journal of the player data fixture with the equipment broadcasts in their places.
    std::vector<std::string> FullJournal() const {
        std::vector<std::string> lines = Journal();
        std::size_t inserted = 0;
        for (const auto& [at, line] : m_equipmentPosts)
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at + inserted++), line);
        return lines;
    }
    /// Forgets the journal so far.
    void ClearAll() {
        ClearJournal();
        m_equipmentPosts.clear();
    }

    /// Stores the bag text and the six worn ids as a saved game would hold them.
    static void Seed(std::string_view bag, std::vector<int> worn = {}) {
        LocalData::SetEquipList(bag);
        worn.resize(6);
        LocalData::SetEquip1(worn[0]);
        LocalData::SetEquip2(worn[1]);
        LocalData::SetEquip3(worn[2]);
        LocalData::SetEquip4(worn[3]);
        LocalData::SetEquip5(worn[4]);
        LocalData::SetEquip6(worn[5]);
    }
    /// Seed, with the player data forgetting the bag list and worn copies it built before.
    void Reseed(std::string_view bag, std::vector<int> worn = {}) {
        Seed(bag, std::move(worn));
        Data& player = data();
        player.EquipListCache.clear();
        player.isEquipListCache = false;
        for (auto* cache : {&player.EquipCache1, &player.EquipCache2, &player.EquipCache3,
                            &player.EquipCache4, &player.EquipCache5, &player.EquipCache6})
            *cache = nullptr;
    }
    /// The six stored worn ids.
    static std::vector<int> StoredWorn() {
        return {LocalData::Equip1(), LocalData::Equip2(), LocalData::Equip3(),
                LocalData::Equip4(), LocalData::Equip5(), LocalData::Equip6()};
    }
    /// The bag as the stored text counts it.
    static Owned StoredBag() {
        Owned bag;
        for (const auto& [id, count] : Commonfun::StringToDictionary(LocalData::EquipList()))
            bag[Commonfun::ConvertInt(id)] += Commonfun::ConvertInt(count);
        return bag;
    }
    /// The bag list's items by id.
    static Owned Counted(const std::vector<std::shared_ptr<EquipInfo>>& items) {
        Owned counted;
        for (const auto& item : items)
            ++counted[item->m_Id];
        return counted;
    }
    /// The first bag item of that id; fails the test when there is none.
    std::shared_ptr<EquipInfo> BagItem(int id) {
        auto& bag = data().EquipList();
        const auto found =
            std::find_if(bag.begin(), bag.end(), [&](const auto& item) { return item->m_Id == id; });
        EXPECT_NE(found, bag.end()) << "no bag item " << id;
        return found == bag.end() ? nullptr : *found;
    }
    /// A player at `level` (level 2 opens the equipment page, 3 the talent page).
    static void AtLevel(int level) { LocalData::Setlv(level); }

  private:
    static constexpr std::string_view kEquipmentEvents[] = {
        EquipmentTexts::kHPUpdata,     EquipmentTexts::kATKUpdata,   EquipmentTexts::kHomeMoveBarFlag,
        EquipmentTexts::kTalentUpdate, EquipmentTexts::kCombineFlag, EquipmentTexts::kUneuqip,
        EquipmentTexts::kEuqip,
    };

    static std::string PayloadText(const std::any& payload) {
        std::string text = " ";
        if (const auto* type = std::any_cast<EquitType>(&payload)) {
            const std::string_view name = ToString(*type);
            return name.empty() ? text.append(NumberText::IntegerText(static_cast<int>(*type)))
                                : text.append(name);
        }
        if (const auto* item = std::any_cast<std::shared_ptr<EquipInfo>>(&payload))
            return text.append(NumberText::IntegerText((*item)->m_Id));
        return "";
    }

    struct Post {
        std::size_t at;
        std::string line;
    };
    std::vector<Post> m_equipmentPosts;
};

}  // namespace zumzum::test
