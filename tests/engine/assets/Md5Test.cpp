/*
 * Compares Md5 output with published digests and checks that Matches accepts a digest only in
 * full.
 */
#include "engine/assets/Md5.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Converting char by char makes 0xff the byte 255 even where char is signed.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

TEST(Md5, KnownDigestsInLowerCaseHex) {
    EXPECT_EQ(Md5::Hex(Bytes("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5::Hex(Bytes("The quick brown fox jumps over the lazy dog")),
              "9e107d9d372bb6826bd81d3542a419d6");
    // The explicit length keeps the leading zero byte, which would otherwise end the text at once.
    EXPECT_EQ(Md5::Hex(Bytes(std::string("\0\xff", 2))), "d07d34efac6328007ad67c7e0a985e00");
}

TEST(Md5, MatchesOnlyTheWholeDigestInEitherCase) {
    const std::vector<std::uint8_t> text = Bytes("The quick brown fox jumps over the lazy dog");
    EXPECT_TRUE(Md5::Matches(text, "9e107d9d372bb6826bd81d3542a419d6"));
    EXPECT_TRUE(Md5::Matches(text, "9E107D9D372BB6826BD81D3542A419D6"));
    // A changed digit, a missing digit, a leading space and an empty text must all fail.
    EXPECT_FALSE(Md5::Matches(text, "9e107d9d372bb6826bd81d3542a419d7"));
    EXPECT_FALSE(Md5::Matches(text, "9e107d9d372bb6826bd81d3542a419d"));
    EXPECT_FALSE(Md5::Matches(text, " 9e107d9d372bb6826bd81d3542a419d6"));
    EXPECT_FALSE(Md5::Matches(text, ""));
}

}  // namespace
}  // namespace engine
