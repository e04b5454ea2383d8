// The balances: each change is one record with the caller's reason, stored at once and never below 0, then
// broadcast; no change reports nothing.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "DataFixture.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

using Strings = std::vector<std::string>;

// Gold, stones and diamonds are changed through Data's setters, and each change is followed into
// the journal, the balance and the underlying store. A change goes out as a record with the
// current reason, then for gold and diamonds a user property, then a broadcast. The reason is a
// field on the player that has to be assigned before the setter is called and stays in force
// afterwards. Since the journal is compared whole, tests clear what their preparation wrote.
class DataWalletTest : public DataTest {};

TEST_F(DataWalletTest, AFreshPlayerStartsWithTheDefaultsOfTheStore) {
    Data& player = data();
    EXPECT_EQ(player.Gold(), 300);
    EXPECT_EQ(player.Stone(), 0);
    EXPECT_EQ(player.Diamond(), 0);
    EXPECT_EQ(player.Power(), 30);
    EXPECT_EQ(player.lv(), 1);
    EXPECT_EQ(player.CurrExp(), 0);
    EXPECT_EQ(player.LevelIndex(), 1);
    // The starting 30 energy already fills the store.
    EXPECT_TRUE(player.isFullPower());
}

struct WalletCase {
    // Becomes part of the test's name, so GoogleTest needs it to be unique and free of spaces and
    // punctuation.
    const char* name;
    // Pointers to members let one test body drive every balance; set and get must belong to the
    // same one.
    void (Data::*set)(int);
    int (Data::*get)() const;
    int from;
    int to;
    // Differs from to when the request is negative: going from 300 to -50 stores 0, while the
    // record still reports -350.
    int stored;
    Strings journal;
};

class WalletSetter : public DataWalletTest, public ::testing::WithParamInterface<WalletCase> {};

TEST_P(WalletSetter, ReportsStoresAndBroadcastsInOrder) {
    const WalletCase& c = GetParam();
    Data& player = data();
    // A different reason for each currency, so a setter that reads the wrong field fails its case.
    player.ChangeTypeGold = ChangeType::GM;
    player.ChangeTypeStone = ChangeType::Talent;
    player.ChangeTypeDiamond = ChangeType::Review;
    (player.*c.set)(c.from);
    // The starting balance is set through the same setter and may have left its own record; only
    // the second change is to be compared.
    ClearJournal();

    (player.*c.set)(c.to);

    EXPECT_EQ((player.*c.get)(), c.stored);
    EXPECT_EQ(Journal(), c.journal);
}

// The user properties differ between currencies: both gold cases expect Money=300, the balance
// before the change, while the diamond cases expect the balance after it, 4 or 0. Stones send no
// property. An unchanged balance expects an empty journal, so the broadcast is left out too.
INSTANTIATE_TEST_SUITE_P(
    Balances, WalletSetter,
    ::testing::Values(
        WalletCase{"GoldGain",
                   &Data::SetGold,
                   &Data::Gold,
                   300,
                   350,
                   350,
                   {"Coins_Get CoinNum=50 Type=GM isNew=True Level_ID=1", "user Money=300",
                    "post ItemUpdataGoldUpdata"}},
        WalletCase{"GoldBelowZeroStoresZeroAndReportsTheWholeDifference",
                   &Data::SetGold,
                   &Data::Gold,
                   300,
                   -50,
                   0,
                   {"Coins_Use CoinNum=-350 Type=GM isNew=True Level_ID=1", "user Money=300",
                    "post ItemUpdataGoldUpdata"}},
        WalletCase{"GoldUnchanged", &Data::SetGold, &Data::Gold, 300, 300, 300, {}},
        WalletCase{"StoneGain",
                   &Data::SetStone,
                   &Data::Stone,
                   0,
                   7,
                   7,
                   {"Stone_Get StoneNum=7 Type=Talent isNew=True Level_ID=1", "post ItemUpdataStoneUpdata"}},
        WalletCase{"StoneUse",
                   &Data::SetStone,
                   &Data::Stone,
                   9,
                   2,
                   2,
                   {"Stone_Use StoneNum=-7 Type=Talent isNew=True Level_ID=1", "post ItemUpdataStoneUpdata"}},
        WalletCase{"DiamondUseSetsThePropertyToTheNewBalance",
                   &Data::SetDiamond,
                   &Data::Diamond,
                   10,
                   4,
                   4,
                   {"Diamond_Use DiamondNum=-6 Type=Review isNew=True Level_ID=1", "user Diamond=4",
                    "post ItemUpdataDiamondUpdata"}},
        WalletCase{"DiamondBelowZero",
                   &Data::SetDiamond,
                   &Data::Diamond,
                   10,
                   -5,
                   0,
                   {"Diamond_Use DiamondNum=-15 Type=Review isNew=True Level_ID=1", "user Diamond=0",
                    "post ItemUpdataDiamondUpdata"}},
        WalletCase{"DiamondUnchanged", &Data::SetDiamond, &Data::Diamond, 10, 10, 10, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DataWalletTest, AReasonStaysUntilTheNextAssignment) {
    Data& player = data();
    // No reason has been assigned yet, so this first record carries UnKnown. The two later ones
    // share Box, because reporting does not reset the field.
    player.SetGold(310);
    player.ChangeTypeGold = ChangeType::Box;
    player.SetGold(320);
    player.SetGold(330);
    EXPECT_EQ(JournalOf("Coins_Get"), (Strings{"Coins_Get CoinNum=10 Type=UnKnown isNew=True Level_ID=1",
                                               "Coins_Get CoinNum=10 Type=Box isNew=True Level_ID=1",
                                               "Coins_Get CoinNum=10 Type=Box isNew=True Level_ID=1"}));
}

TEST_F(DataWalletTest, BalanceTextsGroupThousands) {
    Data& player = data();
    player.SetGold(1234567);
    player.SetStone(999);
    player.SetDiamond(1000);
    EXPECT_EQ(player.GoldDes(), "1,234,567");
    EXPECT_EQ(player.StoneDes(), "999");
    EXPECT_EQ(player.DiamondDes(), "1,000");
}

TEST_F(DataWalletTest, ABalanceIsStoredAtOnce) {
    data().SetGold(777);
    // Reads the store by its key, past the player. The fallback of -1 would reveal a key that was
    // never written.
    EXPECT_EQ(m_store.Store().GetInt("LocalKeyGold", -1), 777);
}

TEST_F(DataWalletTest, AThrowingListenerNeitherStopsNorUndoesTheChange) {
    Data& player = data();
    // Listens to the broadcast that SetGold sends, so the exception is thrown in the middle of the
    // setter's call.
    DispathMethod::registerEvent(DataTexts::kGoldUpdata,
                                 DispathMethod::MethodDelgate::FromLambda(
                                     [](const std::any&) { throw std::runtime_error("label gone"); }));
    // Has to exist before SetGold runs in order to catch the line logged about the listener.
    LogCapture log;
    EXPECT_NO_THROW(player.SetGold(400));
    EXPECT_TRUE(log.Contains("a listener of"));
    EXPECT_EQ(player.Gold(), 400);
    EXPECT_EQ(m_store.Store().GetInt("LocalKeyGold", -1), 400);
}

}  // namespace
}  // namespace zumzum::test
