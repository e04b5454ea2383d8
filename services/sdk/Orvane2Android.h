#pragma once
// The generic caller of the SDK's framework class: a method by name with one text, static or on the class
// handle, or a pair-list dictionary that names the method itself. Nothing in the game calls it yet.
#include <string>
#include <string_view>

#include "engine/android/AndroidJavaClass.h"
#include "foundation/utils/StringDictionary.h"

namespace zumzum {

class Orvane2Android {
  public:
    Orvane2Android() = delete;

    static constexpr const char* kClassName = "com.ostrabel.sdk.framework.AndroidFun";

    /// Binds the class once per engine and writes whether it was found (green) or not (red).
    static void Loading();
    /// The class handle bound by Loading.
    static const engine::AndroidJavaClass& Afun();

    /// The static method `fun` of the class with the one text s1.
    static void StaticCall(std::string_view fun, const std::string& s1);
    /// The method `fun` on the class handle with the one text s1.
    static void Call(std::string_view fun, const std::string& s1);
    /// Nothing without "fun"; else the method named by "fun", static when "static" is present, with the
    /// other entries as one pair-list text.
    static void Send(StringDictionary dic);

    template <class T>
    static T Get(std::string_view name) {
        Loading();
        return Afun().GetStatic<T>(name);
    }
};

}  // namespace zumzum
