#pragma once
// A Java class bound by its full name, and calls on it or on its objects by method name with the arguments
// in order. Results are read as the caller's type: bool, int, long long, double, std::string,
// AndroidJavaObject, or void; a class that is not there, or a result of another type, gives the type's
// empty value with an error line. Exceptions of the Java side pass through as AndroidJavaException.
#include <string>
#include <string_view>

#include "engine/android/AndroidValue.h"

namespace engine {

class AndroidClassImpl;

/// The calls themselves, logged; `Read` turns a result into the caller's type.
class AndroidCalls {
  public:
    static AndroidValue Static(std::string_view className, std::string_view method, const AndroidArgs& args);
    static AndroidValue Field(std::string_view className, std::string_view field);
    static AndroidValue Instance(const AndroidJavaObject& object, std::string_view method,
                                 const AndroidArgs& args);
    /// A new object of the class; the null object when the class is not there.
    static AndroidJavaObject New(std::string_view className, const AndroidArgs& args);

    template <class R>
    static R Read(AndroidValue value, std::string_view what) {
        if constexpr (std::is_void_v<R>) {
            return;
        } else {
            if (R* typed = std::get_if<R>(&value)) return std::move(*typed);
            if (!std::holds_alternative<std::monostate>(value)) WrongType(what);
            return R{};
        }
    }

  private:
    static void WrongType(std::string_view what);
};

class AndroidJavaClass {
  public:
    /// Binds the class now; an unknown name is reported here. Each call finds the class registered at its
    /// time, and answers empty while there is none.
    explicit AndroidJavaClass(std::string className);

    const std::string& ClassName() const { return m_className; }
    /// Whether a class of that name was found when it was bound.
    bool IsBound() const { return m_bound; }

    template <class R = void, class... Args>
    R CallStatic(std::string_view method, Args&&... args) const {
        return AndroidCalls::Read<R>(
            AndroidCalls::Static(m_className, method, AndroidArgs{AndroidValue(std::forward<Args>(args))...}),
            method);
    }
    template <class R>
    R GetStatic(std::string_view field) const {
        return AndroidCalls::Read<R>(AndroidCalls::Field(m_className, field), field);
    }

  private:
    std::string m_className;
    bool m_bound = false;
};

/// A method call on an object; on the null object it answers empty with an error line.
template <class R = void, class... Args>
R Call(const AndroidJavaObject& object, std::string_view method, Args&&... args) {
    return AndroidCalls::Read<R>(
        AndroidCalls::Instance(object, method, AndroidArgs{AndroidValue(std::forward<Args>(args))...}),
        method);
}

}  // namespace engine
