// The real `zumzum --stage N`: in a hidden window on a virtual display the stage's frame is written as a
// portrait PNG after --frames frames; headless the same stage runs its frames and exits. Skips without a
// display where a window is needed.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "startup/ProgramRun.h"
#include "support/ScratchFolder.h"
#include "support/VirtualDisplay.h"

namespace zumzum::test {
namespace {

std::vector<std::uint8_t> BytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t BigEndianAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

class StageWindowRunTest : public ::testing::Test {
  protected:
    ProgramRun Run(std::vector<std::string> arguments) const {
        // Under the sanitizers the leak check's tracer can crash at exit among the software GL driver's
        // threads (a fault of the checker, not of the program); the in-process window tests keep the leak
        // check.
        return ProgramRun::Of(
            ZUMZUM_PROGRAM, arguments,
            {{"ZUMZUM_DATA_DIR", m_scratch.Path().string()}, {"ASAN_OPTIONS", "detect_leaks=0"}},
            m_scratch.Path());
    }
    ScratchFolder m_scratch;
};

TEST_F(StageWindowRunTest, AScreenshotOfAStageIsAPortraitPngOfTheWindow) {
    if (!VirtualDisplay::Shared().available()) GTEST_SKIP() << "no display and no Xvfb";
    const auto shot = m_scratch.Path() / "stage1.png";
    const ProgramRun run =
        Run({"--stage", "1", "--seed", "1", "--screenshot", shot.string(), "--frames", "90"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::uint8_t> png = BytesOf(shot);
    ASSERT_GE(png.size(), 24u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    EXPECT_EQ(BigEndianAt(png, 16), 540u) << "width";
    EXPECT_EQ(BigEndianAt(png, 20), 960u) << "height";
}

TEST_F(StageWindowRunTest, HeadlessAStageRunsItsFramesAndExits) {
    for (const char* stage : {"1", "20"}) {
        const ProgramRun run =
            Run({"--headless", "--stage", stage, "--seed", "4294967295", "--frames", "120"});
        EXPECT_EQ(run.exitCode, 0) << "stage " << stage << ": " << run.err;
    }
}

// Each refused value exits with the command line's code and one message that says what is accepted.
TEST_F(StageWindowRunTest, AStageOrSeedTheGameDoesNotOfferIsRefusedWithWhatIsAccepted) {
    struct Case {
        std::vector<std::string> arguments;
        const char* accepted;
    };
    const std::string stages = "the stages are 1 to 20 (the level table)";
    const std::string seeds = "seeds are whole numbers from 0 to 4294967295";
    for (const Case& c :
         {Case{{"--stage", "0"}, stages.c_str()}, Case{{"--stage", "abc"}, stages.c_str()},
          Case{{"--stage", "999"}, stages.c_str()}, Case{{"--stage", "-3"}, stages.c_str()},
          Case{{"--stage", "2.5"}, stages.c_str()}, Case{{"--seed", "-1"}, seeds.c_str()},
          Case{{"--seed", "4294967296"}, seeds.c_str()}, Case{{"--seed", "x"}, seeds.c_str()}}) {
        std::vector<std::string> arguments = {"--headless", "--frames", "1"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ProgramRun run = Run(arguments);
        const std::string given = c.arguments[0] + " " + c.arguments[1];
        EXPECT_EQ(run.exitCode, 64) << given;
        EXPECT_NE(run.err.find(c.accepted), std::string::npos) << given << ": " << run.err;
        EXPECT_EQ(run.err.find("Could not convert"), std::string::npos) << given << ": " << run.err;
    }
}

TEST_F(StageWindowRunTest, TheHelpListsEveryExitCode) {
    const ProgramRun run = Run({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    for (const char* code :
         {"0 ready", "1 the game's data", "2 the player's store", "3 an autoplay", "64 the"})
        EXPECT_NE(run.out.find(code), std::string::npos) << code;
}

// A machine without a sound card: one line says so, and none of the sound library's own lines show.
TEST_F(StageWindowRunTest, PlayWithoutASoundDeviceSaysSoInOneLine) {
    if (!VirtualDisplay::Shared().available()) GTEST_SKIP() << "no display and no Xvfb";
    const ProgramRun run = ProgramRun::Of(
        "/usr/bin/timeout", {"-s", "TERM", "3", ZUMZUM_PROGRAM, "--stage", "1"},
        {{"ZUMZUM_DATA_DIR", m_scratch.Path().string()}, {"AUDIODEV", "no-such-device"}}, m_scratch.Path());
    EXPECT_EQ(run.err.find("ALSA lib"), std::string::npos) << run.err;
    std::size_t soundLines = 0;
    for (std::size_t at = run.err.find("audio:"); at != std::string::npos;
         at = run.err.find("audio:", at + 1))
        ++soundLines;
    EXPECT_LE(soundLines, 1u) << run.err;
}

}  // namespace
}  // namespace zumzum::test
