/*
 * Checks that changes made inside a PreferenceTransaction reach the disk together or not at all.
 * The fixture stores an old pair of values, a test tries to replace it with a new pair, and
 * Stored() reads the result through a separate connection. The attempts end in a commit, an
 * abandoned scope, an exception, a failed write or a killed process. Afterwards the tests also
 * check that the store can still be written.
 */
#include "engine/prefs/PreferenceTransaction.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

#include "engine/prefs/PreferenceStore.h"
#include "support/FailingPreferenceStore.h"
#include "support/TempDataDir.h"

using engine::IPreferenceStore;
using engine::PreferenceError;
using engine::PreferenceStore;
using engine::PreferenceTransaction;

namespace {

// Takes the interface so that the real and the failing store can both be passed. The order matters
// to the failed-write test, where "a" goes through and "b" fails.
void WriteNew(IPreferenceStore& store) {
    store.SetInt("a", 10);
    store.SetInt("b", 20);
}

// Two keys that must agree: both old (1, 2) or both new (10, 20).
class PreferenceTransactionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PreferenceStore store(File());
        store.SetInt("a", 1);
        store.SetInt("b", 2);
    }
    std::filesystem::path File() const { return m_dir.Path() / "prefs.sqlite"; }
    // What a fresh connection finds on disk.
    std::pair<int, int> Stored() const {
        // The default 0 occurs in neither expected pair, so a lost key cannot pass for an old or a
        // new value.
        PreferenceStore store(File());
        return {store.GetInt("a", 0), store.GetInt("b", 0)};
    }
    static constexpr std::pair<int, int> kOld{1, 2};
    static constexpr std::pair<int, int> kNew{10, 20};

  private:
    zumzum::test::TempDataDir m_dir;
};

TEST_F(PreferenceTransactionTest, CommitStoresEveryChangeAndReadsInsideSeeThem) {
    PreferenceStore store(File());
    {
        PreferenceTransaction transaction(store);
        WriteNew(store);
        EXPECT_EQ(store.GetInt("b", 0), 20);
        transaction.Commit();
    }
    // The writing store is still open here, so the commit itself, not the closing, must have made
    // the values visible to others.
    EXPECT_EQ(Stored(), kNew);
}

struct Outcome {
    const char* name;
    std::function<void(IPreferenceStore&)> run;
};

// Every way a scope can end without agreeing; each must leave the old values, also in the open store.
const Outcome kCutOff[] = {
    {"scope ends without commit",
     [](IPreferenceStore& store) {
         // Without a Commit() call, the transaction's destructor has to undo both writes.
         PreferenceTransaction transaction(store);
         WriteNew(store);
     }},
    {"exception inside the scope",
     [](IPreferenceStore& store) {
         try {
             PreferenceTransaction transaction(store);
             store.SetInt("a", 10);
             throw std::runtime_error("rule failed");
         } catch (const std::runtime_error&) {
         }
     }},
    {"inner commit, outer not",
     [](IPreferenceStore& store) {
         // Destruction runs in reverse, inner first. The inner commit does not settle anything by
         // itself: the outer transaction ends uncommitted and takes both writes with it.
         PreferenceTransaction outer(store);
         PreferenceTransaction inner(store);
         WriteNew(store);
         inner.Commit();
     }},
    {"inner fails, outer commits",
     [](IPreferenceStore& store) {
         PreferenceTransaction outer(store);
         store.SetInt("a", 10);
         {
             // Leaving this block without a commit spoils the whole nest. The outer Commit() then
             // throws, and the write of "a" made before the inner scope is lost too.
             PreferenceTransaction inner(store);
             store.SetInt("b", 20);
         }
         EXPECT_THROW(outer.Commit(), PreferenceError);
     }},
};

TEST_F(PreferenceTransactionTest, EveryCutOffLeavesTheOldValues) {
    for (const auto& outcome : kCutOff) {
        SCOPED_TRACE(outcome.name);
        PreferenceStore store(File());
        outcome.run(store);
        // Read through the store that ran the transaction, while Stored() uses a new connection;
        // the two must agree on the old values.
        EXPECT_EQ(store.GetInt("a", 0), 1);
        EXPECT_EQ(store.GetInt("b", 0), 2);
        EXPECT_EQ(Stored(), kOld);
        // The store is usable again afterwards, outside and inside a transaction.
        PreferenceTransaction next(store);
        // Uses a third key so that "a" and "b" still hold the old pair when the next outcome
        // starts.
        store.SetInt("c", 3);
        next.Commit();
        EXPECT_EQ(store.GetInt("c", 0), 3);
    }
}

TEST_F(PreferenceTransactionTest, AFailedWriteLeavesTheOldValues) {
    PreferenceStore real(File());
    // The 2 selects the second write to fail. WriteNew therefore throws on "b", and Commit() is
    // not reached.
    zumzum::test::FailingPreferenceStore failing(real, 2);
    EXPECT_THROW(
        {
            PreferenceTransaction transaction(failing);
            WriteNew(failing);
            transaction.Commit();
        },
        PreferenceError);
    // The failed attempt is counted as well.
    EXPECT_EQ(failing.Writes(), 2);
    EXPECT_EQ(Stored(), kOld);
    // Only the second write fails: later writes go through.
    failing.SetInt("a", 5);
    // Written outside a transaction, the 5 is on disk at once, next to the untouched 2.
    EXPECT_EQ(Stored(), std::make_pair(5, 2));
}

// The process is killed at a point in the transaction; a fresh connection then sees old or new, never half.
TEST_F(PreferenceTransactionTest, AKilledProcessLeavesOldOrNewState) {
    struct Kill {
        const char* name;
        bool commitFirst;
        std::pair<int, int> expected;
    };
    for (const Kill& kill : {Kill{"before commit", false, kOld}, Kill{"after commit", true, kNew}}) {
        SCOPED_TRACE(kill.name);
        // No store is open in the parent at this point. The child opens its own after the fork,
        // because a SQLite connection must not be carried across one.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PreferenceStore store(File());
            PreferenceTransaction transaction(store);
            WriteNew(store);
            if (kill.commitFirst) transaction.Commit();
            // The signal cannot be caught and runs no destructors, so the transaction gets no
            // chance to roll back. The next connection has to find a consistent state unaided.
            raise(SIGKILL);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Fails when the child exited normally instead of being killed.
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_EQ(Stored(), kill.expected);
        // Puts the old pair back for the next round; each temporary store closes at the end of its
        // statement.
        PreferenceStore(File()).SetInt("a", 1);
        PreferenceStore(File()).SetInt("b", 2);
    }
}

}  // namespace
