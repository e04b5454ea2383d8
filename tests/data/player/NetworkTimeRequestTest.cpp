// The time request: its address, header and time-out, and the back-off between failed requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NetworkTimeFixture.h"

namespace zumzum::test {
namespace {

// Runs the clock against the fixture's loopback server and checks what the request looks like and
// when it is repeated. Frames move the engine's time in fixed steps, while Settle lets an answer
// arrive without moving it, so the moments of the requests are exact multiples of the step. Failed
// answers of different kinds must all lead to the same growing waits, and an accepted answer must
// end them.
TEST_F(NetworkTimeTest, TheRequestAsksTheBaseAddressForTheTimeWithAJsonTypeAndATwoSecondTimeOut) {
    NetworkTime::SetServerBaseUrl(server.BaseUrl());
    engine::HttpRequest request = NetworkTime::TimeRequest();
    EXPECT_EQ(request.url, server.BaseUrl() + "/getTime");
    EXPECT_EQ(request.timeoutSeconds, 2);

    CreateClock();
    Frames(1, 0);
    Settle();
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_EQ(server.LastContentType(), "application/json;charset=utf-8");
}

TEST_F(NetworkTimeTest, WithoutABaseAddressNoRequestIsMade) {
    CreateClock();
    Frames(1, 0);
    EXPECT_EQ(engine::HttpClient::Main().Pending(), 0u);
    Frames(40, 0.25f);
    EXPECT_EQ(server.Requests(), 0);
}

struct FailureCase {
    const char* name;
    int status;
    const char* body;
};

// The first case carries a valid time in its body, so only the status can reject it. The last two
// come with status 200 and fail on the body alone.
const FailureCase kFailures[] = {
    {"ServerError", 500, "1700000000"},
    {"NotFound", 404, ""},
    {"NonNumericAnswer", 200, "later"},
    {"OutOfRangeAnswer", 200, "12"},
};

class BackOffTest : public NetworkTimeTest, public ::testing::WithParamInterface<FailureCase> {
  protected:
    /// The engine's real time at which each request reached the server, over `seconds` of 0.25 s frames.
    std::vector<double> RequestTimes(int seconds) {
        std::vector<double> times;
        for (int frame = 0; frame < seconds * 4; ++frame) {
            Frames(1, 0.25f);
            Settle();
            // A request is noted in the frame that sent it, because Settle has waited for its
            // answer. Two requests within one frame would both be noted and show up as a gap of 0.
            while (static_cast<int>(times.size()) < server.Requests())
                times.push_back(engine::Time::unscaledTimeAsDouble());
        }
        return times;
    }
};

TEST_P(BackOffTest, AFailedRequestIsRetriedAfterOneSecondDoublingToAMinute) {
    server.Answer(GetParam().status, GetParam().body);
    NetworkTime::SetServerBaseUrl(server.BaseUrl());
    CreateClock();
    // The requests fall at 0.25, 1.25, 3.25, 7.25, 15.25, 31.25, 63.25, 123.25 and 183.25 s. The
    // run of 190 s takes in the second wait of 60 s and ends before the next request at 243.25 s.
    std::vector<double> times = RequestTimes(190);
    std::vector<double> gaps;
    for (size_t i = 1; i < times.size(); ++i)
        gaps.push_back(times[i] - times[i - 1]);
    EXPECT_EQ(times.front(), 0.25);
    EXPECT_EQ(gaps, (std::vector<double>{1, 2, 4, 8, 16, 32, 60, 60}));
    EXPECT_FALSE(NetworkTime::isServerTime);
}

INSTANTIATE_TEST_SUITE_P(Failures, BackOffTest, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NetworkTimeTest, RetriesEndWithTheFirstAcceptedAnswer) {
    server.FailFirst(3);
    NetworkTime::SetServerBaseUrl(server.BaseUrl());
    CreateClock();
    // The 240 frames reach 60 s, which is 52.75 s after the accepted answer; Now gives whole
    // seconds, hence 52.
    for (int frame = 0; frame < 4 * 60; ++frame) {
        Frames(1, 0.25f);
        Settle();
    }
    EXPECT_EQ(server.Requests(), 4);
    EXPECT_TRUE(NetworkTime::isServerTime);
    // Answered at 7.25 s; the clock has run on since.
    EXPECT_EQ(NetworkTime::Now(), kServerTime + 52);
}

// The back-off counts real time: a paused game still reaches the server.
TEST_F(NetworkTimeTest, RetriesGoOnWhileTheGameIsPaused) {
    server.FailFirst(1);
    NetworkTime::SetServerBaseUrl(server.BaseUrl());
    engine::Time::SetTimeScale(0);
    CreateClock();
    // Eight frames make 2 s of real time: the request at 0.25 s fails and the one at 1.25 s is
    // accepted.
    for (int frame = 0; frame < 8; ++frame) {
        Frames(1, 0.25f);
        Settle();
    }
    EXPECT_EQ(server.Requests(), 2);
    EXPECT_TRUE(NetworkTime::isServerTime);
}

}  // namespace
}  // namespace zumzum::test
