/*
 * Checks that SingleInstance builds its object on first use, keeps it until Release, recovers from
 * a throwing constructor and builds only one when threads race. Each test uses a type of its own,
 * as the instance and the counters are static and would carry over.
 */
#include "foundation/core/SingleInstance.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace zumzum::Utils {
namespace {

struct Counted {
    static inline int constructed = 0;
    Counted() { ++constructed; }
};

struct Shared : SingleInstance<Counted> {};

struct FailsOnce {
    static inline bool fail = true;
    FailsOnce() {
        if (fail) {
            // Cleared before the throw, so the first construction fails and the next succeeds.
            fail = false;
            throw std::runtime_error("not yet");
        }
    }
};

struct Slow {
    static inline int constructed = 0;
    Slow() {
        ++constructed;
        // Yielding inside the constructor gives other threads a chance to arrive while the
        // instance is still being built.
        std::this_thread::yield();
    }
};

TEST(SingleInstance, CreatesOnFirstUseAndReleaseForgets) {
    Counted* first = Shared::instance();
    EXPECT_EQ(Counted::constructed, 1);
    EXPECT_EQ(Shared::GetInstance(), first);
    EXPECT_EQ(SingleInstance<Counted>::instance(), first) << "the derived class shares the base's instance";
    EXPECT_EQ(Counted::constructed, 1);
    // After Release the next use constructs again, taking the count from 1 to 2.
    Shared::Release();
    Shared::GetInstance();
    EXPECT_EQ(Counted::constructed, 2);
}

TEST(SingleInstance, ThrowingConstructorReachesTheCallerAndLeavesNoInstance) {
    EXPECT_THROW(SingleInstance<FailsOnce>::GetInstance(), std::runtime_error);
    EXPECT_NE(SingleInstance<FailsOnce>::GetInstance(), nullptr)
        << "the lock was released and a retry builds";
}

TEST(SingleInstance, ConcurrentFirstUsesBuildOne) {
    // Sized before the threads start, so each one writes its own element and the vector never
    // reallocates.
    std::vector<Slow*> seen(8);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = SingleInstance<Slow>::GetInstance(); });
    // Joining first makes the results complete before they are read.
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(Slow::constructed, 1);
    for (Slow* s : seen)
        EXPECT_EQ(s, seen[0]);
}

}  // namespace
}  // namespace zumzum::Utils
