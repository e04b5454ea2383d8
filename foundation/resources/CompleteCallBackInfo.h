#pragma once
// One completion of a folder group: the ids still awaited and the call made when none is left.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

namespace zumzum {

class CompleteCallBackInfo {
  public:
    /// The ids still awaited.
    std::vector<std::string> keyList;
    /// Called once the group is complete.
    engine::Callback<void()> function;

    /// Copies the awaited ids.
    CompleteCallBackInfo(const std::vector<std::string>& keys, engine::Callback<void()> onComplete)
        : keyList(keys), function(std::move(onComplete)) {}

    /// Drops `item` from the awaited ids. When none is left: lets the group's first entry (when that is
    /// another entry) take the item too, then calls every entry's function of the group `folder` in order and
    /// removes the group. Nothing more happens once the group is gone.
    void Call(const std::string& item, const std::string& folder);
    /// Calls the function when it is set and its target alive.
    void MiniCall() const;
};

}  // namespace zumzum
