#pragma once
// The social bridge: app events, login, user info, friends and sharing; the answers are heard by the host
// object "FacebookSDK". Each request slot holds one handler and is cleared after its answer.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/android/AndroidMessageReceiver.h"
#include "engine/core/Ref.h"
#include "services/sdk/OBUtils.h"

namespace zumzum {

struct FBUserInfo {
    std::string Name, Status;
};
struct FBFriendsInfo {
    std::string Data, Status;
};

class FacebookSDK final : public engine::AndroidMessageReceiver {
  public:
    static constexpr const char* kClassName = "com.ostrabel.sdk.facebook.FacebookSDK";
    static constexpr const char* kHostName = "FacebookSDK";

    using TextHandler = std::function<void(const std::string&)>;

    static inline engine::Ref<FacebookSDK> _instance;

    /// Creates the host object (one at most), then "initialize"().
    static void Initialize();
    static void LogAppEvent(std::string_view eventName);
    static void LogAppEvent(std::string_view eventName, const SdkProperties& properties);
    static void LogAppEvent(std::string_view eventName, double valueToSum, const SdkProperties& properties);
    static void Login(TextHandler callfunc);
    static void getUserInfo(std::function<void(const FBUserInfo&)> callfunc);
    static std::string GetUserID();
    static void AutoLogin();
    static void Logout();
    static void GetFriends(std::function<void(const FBFriendsInfo&)> callfunc);
    static void ShareLink(std::string_view linkUrl, std::string_view quote, TextHandler callback);

    /// OnCompleteLogin, OnGetUserInfo, OnGetFriends (JSON objects; another text calls nothing), OnShare.
    bool ReceiveMessage(std::string_view method, const std::string& text) override;
};

}  // namespace zumzum
