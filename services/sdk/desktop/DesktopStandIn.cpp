#include "services/sdk/desktop/DesktopStandIn.h"

#include "engine/android/AndroidRuntime.h"

namespace zumzum {

engine::AndroidSingletonClass::Method DesktopStandIn::Taking(const char* method, size_t texts,
                                                             size_t objects) {
    // Count runs first, so the second loop covers exactly the objects. For 1 text and 1 object,
    // index 0 must be a text and index 1 an object. The method name is kept as a bare pointer and
    // must outlive the handler, as a literal does.
    return [=](const engine::AndroidArgs& args) {
        Count(args, texts + objects, method);
        for (size_t i = 0; i < texts; ++i)
            Arg<std::string>(args, i, method);
        for (size_t i = texts; i < args.size(); ++i)
            Arg<engine::AndroidJavaObject>(args, i, method);
        return engine::AndroidValue{};
    };
}

void DesktopStandIn::Count(const engine::AndroidArgs& args, size_t count, std::string_view method) {
    if (args.size() != count) NoSuchMethod(method);
}

void DesktopStandIn::Answer(std::string_view object, std::string_view method, std::string text) {
    engine::AndroidRuntime::Main().SendMessage(std::string(object), std::string(method), std::move(text));
}

void DesktopStandIn::NoSuchMethod(std::string_view method) {
    throw engine::AndroidJavaException("java.lang.NoSuchMethodError: no such overload of " +
                                       std::string(method));
}

}  // namespace zumzum
