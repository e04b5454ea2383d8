#include "services/sdk/Orvane2Android.h"

#include <optional>

#include "engine/android/AndroidRuntime.h"
#include "engine/time/Engine.h"
#include "foundation/core/MyDebug.h"
#include "foundation/utils/Commonfun.h"

namespace zumzum {
namespace {

// Lives with the engine, so a reset engine binds again.
struct Binding final : engine::EngineModule {
    bool attempted = false;
    std::optional<engine::AndroidJavaClass> afun;
};

Binding& State() {
    return engine::Engine::Get().Module<Binding>();
}

// The class handle as a Java object: a desktop class answers calls on its handle when it is an instance
// as well; otherwise the handle is null and the call is reported as made on null.
engine::AndroidJavaObject ClassHandle() {
    auto impl = engine::AndroidRuntime::Main().FindClass(Orvane2Android::kClassName);
    return engine::AndroidJavaObject(Orvane2Android::kClassName,
                                     std::dynamic_pointer_cast<engine::AndroidInstance>(impl));
}

}  // namespace

void Orvane2Android::Loading() {
    Binding& state = State();
    if (state.attempted) return;
    state.attempted = true;
    state.afun.emplace(kClassName);
    if (state.afun->IsBound())
        MyDebug::LogGreen(std::string(kClassName) + " => 加载成功");
    else
        MyDebug::LogRed(std::string(kClassName) + " => 加载失败");
}

const engine::AndroidJavaClass& Orvane2Android::Afun() {
    Loading();
    return *State().afun;
}

void Orvane2Android::StaticCall(std::string_view fun, const std::string& s1) {
    MyDebug::LogRed("Orvane2Android -> StaticCall(" + std::string(fun) + "," + s1 + ")");
    Afun().CallStatic(fun, s1);
}

void Orvane2Android::Call(std::string_view fun, const std::string& s1) {
    Loading();
    engine::Call(ClassHandle(), fun, s1);
}

void Orvane2Android::Send(StringDictionary dic) {
    const std::string* named = dic.Find("fun");
    if (named == nullptr) return;
    const std::string fun = *named;
    dic.Erase("fun");
    if (dic.Erase("static"))
        StaticCall(fun, Commonfun::DictionaryToString(dic));
    else
        Call(fun, Commonfun::DictionaryToString(dic));
}

}  // namespace zumzum
