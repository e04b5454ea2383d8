#pragma once
// The string-keyed event bus of the home screen and the player data: listeners are methods bound to objects,
// registered under an event name (optionally within a component's event group) and called synchronously by a
// post with one payload. Main thread only.
#include <any>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/core/Object.h"

namespace zumzum {

class DispathMethod {
  public:
    /// A one-payload listener; an empty payload stands for none.
    using MethodDelgate = engine::Callback<void(const std::any&)>;
    /// A two-payload listener (payload, old payload).
    using OldMethodDelgate = engine::Callback<void(const std::any&, const std::any&)>;

    DispathMethod() = delete;

    /// Registers funName under commandName once; an equal listener already there is left alone.
    static void registerEvent(std::string_view commandName, const MethodDelgate& funName);
    static void registerEvent(std::string_view commandName, const OldMethodDelgate& funName);
    /// Removes the last registration equal to funName under commandName, if any.
    static void removeEvent(std::string_view commandName, const MethodDelgate& funName);
    static void removeEvent(std::string_view commandName, const OldMethodDelgate& funName);
    /// Clears every listener of commandName in both tables; the name stays known.
    static void removeEvent(std::string_view commandName);

    /// Registers funName under commandName and records it in TeamName for its target object.
    static void registerEvent2(std::string_view TeamName, std::string_view commandName,
                               const MethodDelgate& funName);
    /// Removes every listener that owner (live; null for listeners without an engine object) recorded in
    /// TeamName; other instances' listeners in the same group stay. A second call does nothing.
    static void removeEvent2(std::string_view TeamName, const engine::Object* owner);
    /// Removes funName from commandName and from TeamName when TeamName records it under that name.
    static void removeEvent3(std::string_view TeamName, std::string_view commandName,
                             const MethodDelgate& funName);

    /// Whether funName is registered under commandName (true for a null funName on a known name).
    static bool hasFun(std::string_view commandName, const MethodDelgate& funName);

    /// Calls the listeners of commandName registered when the post starts, in order: the one-payload ones
    /// with list, then the two-payload ones with list and oldList. Listeners of freed objects are dropped,
    /// not called. Listener exceptions end the post and reach the caller.
    static void dispathEvent(std::string_view commandName, const std::any& list = {},
                             const std::any& oldList = {});
};

}  // namespace zumzum
