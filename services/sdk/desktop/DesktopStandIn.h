#pragma once
// What the desktop stand-ins of the SDK classes share: reading their arguments the way Java's overloads
// would accept them, and answering the game's host objects.
#include <string>
#include <string_view>

#include "engine/android/AndroidSingletonClass.h"

namespace zumzum {

class DesktopStandIn {
  public:
    DesktopStandIn() = delete;

    /// Argument `index` as T; throws AndroidJavaException (no such method) when it is missing or another
    /// type.
    template <class T>
    static const T& Arg(const engine::AndroidArgs& args, size_t index, std::string_view method) {
        const T* value = index < args.size() ? std::get_if<T>(&args[index]) : nullptr;
        if (value == nullptr) NoSuchMethod(method);
        return *value;
    }
    /// A method that takes `texts` texts followed by `objects` Java objects (null included) and answers
    /// nothing.
    static engine::AndroidSingletonClass::Method Taking(const char* method, size_t texts, size_t objects);
    /// Throws when the call has another number of arguments.
    static void Count(const engine::AndroidArgs& args, size_t count, std::string_view method);

    /// A message to a host object, delivered in a later frame.
    static void Answer(std::string_view object, std::string_view method, std::string text);

  private:
    [[noreturn]] static void NoSuchMethod(std::string_view method);
};

}  // namespace zumzum
