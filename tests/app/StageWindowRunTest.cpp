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
        return ProgramRun::Of(ZUMZUM_PROGRAM, arguments, {{"ZUMZUM_DATA_DIR", m_scratch.Path().string()}},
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
    struct Case {
        const char* stage;
        const char* what;
    };
    for (const Case& c : {Case{"1", "a stage with its layout"}, Case{"98", "a stage without a layout"}}) {
        const ProgramRun run = Run({"--headless", "--stage", c.stage, "--frames", "120"});
        EXPECT_EQ(run.exitCode, 0) << c.what << ": " << run.err;
    }
}

}  // namespace
}  // namespace zumzum::test
