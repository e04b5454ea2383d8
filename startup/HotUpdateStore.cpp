/*
 * Each value is one preference under a key built by Key, and the pack ids are kept as one joined
 * string. HotUpdate reads the digest and version to judge a listed pack, and the ids and lines to
 * rebuild its list without the server. Save writes a pack's values together, while the stamp is
 * set separately once a whole update has succeeded.
 */
#include "startup/HotUpdateStore.h"

#include <algorithm>

#include "data/player/LocalData.h"
#include "data/player/LocalTransaction.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {
constexpr std::string_view kIdSeparator = "/";

// Key("md5", "a1") gives "HotUpdateFlagmd5a1"; without an id the key is shared by all packs.
std::string Key(std::string_view name, std::string_view id = {}) {
    std::string key(HotUpdateStore::Flag);
    key.append(name).append(id);
    return key;
}
}  // namespace

std::string HotUpdateStore::LocalBuildingTime() {
    return LocalData::GetString(Key("BuildingTime"), "");
}

void HotUpdateStore::SetLocalBuildingTime(std::string_view stamp) {
    LocalData::SetString(Key("BuildingTime"), stamp);
}

std::vector<std::string> HotUpdateStore::CrateonIds() {
    std::vector<std::string> ids;
    // Empty pieces and repeats are dropped here, so a stored "a/b/a" yields a, b.
    for (std::string& id : Commonfun::SplitFromStringList(LocalData::GetString(Key("CrateonIds"), ""),
                                                          std::string(kIdSeparator)))
        if (!id.empty() && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
    return ids;
}

std::string HotUpdateStore::GetBaseInfoById(std::string_view id) {
    return LocalData::GetString(Key("baseInfo", id), "");
}

std::string HotUpdateStore::LocalMD5(std::string_view id) {
    return LocalData::GetString(Key("md5", id), "");
}

int HotUpdateStore::Localversion(std::string_view id) {
    return LocalData::GetInt(Key("version", id), 1);
}

void HotUpdateStore::Save(const HotUpdateResource& pack) {
    // The four keys agree or none is stored: a kill between them would pair a digest with another line.
    LocalTransaction transaction;
    LocalData::SetString(Key("md5", pack.id), pack.md5);
    LocalData::SetInt(Key("version", pack.id), pack.versionCache);
    LocalData::SetString(Key("baseInfo", pack.id), pack.baseInfo);
    // The id is appended even if it is already there, since CrateonIds removes repeats on reading.
    std::string ids = LocalData::GetString(Key("CrateonIds"), "");
    ids.append(ids.empty() ? "" : kIdSeparator).append(pack.id);
    LocalData::SetString(Key("CrateonIds"), ids);
    transaction.Commit();
}

}  // namespace zumzum
