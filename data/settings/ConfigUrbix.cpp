/*
 * Builds online-service addresses from the chosen server's base address and keeps the player
 * values of these services. The address methods all go through Endpoint, which picks the base by
 * urlType on each call, so a changed urlType takes effect at once. The player values are static
 * and hold no copy here: each getter reads LocalData and each setter writes it, under an entry of
 * LocalKeyTable. Three of the setters add to a counter instead of replacing it.
 */
#include "data/settings/ConfigUrbix.h"

#include "data/player/LocalData.h"
#include "data/player/LocalKeyTable.h"

namespace zumzum {
namespace {
// The game's name is appended after the last "=", so GameName has to stay the final parameter.
constexpr std::string_view kWebConfigQuery =
    "SerConfig/getSerConfigByName?CName={0}&region=&chaanel=&GameName=";

// Reads the stored count and writes back the sum: a stored 3 with added 2 becomes 5. Passing the
// wanted total instead of the increase would count the old value twice.
void AddTo(const LocalEntry<int>& counter, int added) {
    LocalData::Set(counter, LocalData::Get(counter) + added);
}
}  // namespace

// Joins base and path without inserting a separator, so the base must bring its own trailing "/".
std::string ConfigUrbix::Endpoint(std::string_view path) const {
    std::string address;
    switch (urlType) {
        case UrbixUrl::http_local_server:
            address = http_local_server;
            break;
        case UrbixUrl::http_remote_server:
            address = http_remote_server;
            break;
        // Returns before the path is appended, so callers get an empty string and not a bare path
        // such as "user".
        default:
            return address;
    }
    return address.append(path);
}

std::string ConfigUrbix::urlLevelData() const {
    return Endpoint("levelData");
}

std::string ConfigUrbix::urlUser() const {
    return Endpoint("user");
}

std::string ConfigUrbix::urlGetLevelData() const {
    return Endpoint("levelData/getResult");
}

std::string ConfigUrbix::urlGetUser() const {
    return Endpoint("user/getResult");
}

// Only the game's name is filled in here; it is appended as it stands, without URL encoding.
std::string ConfigUrbix::WebConfig() const {
    return Endpoint(std::string(kWebConfigQuery) + gameName);
}

std::string ConfigUrbix::byInviteCode() {
    return LocalData::Get(LocalKeyTable::byinviteCode);
}
void ConfigUrbix::SetbyInviteCode(std::string_view value) {
    LocalData::Set(LocalKeyTable::byinviteCode, value);
}
std::string ConfigUrbix::openId() {
    return LocalData::Get(LocalKeyTable::openId);
}
void ConfigUrbix::SetopenId(std::string_view value) {
    LocalData::Set(LocalKeyTable::openId, value);
}
std::string ConfigUrbix::openName() {
    return LocalData::Get(LocalKeyTable::openName);
}
void ConfigUrbix::SetopenName(std::string_view value) {
    LocalData::Set(LocalKeyTable::openName, value);
}
std::string ConfigUrbix::headImage() {
    return LocalData::Get(LocalKeyTable::headImage);
}
void ConfigUrbix::SetheadImage(std::string_view value) {
    LocalData::Set(LocalKeyTable::headImage, value);
}
int ConfigUrbix::userWithID() {
    return LocalData::Get(LocalKeyTable::serUserWithID);
}
void ConfigUrbix::SetuserWithID(int value) {
    LocalData::Set(LocalKeyTable::serUserWithID, value);
}
std::string ConfigUrbix::inviteCode() {
    return LocalData::Get(LocalKeyTable::inviteCode);
}
void ConfigUrbix::SetinviteCode(std::string_view value) {
    LocalData::Set(LocalKeyTable::inviteCode, value);
}
int ConfigUrbix::inviteCount() {
    return LocalData::Get(LocalKeyTable::inviteCount);
}
void ConfigUrbix::SetinviteCount(int value) {
    LocalData::Set(LocalKeyTable::inviteCount, value);
}
int ConfigUrbix::onHourDayTimes() {
    return LocalData::Get(LocalKeyTable::onHourDayTimes);
}
// Despite its name this adds: to count one more use, pass 1.
void ConfigUrbix::SetonHourDayTimes(int added) {
    AddTo(LocalKeyTable::onHourDayTimes, added);
}
int ConfigUrbix::everydayLuckTimes() {
    return LocalData::Get(LocalKeyTable::everydayLuckTimes);
}
void ConfigUrbix::SeteverydayLuckTimes(int added) {
    AddTo(LocalKeyTable::everydayLuckTimes, added);
}
int ConfigUrbix::everydayLuckVideoTimes() {
    return LocalData::Get(LocalKeyTable::everydayLuckVideoTimes);
}
void ConfigUrbix::SeteverydayLuckVideoTimes(int added) {
    AddTo(LocalKeyTable::everydayLuckVideoTimes, added);
}

}  // namespace zumzum
