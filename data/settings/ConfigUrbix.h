#pragma once
// Settings of the online services: the two server sets and the endpoint addresses built from the chosen
// one, the game's name for the web configuration query, the text cipher's key and the game server's base
// address, and the player values of these services kept in the preference store. The game requests none of
// the endpoints; it only builds their addresses.
#include <string>
#include <string_view>
#include <tuple>

#include "data/settings/SettingsAccess.h"
#include "data/settings/SettingsField.h"
#include "data/settings/UrbixUrl.h"
#include "engine/assets/DataObject.h"

namespace zumzum {

class ConfigUrbix : public engine::DataObject, public SettingsAccess<ConfigUrbix> {
  public:
    static constexpr std::string_view kTypeName = "ConfigUrbix";

    /// Base address of the development server, ending in "/".
    std::string http_local_server;
    /// Base address of the production server, ending in "/".
    std::string http_remote_server;
    /// Whether online-service data are to be recorded; not read.
    bool isNeed = true;
    /// The server set the endpoints are built from.
    UrbixUrl urlType = UrbixUrl::http_remote_server;
    /// The game's name in the web configuration query.
    std::string gameName = "Brickwane";
    /// The code version; not read.
    int code = 2;
    /// A social-login id; not read.
    std::string wechatOpenid;
    /// The text cipher's key (32 characters); a secret: never logged.
    std::string aesKey;
    /// The game server's base address for the server clock; empty sends no request.
    std::string gameServerUrl;

    /// base + "levelData"; empty for a urlType outside the two sets (likewise below).
    std::string urlLevelData() const;
    /// base + "user".
    std::string urlUser() const;
    /// base + "levelData/getResult".
    std::string urlGetLevelData() const;
    /// base + "user/getResult".
    std::string urlGetUser() const;
    /// The web configuration query; "{0}" stays in it for the caller to fill with the configuration's name.
    std::string WebConfig() const;
    /// The channel name, whatever the server set.
    static std::string_view Gamechanel() { return "android"; }

    // Player values of the online services, read from and written to the preference store at once.
    static std::string byInviteCode();
    static void SetbyInviteCode(std::string_view value);
    static std::string openId();
    static void SetopenId(std::string_view value);
    static std::string openName();
    static void SetopenName(std::string_view value);
    static std::string headImage();
    static void SetheadImage(std::string_view value);
    static int userWithID();
    static void SetuserWithID(int value);
    static std::string inviteCode();
    static void SetinviteCode(std::string_view value);
    static int inviteCount();
    static void SetinviteCount(int value);
    // Counters: a set adds the value to the stored count.
    static int onHourDayTimes();
    static void SetonHourDayTimes(int added);
    static int everydayLuckTimes();
    static void SeteverydayLuckTimes(int added);
    static int everydayLuckVideoTimes();
    static void SeteverydayLuckVideoTimes(int added);

    /// The fields as the data object names them.
    static constexpr auto Fields() {
        using C = ConfigUrbix;
        return std::tuple{SettingsField{"http_local_server", &C::http_local_server},
                          SettingsField{"http_remote_server", &C::http_remote_server},
                          SettingsField{"isNeed", &C::isNeed},
                          SettingsField{"urlType", &C::urlType},
                          SettingsField{"gameName", &C::gameName},
                          SettingsField{"code", &C::code},
                          SettingsField{"wechatOpenid", &C::wechatOpenid},
                          SettingsField{"aesKey", &C::aesKey},
                          SettingsField{"gameServerUrl", &C::gameServerUrl}};
    }

  private:
    // The chosen base address followed by `path`; empty for a urlType outside the two sets.
    std::string Endpoint(std::string_view path) const;
};

}  // namespace zumzum
