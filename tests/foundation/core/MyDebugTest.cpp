/*
 * Captures the engine's log lines to check what MyDebug writes with its switch off and on. The
 * switch is static and shared by the whole program, so each test sets it through a guard.
 */
#include "foundation/core/MyDebug.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace zumzum {
namespace {

// Leaves the switch off at scope end whatever it was before, so an inner guard would also switch
// off an outer one's logging.
struct SwitchGuard {
    explicit SwitchGuard(bool on) { MyDebug::isLog = on; }
    ~SwitchGuard() { MyDebug::isLog = false; }
};

TEST(MyDebug, SwitchedOffWritesOnlyWarnings) {
    SwitchGuard off(false);
    test::LogCapture log;
    MyDebug::Log("a");
    MyDebug::LogCyan(5);
    MyDebug::LogRed("b");
    MyDebug::LogError("c");
    MyDebug::LogWarning("w");
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.lines[0].text, "OrvaneEngine.Debug:Log(Object)--w");
}

TEST(MyDebug, SwitchedOnWrapsEachColourInBold) {
    SwitchGuard on(true);
    test::LogCapture log;
    // The braces come out unchanged: the text is not treated as a format string.
    MyDebug::LogYellow("x {0} y");
    MyDebug::LogCyan(5);
    MyDebug::LogOrange("o");
    MyDebug::Log("plain");
    MyDebug::LogError("never");
    // Five calls leave four lines, because LogError writes nothing even with the switch on.
    ASSERT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.lines[0].text, "<b><color=yellow>x {0} y</color></b>");
    EXPECT_EQ(log.lines[1].text, "<b><color=#00FFFF>5</color></b>");
    EXPECT_EQ(log.lines[2].text, "<b><color=#FFA500>o</color></b>");
    EXPECT_EQ(log.lines[3].text, "<b>plain</b>");
    EXPECT_EQ(log.lines[3].level, engine::LogLevel::Info);
}

}  // namespace
}  // namespace zumzum
