/*
 * Turns social requests into Java calls and hands each later answer to the handler waiting in its
 * slot. A request with a handler first fills its slot, then calls Java; ReceiveMessage picks the
 * slot by message name and empties it before the handler runs. Login and share answers pass
 * through as raw text, while user info and friends are read from JSON into a record. The slots
 * belong to the engine, so they are shared by all the static methods.
 */
#include "services/sdk/FacebookSDK.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/time/Engine.h"
#include "services/sdk/SdkAnswer.h"
#include "services/sdk/SdkBridge.h"

namespace zumzum {
namespace {
using TextHandler = FacebookSDK::TextHandler;

const engine::AndroidJavaClass& Bound() {
    static const engine::AndroidJavaClass bound(FacebookSDK::kClassName);
    return bound;
}

// One handler per kind of request: a second request made before the answer replaces the first
// handler, which is then not called.
struct Slots final : engine::EngineModule {
    TextHandler login, share;
    std::function<void(const FBUserInfo&)> userInfo;
    std::function<void(const FBFriendsInfo&)> friends;
};

Slots& Held() {
    return engine::Engine::Get().Module<Slots>();
}

// Record is filled by position, so first and second must follow the order of its fields. With
// "Name" and "Status", the text {"Name":"Ann"} gives Name "Ann" and an empty Status.
template <class Record>
void Answer(std::function<void(const Record&)>& slot, const std::string& text, const char* first,
            const char* second) {
    // Emptied before the handler runs, so a handler that starts the same request again does not
    // have its new slot wiped. An unreadable answer uses up the slot as well.
    auto handler = std::exchange(slot, nullptr);
    const std::optional<nlohmann::json> answer = SdkAnswer::Object(text);
    if (!answer) {
        engine::Log::Error("FacebookSDK: an answer that is not a JSON object; nothing called");
        return;
    }
    if (handler) handler(Record{SdkAnswer::Text(*answer, first), SdkAnswer::Text(*answer, second)});
}

void AnswerText(TextHandler& slot, const std::string& text) {
    if (TextHandler handler = std::exchange(slot, nullptr)) handler(text);
}

}  // namespace

void FacebookSDK::Initialize() {
    CreateHost(kHostName, _instance);
    CallSdk(Bound(), "initialize");
}

void FacebookSDK::LogAppEvent(std::string_view eventName) {
    CallSdk(Bound(), "logAppEvent", std::string(eventName));
}

void FacebookSDK::LogAppEvent(std::string_view eventName, const SdkProperties& properties) {
    CallSdk(Bound(), "logAppEvent", std::string(eventName),
            OBUtils::ConvertDictionaryToJsonObject(properties));
}

void FacebookSDK::LogAppEvent(std::string_view eventName, double valueToSum,
                              const SdkProperties& properties) {
    CallSdk(Bound(), "logAppEvent", std::string(eventName), valueToSum,
            OBUtils::ConvertDictionaryToJsonObject(properties));
}

void FacebookSDK::Login(TextHandler callfunc) {
    // Stored before the call, so that an answer arriving while the call still runs finds its
    // handler.
    Held().login = std::move(callfunc);
    CallSdk(Bound(), "login");
}

void FacebookSDK::getUserInfo(std::function<void(const FBUserInfo&)> callfunc) {
    Held().userInfo = std::move(callfunc);
    CallSdk(Bound(), "getUserInfo");
}

// The result comes straight back from the Java call; no slot or message is involved.
std::string FacebookSDK::GetUserID() {
    return CallSdk<std::string>(Bound(), "getUserID");
}

void FacebookSDK::AutoLogin() {
    CallSdk(Bound(), "autoLogin");
}

void FacebookSDK::Logout() {
    CallSdk(Bound(), "logout");
}

void FacebookSDK::GetFriends(std::function<void(const FBFriendsInfo&)> callfunc) {
    Held().friends = std::move(callfunc);
    CallSdk(Bound(), "getFriends");
}

void FacebookSDK::ShareLink(std::string_view linkUrl, std::string_view quote, TextHandler callback) {
    Held().share = std::move(callback);
    CallSdk(Bound(), "shareLink", std::string(linkUrl), std::string(quote));
}

// True means the name is known, even if the slot was empty or the text could not be read.
bool FacebookSDK::ReceiveMessage(std::string_view method, const std::string& text) {
    Slots& held = Held();
    if (method == "OnCompleteLogin")
        AnswerText(held.login, text);
    else if (method == "OnShare")
        AnswerText(held.share, text);
    else if (method == "OnGetUserInfo")
        Answer(held.userInfo, text, "Name", "Status");
    else if (method == "OnGetFriends")
        Answer(held.friends, text, "Data", "Status");
    else
        return false;
    return true;
}

}  // namespace zumzum
