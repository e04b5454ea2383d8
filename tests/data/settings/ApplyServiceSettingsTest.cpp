// The start-up step that hands the cipher's key and the game server's base address from the settings to
// their services, and keeps both out of every log line, also when the settings are faulty.
#include "data/settings/ApplyServiceSettings.h"

#include <gtest/gtest.h>

#include <string>

#include "SettingsFixture.h"
#include "data/player/NetworkTime.h"
#include "foundation/utils/AES.h"
#include "support/LogCapture.h"

namespace zumzum::test {
namespace {

// The key is 32 characters long, so adding a single character gives the 33-character key of the
// wrong-length case below.
const std::string kKey = "Wq3N8vRt2LpZ6yXc1HbJ5mKd9sFg4TaE";
const std::string kClockServer = "http://clock.zumzum.test:8080";

// A complete and valid set of fields. The fault cases replace one entry at a time, so a refusal
// can have only that one cause.
nlohmann::json UrbixFields() {
    return {{"http_local_server", "http://dev.test:8080/"},
            {"http_remote_server", "http://prod.test:8080/"},
            {"isNeed", true},
            {"urlType", 1},
            {"gameName", "Brickwane"},
            {"code", 2},
            {"wechatOpenid", ""},
            {"aesKey", kKey},
            {"gameServerUrl", kClockServer}};
}

class ApplyServiceSettingsTest : public SettingsTest {
  protected:
    // Passes on an empty log too, so a test that expects a report has to check separately that
    // there are lines.
    static void ExpectNeitherLogged(const LogCapture& log) {
        for (const LoggedLine& line : log.lines) {
            EXPECT_EQ(line.text.find(kKey), std::string::npos) << line.text;
            EXPECT_EQ(line.text.find(kClockServer), std::string::npos) << line.text;
        }
    }
};

TEST_F(ApplyServiceSettingsTest, TheKeyAndTheBaseAddressReachTheirServicesUnlogged) {
    WriteSettings({{"ConfigUrbix", Document("ConfigUrbix", UrbixFields())}});
    LogCapture log;
    MyDebug::isLog = true;
    EXPECT_TRUE(ApplyServiceSettings());
    EXPECT_EQ(NetworkTime::ServerBaseUrl(), kClockServer);
    // The shared key is the configured one: it deciphers what that key enciphered.
    EXPECT_EQ(AES::AesDecrypt(*AES::AesEncrypt("probe", kKey)), "probe");
    ExpectNeitherLogged(log);
}

struct FaultyUrbix {
    const char* what;
    const char* field;
    nlohmann::json value;
};

TEST_F(ApplyServiceSettingsTest, FaultySettingsKeepTheEarlierKeyAndNameNoSecret) {
    // The third fault leaves the key itself valid: "remote" stands where urlType needs a number,
    // and the good key beside it must still not be applied.
    const FaultyUrbix faults[] = {
        {"a key of the wrong length", "aesKey", kKey + "0"},
        {"a key of the wrong kind", "aesKey", 12345},
        {"a fault beside the secrets", "urlType", "remote"},
    };
    for (const FaultyUrbix& fault : faults) {
        SCOPED_TRACE(fault.what);
        // A settings class remembers its first load, even a failed one. Each round therefore
        // forgets the classes and the loader's records before the next document is written;
        // otherwise the second fault would only see the outcome of the first.
        ResetResourceState();
        ForgetAll();
        LoadManager::Instance()->datas.clear();
        BuiltInResources::UseRoot(m_root);
        nlohmann::json fields = UrbixFields();
        fields[fault.field] = fault.value;
        WriteSettings({{"ConfigUrbix", Document("ConfigUrbix", fields)}});
        // Puts a known key in place first, so that the check after the refusal can tell whether it
        // was replaced.
        ASSERT_TRUE(AES::SetAESKey(std::string(32, 'k')));
        NetworkTime::SetServerBaseUrl("");

        // Starts after the preparation, so that the lines counted below come from the refused
        // call.
        LogCapture log;
        EXPECT_FALSE(ApplyServiceSettings());
        EXPECT_FALSE(log.lines.empty()) << "the fault is reported";
        // AesEncrypt is given the earlier key while AesDecrypt uses the shared one, so "probe"
        // comes back only if the shared key is still the earlier one.
        EXPECT_EQ(AES::AesDecrypt(*AES::AesEncrypt("probe", std::string(32, 'k'))), "probe")
            << "the earlier key stays";
        ExpectNeitherLogged(log);
        for (const LoggedLine& line : log.lines)
            EXPECT_EQ(line.text.find(kKey + "0"), std::string::npos) << line.text;
    }
}

TEST_F(ApplyServiceSettingsTest, WithoutTheSettingsObjectNothingIsChanged) {
    // The index lists ConfigOther alone, so ConfigUrbix is absent rather than faulty.
    WriteSettings(
        {{"ConfigOther",
          Document("ConfigOther", {{"m_ATK", 1}, {"m_HP", 1}, {"m_PowerMax", 1}, {"m_PowerRecover", 1}})}});
    // A non-empty address, so that clearing it would be noticed as well as replacing it.
    NetworkTime::SetServerBaseUrl("http://earlier.test");
    EXPECT_FALSE(ApplyServiceSettings());
    EXPECT_EQ(NetworkTime::ServerBaseUrl(), "http://earlier.test");
}

}  // namespace
}  // namespace zumzum::test
