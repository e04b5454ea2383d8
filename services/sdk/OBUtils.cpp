/*
 * Builds the Java JSON objects that the bridges send and passes the consent answer on to the
 * handler held by the engine.
 */
#include "services/sdk/OBUtils.h"

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/JsonObjectClass.h"
#include "engine/core/Log.h"
#include "engine/time/Engine.h"
#include "services/sdk/SdkBridge.h"

namespace zumzum {
namespace {

struct DelegateHolder final : engine::EngineModule {
    OBUtilsDelegate delegate;
};

}  // namespace

OBUtilsDelegate& OBUtils::Delegate() {
    return engine::Engine::Get().Module<DelegateHolder>().delegate;
}

void OBUtils::Initialize() {
    CreateHost(kHostName, _instance);
}

engine::AndroidJavaObject OBUtils::ConvertDictionaryToJsonObject(const SdkProperties& dictionary) {
    try {
        // Both steps can throw: dump does so on text that is not valid UTF-8.
        return engine::AndroidCalls::New(engine::JsonObjectClass::kClassName, {dictionary.dump()});
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("ThinkingAnalytics: unexpected exception: ") + error.what());
        // The bridges pass this null object on as the argument, so their SDK call is still made.
        return {};
    }
}

bool OBUtils::ReceiveMessage(std::string_view method, const std::string& text) {
    if (method != "TrackATT") return false;
    if (Delegate().OnATTTrackDelegate) Delegate().OnATTTrackDelegate(text);
    return true;
}

}  // namespace zumzum
