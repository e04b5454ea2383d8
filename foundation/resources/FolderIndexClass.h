#pragma once
// The folder index class of each kind as data: its registered type name and its asset list's field name,
// for code that writes or checks folder index objects without knowing the kind at compile time.
#include <optional>
#include <string_view>

#include "foundation/resources/ResourceType.h"

namespace zumzum {

struct FolderIndexClass {
    std::string_view className;
    /// Empty for the behaviour-tree index, which has no asset list.
    std::string_view listField;

    /// The class of a kind; nullopt for None.
    static std::optional<FolderIndexClass> Of(ResourceType kind);
};

}  // namespace zumzum
