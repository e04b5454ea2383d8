// The real `zumzum --autoplay` without --stage: it starts at the launch, plays the first launch's stage 1 to
// its result the same way for a seed, and goes on to the next stage at the next launch; in the window the run
// is shown at the pace of real time and ends unfinished when the window is closed. The window case skips
// without a display.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "startup/ProgramRun.h"
#include "support/ScratchFolder.h"
#include "support/VirtualDisplay.h"

namespace zumzum::test {
namespace {

/// The lines the autoplay writes: the turns and the result.
std::vector<std::string> PlayLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("turn ") || line.starts_with("result: ")) lines.push_back(line);
    return lines;
}

ProgramRun RunIn(const ScratchFolder& folder, const std::string& program,
                 const std::vector<std::string>& arguments) {
    return ProgramRun::Of(program, arguments, {{"ZUMZUM_DATA_DIR", folder.Path().string()}}, folder.Path());
}

ProgramRun Headless(const ScratchFolder& folder) {
    return RunIn(folder, ZUMZUM_PROGRAM, {"--headless", "--autoplay", "--seed", "3"});
}

TEST(AutoplayLaunchRunTest, FromTheLaunchOneSeedPlaysTheFirstStageAlikeAndTheNextLaunchGoesOn) {
    ScratchFolder one, other;
    const ProgramRun first = Headless(one);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const std::vector<std::string> lines = PlayLines(first.out);
    ASSERT_GE(lines.size(), 2u) << first.out;
    EXPECT_EQ(lines.back(), "result: pass") << "stage 1 is passed";

    const ProgramRun again = Headless(other);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(PlayLines(again.out), lines) << "a fresh player with the same seed";

    const ProgramRun next = Headless(one);
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_NE(PlayLines(next.out), lines) << "the next launch plays the next stage";
}

TEST(AutoplayLaunchRunTest, InTheWindowTheRunIsPacedAndClosingTheWindowLeavesItUnfinished) {
    if (!VirtualDisplay::Shared().available()) GTEST_SKIP() << "no display and no Xvfb";
    ScratchFolder folder;
    // Headless the stage is passed in well under a second; shown at 60 frames a second it is still being
    // played when the window is told to close (as a window manager does, by SIGTERM).
    const ProgramRun run = RunIn(folder, "/usr/bin/timeout",
                                 {"--preserve-status", "-s", "TERM", "6", ZUMZUM_PROGRAM, "--autoplay",
                                  "--stage", "1", "--seed", "1"});
    EXPECT_EQ(run.exitCode, 3) << run.err;
    EXPECT_EQ(run.err.find("no display"), std::string::npos) << run.err;
    const std::vector<std::string> lines = PlayLines(run.out);
    ASSERT_FALSE(lines.empty()) << run.out;
    EXPECT_EQ(lines.back(), "result: unfinished");
}

}  // namespace
}  // namespace zumzum::test
