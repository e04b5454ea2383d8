// The real `zumzum --headless --autoplay`: a stage played twice from one seed says the same turn lines and
// ends in a result; a stage that never starts is given up as unfinished.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "startup/ProgramRun.h"
#include "support/ScratchFolder.h"

namespace zumzum::test {
namespace {

class AutoplayRunTest : public ::testing::Test {
  protected:
    ProgramRun Play(const std::string& stage, const std::string& seed) const {
        return ProgramRun::Of(ZUMZUM_PROGRAM, {"--headless", "--stage", stage, "--seed", seed, "--autoplay"},
                              {{"ZUMZUM_DATA_DIR", m_scratch.Path().string()}}, m_scratch.Path());
    }
    /// The lines the autoplay writes: the turns and the result.
    static std::vector<std::string> PlayLines(const std::string& out) {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("turn ") || line.starts_with("result: ")) lines.push_back(line);
        return lines;
    }

    ScratchFolder m_scratch;
};

TEST_F(AutoplayRunTest, OneSeedPlaysTheSameTurnsTwiceToAPassOrALoss) {
    const ProgramRun first = Play("1", "1");
    const ProgramRun second = Play("1", "1");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::vector<std::string> lines = PlayLines(first.out);
    ASSERT_GE(lines.size(), 2u) << first.out;
    EXPECT_TRUE(lines.front().starts_with("turn 1 layer ")) << lines.front();
    EXPECT_TRUE(lines.back() == "result: pass" || lines.back() == "result: loss") << lines.back();
    EXPECT_EQ(lines, PlayLines(second.out));
}

TEST_F(AutoplayRunTest, AnotherSeedPlaysAnotherGame) {
    const ProgramRun one = Play("1", "1");
    const ProgramRun other = Play("1", "2");
    ASSERT_EQ(other.exitCode, 0) << other.err;
    EXPECT_NE(PlayLines(one.out), PlayLines(other.out));
}

TEST_F(AutoplayRunTest, AStageTheLevelTableLacksIsRefusedBeforeAnyTurn) {
    const ProgramRun run = Play("98", "1");
    EXPECT_EQ(run.exitCode, 64) << run.err;
    EXPECT_EQ(PlayLines(run.out), std::vector<std::string>{});
}

}  // namespace
}  // namespace zumzum::test
