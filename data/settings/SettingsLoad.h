#pragma once
// Where settings objects come from: the loader (built-in resources or the asset packs, by load mode) or,
// for the developer switches, always the resources built into the application.
#include <memory>
#include <string_view>

#include "engine/assets/DataObject.h"

namespace zumzum {

class SettingsLoad {
  public:
    /// The data object `name` through LoadManager::LoadDatalit; null when it could not be loaded (the
    /// loader reports that once).
    static std::shared_ptr<engine::DataObject> FromLoader(std::string_view name);
    /// The data object `name` filled from the built-in resources whatever the load mode; null (reported)
    /// when it could not be loaded. Not cached: the caller keeps what it gets.
    static std::shared_ptr<engine::DataObject> FromBuiltIn(std::string_view name);

    /// `object` as T; null when it is null or, reported with `name`, of another class.
    template <class T>
    static std::shared_ptr<T> As(const std::shared_ptr<engine::DataObject>& object, std::string_view name) {
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(object);
        if (object && !typed) ReportOtherClass(name);
        return typed;
    }

  private:
    static void ReportOtherClass(std::string_view name);
};

}  // namespace zumzum
