#pragma once
// The access every settings class shares: T::i() loads the data object named T::kTypeName on the first
// call and keeps it for the run. A failed load is not tried again: i() stays null.
//     class ConfigOther : public engine::DataObject, public SettingsAccess<ConfigOther> { ... };
#include <memory>
#include <string_view>

#include "data/settings/SettingsLoad.h"
#include "engine/assets/DataObject.h"

namespace zumzum {

template <class T, std::shared_ptr<engine::DataObject> (*Load)(std::string_view) = &SettingsLoad::FromLoader>
class SettingsAccess {
  public:
    /// Whether i() has tried the load.
    static inline bool isReady = false;
    /// The loaded object; null before i() and when the load failed.
    static inline std::shared_ptr<T> Instance;

    /// The one object, or null when it could not be loaded.
    static T* i() {
        if (!isReady) {
            isReady = true;
            Instance = SettingsLoad::As<T>(Load(T::kTypeName), T::kTypeName);
        }
        return Instance.get();
    }
};

}  // namespace zumzum
