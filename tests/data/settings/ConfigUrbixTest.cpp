// The online-service settings: endpoint addresses from the chosen server set, and the player values of these
// services kept in the preference store under their own keys.
#include "data/settings/ConfigUrbix.h"

#include <gtest/gtest.h>

#include <string>

#include "support/LocalDataScope.h"

namespace zumzum::test {
namespace {

struct ServerSetCase {
    int urlType;
    const char* base;
};

TEST(ConfigUrbixAddresses, EveryEndpointIsTheChosenBaseAndItsPathOrEmptyOutsideTheTwoSets) {
    const ServerSetCase cases[] = {
        {0, "http://dev.test:8080/"}, {1, "http://prod.test:8080/"}, {2, ""}, {-1, ""}};
    for (const ServerSetCase& set : cases) {
        SCOPED_TRACE(set.urlType);
        ConfigUrbix settings;
        settings.http_local_server = "http://dev.test:8080/";
        settings.http_remote_server = "http://prod.test:8080/";
        // The cast lets the table hold 2 and -1, which stand for neither server set.
        settings.urlType = static_cast<UrbixUrl>(set.urlType);
        const std::string base = set.base;
        // Base and path are joined without a separator, so a base has to end in a slash. Outside
        // the two sets the whole address is empty, not a bare path that might be taken for a
        // relative one.
        auto expected = [&](const std::string& path) { return base.empty() ? std::string() : base + path; };
        EXPECT_EQ(settings.urlLevelData(), expected("levelData"));
        EXPECT_EQ(settings.urlUser(), expected("user"));
        EXPECT_EQ(settings.urlGetLevelData(), expected("levelData/getResult"));
        EXPECT_EQ(settings.urlGetUser(), expected("user/getResult"));
        // The {0} stays in the address as a placeholder. The game name is not assigned here, so
        // this also fixes its default, "Brickwane".
        EXPECT_EQ(settings.WebConfig(),
                  expected("SerConfig/getSerConfigByName?CName={0}&region=&chaanel=&GameName=Brickwane"));
        // Static and independent of urlType: it is the same even where the endpoints are empty.
        EXPECT_EQ(ConfigUrbix::Gamechanel(), "android");
    }
}

// Leaves urlType unassigned, so the expected address also shows that the default is the remote
// set.
TEST(ConfigUrbixAddresses, TheWebConfigurationQueryCarriesTheGameName) {
    ConfigUrbix settings;
    settings.http_remote_server = "http://prod.test:8080/";
    settings.gameName = "Other Game";
    EXPECT_EQ(
        settings.WebConfig(),
        "http://prod.test:8080/SerConfig/getSerConfigByName?CName={0}&region=&chaanel=&GameName=Other Game");
}

// Ties a preference key to its static getter and setter, so that one loop can put every value
// through the same checks.
struct TextValue {
    const char* key;
    std::string (*get)();
    void (*set)(std::string_view);
};
struct NumberValue {
    const char* key;
    int (*get)();
    void (*set)(int);
};

const TextValue kTextValues[] = {
    {"byinviteCode", ConfigUrbix::byInviteCode, ConfigUrbix::SetbyInviteCode},
    {"openId", ConfigUrbix::openId, ConfigUrbix::SetopenId},
    {"openName", ConfigUrbix::openName, ConfigUrbix::SetopenName},
    {"headImage", ConfigUrbix::headImage, ConfigUrbix::SetheadImage},
    {"inviteCode", ConfigUrbix::inviteCode, ConfigUrbix::SetinviteCode},
};
// These setters replace the stored number. They are kept apart from the counters, whose setters
// have the same signature but add to it.
const NumberValue kNumberValues[] = {
    {"serUserWithID", ConfigUrbix::userWithID, ConfigUrbix::SetuserWithID},
    {"inviteCount", ConfigUrbix::inviteCount, ConfigUrbix::SetinviteCount},
};
// Assigning to one of these adds to the stored count, so the overwrite check for plain numbers
// would find 83 here, not 42.
const NumberValue kCounters[] = {
    {"onHourDayTimes", ConfigUrbix::onHourDayTimes, ConfigUrbix::SetonHourDayTimes},
    {"everydayLuckTimes", ConfigUrbix::everydayLuckTimes, ConfigUrbix::SeteverydayLuckTimes},
    {"everydayLuckVideoTimes", ConfigUrbix::everydayLuckVideoTimes, ConfigUrbix::SeteverydayLuckVideoTimes},
};

TEST(ConfigUrbixStoredValues, AFreshStoreReadsTheDefaultsWithoutWritingThem) {
    LocalDataScope data;
    for (const TextValue& value : kTextValues)
        EXPECT_EQ(value.get(), "") << value.key;
    for (const NumberValue& value : kNumberValues)
        EXPECT_EQ(value.get(), 0) << value.key;
    for (const NumberValue& value : kCounters)
        EXPECT_EQ(value.get(), 0) << value.key;
    // Asked after the getters have run: a default must be returned without being saved. The four
    // keys take in text values, a plain number and a counter.
    for (const char* key : {"byinviteCode", "openId", "serUserWithID", "everydayLuckTimes"})
        EXPECT_FALSE(data.Store().HasKey(key)) << key;
}

TEST(ConfigUrbixStoredValues, ValuesAreStoredAtOnceUnderTheirOwnKeys) {
    LocalDataScope data;
    for (const TextValue& value : kTextValues) {
        value.set(std::string("value of ") + value.key);
        // Reads the store directly, past the getter, so a value that was merely held in memory
        // would fail.
        EXPECT_EQ(data.Store().GetString(value.key, ""), std::string("value of ") + value.key);
        EXPECT_EQ(value.get(), std::string("value of ") + value.key);
    }
    for (const NumberValue& value : kNumberValues) {
        // Two different values in a row show that the second replaces the first: 42 is expected,
        // not 83.
        value.set(41);
        value.set(42);
        EXPECT_EQ(data.Store().GetInt(value.key, 0), 42) << value.key;
        EXPECT_EQ(value.get(), 42) << value.key;
    }
}

// Traced from an empty store: 3 and 3 make 6, -1 makes 5, and 0 leaves 5. Assigning 0 therefore
// does not reset a counter; only a negative amount lowers it.
TEST(ConfigUrbixStoredValues, ACounterAddsWhatIsAssignedToTheStoredCount) {
    LocalDataScope data;
    for (const NumberValue& counter : kCounters) {
        SCOPED_TRACE(counter.key);
        counter.set(3);
        counter.set(3);
        EXPECT_EQ(data.Store().GetInt(counter.key, 0), 6);
        counter.set(-1);
        EXPECT_EQ(counter.get(), 5);
        counter.set(0);
        EXPECT_EQ(data.Store().GetInt(counter.key, 0), 5);
    }
}

}  // namespace
}  // namespace zumzum::test
