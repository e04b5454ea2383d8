/*
 * Checks the sink that writes each analytics record as one JSON line, by running it on a real
 * folder and reading the file back. Each test builds its sink on a path under the fixture's root,
 * sends records through Track or User, and compares the raw lines or their parsed form. Raw lines
 * are used where key order matters, parsed ones where only the values do. The root is not created
 * in advance, so making folders is part of what the sink is tested for.
 */
#include "services/analytics/JsonLinesAnalyticsSink.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using zumzum::AnalyticsFields;
using zumzum::JsonLinesAnalyticsSink;
using zumzum::UserPropertyOp;

class JsonLinesAnalyticsSinkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name make the folder unique, so test processes running side
        // by side do not remove each other's files.
        root = fs::temp_directory_path() / ("zumzum-analytics-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run that stopped before TearDown may have left under the same
        // name; old lines would break the line counts, since the sink appends.
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }

    // A file that cannot be opened gives an empty list, because the first getline already fails.
    // The newline at the end of the last record adds no empty entry.
    static std::vector<std::string> Lines(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // One field of each kind: int, text, float, double and bool. The float 0.1f shows whether it
    // is written as 0.1 or with the extra digits it gains when widened to double.
    static AnalyticsFields Fields() {
        AnalyticsFields fields;
        fields.Set("CoinNum", 50);
        fields.Set("Type", std::string("LevelWin"));
        fields.Set("ratio", 0.1f);
        fields.Set("value", 0.25);
        fields.Set("isNew", false);
        return fields;
    }

    fs::path root;
};

TEST_F(JsonLinesAnalyticsSinkTest, WritesOneOrderedLinePerRecordIntoANewFolder) {
    // Neither the root nor the two folders below it exist yet, so the sink has to create the whole
    // chain.
    JsonLinesAnalyticsSink sink(root / "data" / "analytics");
    sink.Track("Coins_Get", Fields(), true);
    AnalyticsFields money;
    money.Set("Money", 300);
    sink.User(UserPropertyOp::Set, money);
    sink.User(UserPropertyOp::Add, money);
    sink.Track("Empty", {}, false);

    EXPECT_EQ(sink.path(), root / "data" / "analytics" / JsonLinesAnalyticsSink::kFileName);
    // Compared as text because parsing would hide the order of the keys. User records carry no
    // event name and no attribution flag, and an event without fields still has an empty
    // properties object.
    EXPECT_EQ(Lines(sink.path()),
              (std::vector<std::string>{
                  R"({"kind":"track","event":"Coins_Get","toAttribution":true,)"
                  R"("properties":{"CoinNum":50,"Type":"LevelWin","ratio":0.1,"value":0.25,"isNew":false}})",
                  R"({"kind":"userSet","properties":{"Money":300}})",
                  R"({"kind":"userAdd","properties":{"Money":300}})",
                  R"({"kind":"track","event":"Empty","toAttribution":false,"properties":{}})",
              }));
}

TEST_F(JsonLinesAnalyticsSinkTest, AppendsToWhatIsThere) {
    // The first sink is a temporary that is gone at the end of this statement, so the second one
    // opens a file that already holds a line and must not truncate it.
    JsonLinesAnalyticsSink(root).Track("First", {}, false);
    JsonLinesAnalyticsSink second(root);
    second.Track("Second", {}, false);
    const auto lines = Lines(second.path());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(nlohmann::json::parse(lines[0])["event"], "First");
    EXPECT_EQ(nlohmann::json::parse(lines[1])["event"], "Second");
}

TEST_F(JsonLinesAnalyticsSinkTest, TextsAreEscapedAndBadUtf8IsReplaced) {
    JsonLinesAnalyticsSink sink(root);
    AnalyticsFields fields;
    fields.Set("quote", std::string("a\"b\nc"));
    fields.Set("chinese", std::string("引导中"));
    // The byte 0xff can never occur in valid UTF-8. It has to come back as U+FFFD, the bytes EF BF
    // BD, rather than make the JSON writer throw and lose the record.
    fields.Set("broken", std::string("x\xff"));
    sink.Track("Texts", fields, false);
    const auto lines = Lines(sink.path());
    ASSERT_EQ(lines.size(), 1u) << "a newline inside a text stays escaped";
    const auto record = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(record["properties"]["quote"], "a\"b\nc");
    EXPECT_EQ(record["properties"]["chinese"], "引导中");
    EXPECT_EQ(record["properties"]["broken"], "x\xEF\xBF\xBD");
}

TEST_F(JsonLinesAnalyticsSinkTest, AFolderThatCannotBeMadeIsReportedNotThrown) {
    fs::create_directories(root);
    // The temporary stream closes at the end of the statement, leaving a regular file at the path
    // the sink wants as its folder. The root is created by hand first, since SetUp only removes
    // it.
    std::ofstream(root / "occupied") << "a file where the folder should be";
    JsonLinesAnalyticsSink sink(root / "occupied");
    // Capturing starts after the sink is built, so the message checked below comes from Track and
    // not from the constructor.
    zumzum::test::LogCapture log;
    EXPECT_NO_THROW(sink.Track("Lost", {}, false));
    EXPECT_TRUE(log.Contains("analytics: could not append a record to "));
}

}  // namespace
