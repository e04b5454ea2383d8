// What waits for a player transaction's outcome: effects go out after the outermost commit in their order,
// undos run when it is undone, and inner scopes only join.
#include "data/player/LocalTransaction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/player/LocalData.h"
#include "engine/prefs/PreferenceError.h"
#include "support/FailingPreferenceStore.h"
#include "support/LocalDataScope.h"

namespace zumzum::test {
namespace {

// Checks when callbacks queued with AfterCommit and OnRollback run as scopes are nested, committed
// or left open. The callbacks append to one shared list, so a single comparison shows which of
// them ran, in what order, and whether a transaction was still open at that moment. A scope that
// ends without Commit counts as undone, which is why the tests put scopes in their own blocks and
// read the list after the block.
class LocalTransactionTest : public ::testing::Test {
  protected:
    /// An effect that notes its name and whether a transaction was still open when it ran.
    auto Effect(std::string name) {
        // IsOpen is asked when the callback runs, not when it is queued. An effect run too early
        // would note "a inside" and break the exact comparisons below.
        return [this, name] { notes.push_back(name + (LocalTransaction::IsOpen() ? " inside" : "")); };
    }

    LocalDataScope m_scope;
    std::vector<std::string> notes;
};

TEST_F(LocalTransactionTest, WithoutATransactionEffectsRunAtOnceAndUndosAreDropped) {
    EXPECT_FALSE(LocalTransaction::IsOpen());
    LocalTransaction::AfterCommit(Effect("a"));
    LocalTransaction::OnRollback(Effect("undo"));
    EXPECT_EQ(notes, std::vector<std::string>{"a"});
    {
        // An empty transaction after the dropped undo shows that nothing was kept back for the
        // next scope to run.
        LocalTransaction transaction;
        transaction.Commit();
    }
    EXPECT_EQ(notes, std::vector<std::string>{"a"});
}

TEST_F(LocalTransactionTest, EffectsWaitForTheOutermostCommitAndRunInOrderOutsideIt) {
    {
        LocalTransaction outer;
        const auto id = LocalTransaction::OpenId();
        EXPECT_NE(id, 0u);
        LocalTransaction::AfterCommit(Effect("a"));
        {
            LocalTransaction inner;
            EXPECT_EQ(LocalTransaction::OpenId(), id) << "an inner scope joins";
            LocalTransaction::AfterCommit(Effect("b"));
            LocalTransaction::OnRollback(Effect("undo"));
            inner.Commit();
        }
        // At the outer commit "a" and "b" have run when this callback starts. Its own commit runs
        // "from c" at once, before "c" is noted, and "d" still waits its turn, which gives a, b,
        // from c, c, d.
        LocalTransaction::AfterCommit([this] {
            // What an effect changes is a transaction of its own, with its effects at its commit.
            LocalTransaction own;
            LocalTransaction::AfterCommit(Effect("from c"));
            own.Commit();
            notes.push_back("c");
        });
        LocalTransaction::AfterCommit(Effect("d"));
        EXPECT_TRUE(notes.empty());
        outer.Commit();
        // The object outer still lives here, so it is Commit and not the destructor that closes
        // the transaction.
        EXPECT_FALSE(LocalTransaction::IsOpen());
    }
    EXPECT_EQ(notes, (std::vector<std::string>{"a", "b", "from c", "c", "d"}));
    LocalTransaction next;
    EXPECT_NE(LocalTransaction::OpenId(), 0u);
}

TEST_F(LocalTransactionTest, AnUndoneTransactionDropsItsEffectsAndRunsItsUndosLatestFirst) {
    LocalData::SetGold(10);
    {
        LocalTransaction outer;
        LocalData::SetGold(20);
        LocalTransaction::AfterCommit(Effect("effect"));
        LocalTransaction::OnRollback(
            [this] { notes.push_back("first, gold " + std::to_string(LocalData::Gold())); });
        LocalTransaction::OnRollback(Effect("second"));
    }
    // The undo queued last runs first. The other one reads gold as 10, the value set before the
    // transaction, although 20 was set inside it.
    EXPECT_EQ(notes, (std::vector<std::string>{"second", "first, gold 10"}))
        << "the store and the caches are back before the undos";
    EXPECT_FALSE(LocalTransaction::IsOpen());
}

TEST_F(LocalTransactionTest, AnInnerScopeUndoneUndoesTheWhole) {
    LocalData::SetGold(10);
    {
        LocalTransaction outer;
        LocalTransaction::AfterCommit(Effect("effect"));
        LocalTransaction::OnRollback(Effect("undo"));
        {
            // Left without Commit, this scope dooms the transaction it joined, so the later
            // outer.Commit() throws instead of keeping part of the changes.
            LocalTransaction inner;
            LocalData::SetGold(20);
        }
        EXPECT_TRUE(notes.empty()) << "undos wait for the outermost scope";
        EXPECT_THROW(outer.Commit(), engine::PreferenceError);
    }
    EXPECT_EQ(notes, std::vector<std::string>{"undo"});
    EXPECT_EQ(LocalData::Gold(), 10);
}

TEST_F(LocalTransactionTest, AScopeLeftAfterAFailedWriteDropsTheEffects) {
    // The second write is the one that fails: SetGold passes as the first and SetDiamond throws.
    FailingPreferenceStore failing(m_scope.Store(), 2);
    LocalData::SetStore(&failing);
    {
        LocalTransaction outer;
        LocalData::SetGold(20);
        LocalTransaction::AfterCommit(Effect("effect"));
        LocalTransaction::OnRollback(Effect("undo"));
        EXPECT_THROW(LocalData::SetDiamond(3), engine::PreferenceError);
    }
    EXPECT_EQ(notes, std::vector<std::string>{"undo"});
    // The gold is read through the real store again, and the fixture is not left with a pointer to
    // the local failing store. 300 is what it held before the 20 was written.
    LocalData::SetStore(&m_scope.Store());
    EXPECT_EQ(LocalData::Gold(), 300);
}

}  // namespace
}  // namespace zumzum::test
