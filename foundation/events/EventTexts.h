#pragma once
// Chinese texts of the event buses' names, in one place.
#include <string_view>

namespace zumzum {

/// DestoryEvent member: destroy on restart.
inline constexpr std::string_view kDestoryEventRestartName = "重启销毁";
/// LayerEvent member: a tutorial is running.
inline constexpr std::string_view kLayerEventGuidingName = "引导中";

}  // namespace zumzum
