#pragma once
// Reads a settings object from the "fields" of its data object. Every field of the class must be given
// with a value of its kind, and no other: a typo or a wrong value refuses the whole object, so nothing
// half-built is ever kept. The reasons name the field, never its value (some values are secrets).
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include <nlohmann/json.hpp>

#include "engine/assets/DataObject.h"
#include "engine/assets/FieldCodec.h"
#include "engine/core/AnimationCurve.h"

namespace zumzum {

class SettingsFields {
  public:
    /// Reads from `fields`, which must outlive the reader.
    explicit SettingsFields(const nlohmann::json& fields) : m_fields(fields) {}

    /// Fills `out` from the field `name`; throws std::runtime_error when it is missing or of another kind.
    template <class V>
    void Read(std::string_view name, V& out) {
        if (!ReadValue(Find(name), out)) Refuse(name, "has a value of the wrong kind");
    }
    /// Throws std::runtime_error naming the first field that no Read asked for.
    void RefuseUnread() const;

    /// A new T read from `fields` by T::Fields() (a tuple of SettingsField); throws as Read and
    /// RefuseUnread. The loader of every settings type.
    template <class T>
    static std::shared_ptr<engine::DataObject> Build(const nlohmann::json& fields) {
        auto object = std::make_shared<T>();
        SettingsFields reader(fields);
        std::apply([&](const auto&... field) { (reader.Read(field.name, (*object).*(field.member)), ...); },
                   T::Fields());
        reader.RefuseUnread();
        return object;
    }

  private:
    template <class V>
    static bool ReadValue(const nlohmann::json& value, V& out) {
        return engine::FieldCodec<V>::Read(value, out);
    }
    static bool ReadValue(const nlohmann::json& value, engine::AnimationCurve& out);
    // The field's value, noted as read; throws when it is missing.
    const nlohmann::json& Find(std::string_view name);
    [[noreturn]] static void Refuse(std::string_view name, std::string_view problem);

    const nlohmann::json& m_fields;
    std::set<std::string, std::less<>> m_read;
};

}  // namespace zumzum
