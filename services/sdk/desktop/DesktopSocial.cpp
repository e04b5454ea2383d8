/*
 * Plays the social SDK with fixed results. Some methods only have their arguments checked,
 * "getUserID" returns its value directly, and the login, user info, friends and share calls reply
 * through a message to the host object. No state is kept, so a logout changes no later answer.
 */
#include "services/sdk/desktop/DesktopSocial.h"

#include <nlohmann/json.hpp>

#include "services/sdk/FacebookSDK.h"
#include "services/sdk/desktop/DesktopStandIn.h"

namespace zumzum {
namespace {
using Args = engine::AndroidArgs;
constexpr const char* kHost = FacebookSDK::kHostName;

// A method of no arguments that answers the host's method with the text.
engine::AndroidSingletonClass::Method Answering(const char* method, const char* answer, std::string text) {
    // The check is built once and copied into the handler with the texts; it throws before the
    // answer is sent if arguments were passed.
    return [=, take = DesktopStandIn::Taking(method, 0, 0)](const Args& args) {
        take(args);
        DesktopStandIn::Answer(kHost, answer, text);
        return engine::AndroidValue{};
    };
}

}  // namespace

DesktopSocial::DesktopSocial() : AndroidSingletonClass(FacebookSDK::kClassName) {
    On("initialize", DesktopStandIn::Taking("initialize", 0, 0));
    // With no arguments or more than three, the count can't be 1, so Count throws. The properties
    // are the last argument: index 1 of two, index 2 of three, where index 1 must be exactly a
    // double.
    On("logAppEvent", [](const Args& args) {
        // Three overloads: (name), (name, properties), (name, valueToSum, properties).
        if (args.empty() || args.size() > 3) DesktopStandIn::Count(args, 1, "logAppEvent");
        DesktopStandIn::Arg<std::string>(args, 0, "logAppEvent");
        if (args.size() == 3) DesktopStandIn::Arg<double>(args, 1, "logAppEvent");
        if (args.size() > 1)
            DesktopStandIn::Arg<engine::AndroidJavaObject>(args, args.size() - 1, "logAppEvent");
        return engine::AndroidValue{};
    });
    On("login", Answering("login", "OnCompleteLogin", "desktop"));
    On("autoLogin", DesktopStandIn::Taking("autoLogin", 0, 0));
    On("logout", DesktopStandIn::Taking("logout", 0, 0));
    On("getUserID", [take = DesktopStandIn::Taking("getUserID", 0, 0)](const Args& args) {
        take(args);
        return engine::AndroidValue{std::string(kUserID)};
    });
    On("getUserInfo", Answering("getUserInfo", "OnGetUserInfo",
                                nlohmann::json{{"Name", "Desktop Player"}, {"Status", "succ"}}.dump()));
    // Data is a text that itself holds JSON, "[]", not a nested array.
    On("getFriends",
       Answering("getFriends", "OnGetFriends", nlohmann::json{{"Data", "[]"}, {"Status", "succ"}}.dump()));
    On("shareLink", [](const Args& args) {
        DesktopStandIn::Taking("shareLink", 2, 0)(args);
        DesktopStandIn::Answer(kHost, "OnShare", "succ");
        return engine::AndroidValue{};
    });
}

}  // namespace zumzum
