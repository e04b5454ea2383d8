/*
 * Carries out the calls that AndroidJavaClass and the free Call function make by name. Each one is
 * written to the call log first and then answered by the implementation registered in
 * AndroidRuntime, so a call that throws or finds no class still leaves its line. A missing class
 * or null object gives an empty value, which Read turns into the caller's empty result.
 */
#include "engine/android/AndroidJavaClass.h"

#include "engine/android/AndroidRuntime.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::shared_ptr<AndroidClassImpl> Bound(std::string_view className) {
    auto impl = AndroidRuntime::Main().FindClass(className);
    if (!impl) Log::Error("android: no class " + std::string(className));
    return impl;
}

}  // namespace

AndroidValue AndroidCalls::Static(std::string_view className, std::string_view method,
                                  const AndroidArgs& args) {
    AndroidRuntime& runtime = AndroidRuntime::Main();
    runtime.CallLog().Call("static", className, method, args);
    // Looked up without Bound, since the constructor has already reported a missing class. The
    // shared pointer keeps the implementation alive even if the call registers another under the
    // same name.
    auto impl = runtime.FindClass(className);
    return impl ? impl->CallStatic(std::string(method), args) : AndroidValue{};
}

AndroidValue AndroidCalls::Field(std::string_view className, std::string_view field) {
    AndroidRuntime& runtime = AndroidRuntime::Main();
    runtime.CallLog().Call("field", className, field, {});
    auto impl = runtime.FindClass(className);
    return impl ? impl->GetStatic(std::string(field)) : AndroidValue{};
}

AndroidValue AndroidCalls::Instance(const AndroidJavaObject& object, std::string_view method,
                                    const AndroidArgs& args) {
    AndroidRuntime::Main().CallLog().Call("instance", object.ClassName(), method, args);
    if (object.IsNull()) {
        Log::Error("android: " + std::string(method) + " called on a null object");
        return {};
    }
    return object.Instance()->Call(std::string(method), args);
}

AndroidJavaObject AndroidCalls::New(std::string_view className, const AndroidArgs& args) {
    AndroidRuntime::Main().CallLog().Call("new", className, "<init>", args);
    auto impl = Bound(className);
    if (!impl) return {};
    return AndroidJavaObject(std::string(className), impl->Construct(args));
}

void AndroidCalls::WrongType(std::string_view what) {
    Log::Error("android: " + std::string(what) + " answered a value of another type");
}

// Bound reads the member, not the moved-from parameter, so m_className must stay declared before
// m_bound.
AndroidJavaClass::AndroidJavaClass(std::string className)
    : m_className(std::move(className)), m_bound(Bound(m_className) != nullptr) {}

}  // namespace engine
