/*
 * Checks AES-256 text encryption against known answers, together with the URL helpers built on it.
 * AesEncrypt is given its key as an argument, while AesDecrypt and EncryptURL work with the key
 * that SetAESKey installed. That key is shared static state, so the fixture installs it before
 * each of its tests. Empty text gives no result, malformed text throws, and a key of the wrong
 * length is refused.
 */
#include "foundation/utils/AES.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

namespace zumzum {
namespace {

// Keys made for the tests only; the expected texts come from `openssl enc -aes-256-ecb -K <hex> -base64`.
const std::string kTestKey = "Zz-test-key-0123456789-abcdefghi";
// Has 32 characters like the first key, so it passes the length check and only its content makes
// the result differ.
const std::string kOtherKey = "another-key-for-the-tests-999999";

class AESTest : public testing::Test {
  protected:
    // A fatal failure here keeps the test body from running with a missing key.
    void SetUp() override { ASSERT_TRUE(AES::SetAESKey(kTestKey)); }
};

TEST_F(AESTest, EncryptMatchesKnownAnswers) {
    const struct {
        std::string plain, cipher;
    } cases[] = {
        {"x=1", "t+ATI17+P9Ww/RGuStYgBQ=="},
        {"hello world", "d/sP28Nu5cFdBtqwu9Er1A=="},
        {"0123456789abcdef",
         "7nL+tCQPJ9xBpFRJIQtkJ2S43e/+wlKoO9GxiuJ6g0A="},  // a whole block adds a pad block
        {"uid=42&name=测试", "8HoFzcu5ZXXMtM9I85ezvAzCly7CXvcRlCZy8YVGPFE="},
    };
    // Text is padded to whole 16-byte blocks before Base64. The 3 bytes of "x=1" become 16 bytes
    // and 24 characters, while a text of 16 bytes becomes 32 bytes and 44 characters.
    for (const auto& c : cases) {
        EXPECT_EQ(AES::AesEncrypt(c.plain, kTestKey), c.cipher) << c.plain;
        EXPECT_EQ(AES::AesDecrypt(c.cipher), c.plain) << c.plain;
    }
    EXPECT_EQ(AES::AesEncrypt("x=1", kOtherKey), "B8q0HCbbqOeqe5VmCtzyHg==");
}

// Empty input is reported as nullopt, not as an exception and not as a block of padding, so
// callers must test the result before they dereference it.
TEST_F(AESTest, EmptyTextGivesNoResult) {
    EXPECT_EQ(AES::AesEncrypt("", kTestKey), std::nullopt);
    EXPECT_EQ(AES::AesDecrypt(""), std::nullopt);
}

TEST_F(AESTest, DecryptRejectsMalformedText) {
    // The cases fail at different stages: characters outside the alphabet, a length that is not a
    // multiple of four, padding in the middle, and four valid characters that give only 3 bytes,
    // less than a block.
    for (const char* bad :
         {"not base64!", "t+ATI17+P9Ww/RGuStYgBQ=", "t+ATI17+P9Ww/RGu=tYgBQ==", "QUJD",
          "B8q0HCbbqOeqe5VmCtzyHg=="}) {  // last: another key's text fails the padding check
        EXPECT_THROW(AES::AesDecrypt(bad), std::invalid_argument) << bad;
    }
}

TEST_F(AESTest, KeysOfAnotherLengthAreRefusedWithoutEchoingThem) {
    test::LogCapture log;
    EXPECT_FALSE(AES::SetAESKey("short-secret"));
    // Fatal on purpose, since the next line reads the first entry.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].text.find("short-secret"), std::string::npos);
    EXPECT_EQ(AES::AesDecrypt("t+ATI17+P9Ww/RGuStYgBQ=="), "x=1");  // the old key stays
    EXPECT_THROW(AES::AesEncrypt("x=1", "short-secret"), std::invalid_argument);
}

TEST_F(AESTest, UrlEncodeWritesEveryByte) {
    EXPECT_EQ(AES::UrlEncode("AB"), "%41%42");
    EXPECT_EQ(AES::UrlEncode("+/="), "%2b%2f%3d");
    // The length is given explicitly, and the byte 0xff checks that a negative char still comes
    // out as two digits.
    EXPECT_EQ(AES::UrlEncode(std::string("\n\xff", 2)), "%0a%ff");
    EXPECT_EQ(AES::UrlEncode(""), "");
}

TEST_F(AESTest, EncryptUrlReplacesOnlyAQuery) {
    // The part after the "?" is encrypted with the installed key, then escaped byte by byte, so
    // the "+", "/" and "=" of Base64 cannot be misread in the URL.
    EXPECT_EQ(AES::EncryptURL("path?x=1"),
              "path?Encrypt=1&data=%74%2b%41%54%49%31%37%2b%50%39%57%77%2f%52%47%75%53%74%59%67%42%51%3d%3d");
    // Left as they are: no "?" at all, nothing before it, nothing after it, and an empty text.
    for (const char* unchanged : {"http://host/path", "?x=1", "path?", ""})
        EXPECT_EQ(AES::EncryptURL(unchanged), unchanged) << unchanged;
    // Only the first "?" splits; the rest belongs to the query.
    std::string twice = AES::EncryptURL("a?b?c");
    EXPECT_EQ(twice, "a?Encrypt=1&data=" + AES::UrlEncode(*AES::AesEncrypt("b?c", kTestKey)));
}

TEST_F(AESTest, RoundTripsAnyText) {
    std::string all;
    for (int i = 1; i < 256; ++i)
        all += static_cast<char>(i);
    // 15 bytes leave room for one byte of padding and 16 need a further block. The last text holds
    // the byte values 1 to 255, which padding brings to exactly 16 blocks. None is empty, so the
    // result can be dereferenced.
    for (const std::string& text : {std::string("a"), std::string(15, 'q'), std::string(16, 'q'), all})
        EXPECT_EQ(AES::AesDecrypt(*AES::AesEncrypt(text, kTestKey)), text);
}

// Needs the engine but no key, so it does not build on the fixture above.
class AESOnAnObject : public test::EngineTest {};

TEST_F(AESOnAnObject, IsAComponentWithoutState) {
    engine::GameObject* holder = engine::GameObject::Create("cipher");
    ASSERT_NE(holder->AddComponent<AES>(), nullptr);
    EXPECT_EQ(holder->GetComponent<AES>(), holder->GetComponent<AES>());
    Frames(1);
    // The component must also survive the copying of its object.
    engine::GameObject* copy = engine::GameObject::Instantiate(*holder);
    EXPECT_NE(copy->GetComponent<AES>(), nullptr);
}

}  // namespace
}  // namespace zumzum
