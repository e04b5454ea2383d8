#pragma once
// One argument of a typed-bus post with its type erased, and its conversion to a handler's parameter type
// by the rules of a call in the game's source language: the same type; a pointer to a class derived from
// the parameter's class (engine objects, through the Object root); text (a literal, C string, string_view or
// std::string) for a std::string parameter; nullptr for any pointer parameter. Numbers and enums are not
// converted: a post reaches a number handler only with the handler's own type.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Object.h"

namespace zumzum::Utils {

/// Whether `base` is `derived` or a public base class of it (by the run-time type information).
bool IsPublicBaseOf(const std::type_info& base, const std::type_info& derived);

struct EventArgument {
    enum class Kind { Value, Pointer, NullPointer };

    Kind kind = Kind::Value;
    /// The argument's own type (Value) or the pointee's type without const (Pointer).
    const std::type_info* type = nullptr;
    /// The argument itself (Value) or the pointee's address (Pointer); the poster's, alive for the post.
    const void* address = nullptr;
    bool pointeeIsConst = false;
    /// A pointer to an engine object: the pointee as the root class (null for a null pointer).
    bool pointsToObject = false;
    engine::Object* object = nullptr;
    /// Set for text arguments (not for a null C string).
    std::optional<std::string_view> text;
};

template <class P>
inline constexpr bool kIsObjectPointer = std::is_pointer_v<P>&& std::is_object_v<std::remove_pointer_t<P>>;

/// Erases a post's argument; `arg` must outlive every use of the result.
template <class Arg>
EventArgument EraseArgument(const Arg& arg) {
    using Decayed = std::decay_t<const Arg&>;  // a const array decays to a pointer to const
    EventArgument erased;
    if constexpr (std::is_null_pointer_v<Decayed>) {
        erased.kind = EventArgument::Kind::NullPointer;
    } else if constexpr (kIsObjectPointer<Decayed>) {
        using Pointee = std::remove_pointer_t<Decayed>;
        const Decayed pointer = arg;  // an array decays here
        erased.kind = EventArgument::Kind::Pointer;
        erased.type = &typeid(Pointee);
        erased.address = pointer;
        erased.pointeeIsConst = std::is_const_v<Pointee>;
        if constexpr (std::is_convertible_v<Decayed, const engine::Object*>) {
            erased.pointsToObject = true;
            erased.object = const_cast<engine::Object*>(static_cast<const engine::Object*>(pointer));
        }
        if constexpr (std::is_same_v<std::remove_cv_t<Pointee>, char>) {
            if (pointer != nullptr) erased.text = std::string_view(pointer);
        }
    } else {
        erased.type = &typeid(Decayed);
        erased.address = &arg;
        if constexpr (std::is_same_v<Decayed, std::string> || std::is_same_v<Decayed, std::string_view>)
            erased.text = std::string_view(arg);
    }
    return erased;
}

/// The argument as a value of the parameter type P, or nothing when a call could not pass it as a P.
template <class P>
std::optional<P> ConvertArgument(const EventArgument& arg) {
    if constexpr (kIsObjectPointer<P>) {
        using Pointee = std::remove_pointer_t<P>;
        if (arg.kind == EventArgument::Kind::NullPointer) return P{nullptr};
        if (arg.kind != EventArgument::Kind::Pointer) return std::nullopt;
        if (arg.pointeeIsConst && !std::is_const_v<Pointee>) return std::nullopt;
        if (*arg.type == typeid(Pointee)) return static_cast<P>(const_cast<void*>(arg.address));
        if constexpr (std::is_convertible_v<P, const engine::Object*>) {
            if (!arg.pointsToObject || !IsPublicBaseOf(typeid(Pointee), *arg.type)) return std::nullopt;
            if (arg.object == nullptr) return P{nullptr};
            // Null only when the base is ambiguous, which a call refuses too.
            if (P converted = dynamic_cast<P>(arg.object)) return converted;
        }
        return std::nullopt;
    } else {
        if (arg.kind == EventArgument::Kind::Value && *arg.type == typeid(P))
            return *static_cast<const P*>(arg.address);
        if constexpr (std::is_same_v<P, std::string>) {
            if (arg.text) return std::string(*arg.text);
        }
        return std::nullopt;
    }
}

}  // namespace zumzum::Utils
